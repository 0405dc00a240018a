/*
 * Checks that log lines and trace events come out escaped on a single line, and that warnings and
 * errors logged before anyone listens reach the program log later. Listeners and held lines are
 * shared by the whole process, so each test removes the listener it adds.
 */
#include "engine/debug.h"

#include <gtest/gtest.h>

#include "engine/trace.h"

namespace engine {
namespace {

TEST(Debug, ControlCharactersAreEscapedSoEveryLineStaysOne) {
    EXPECT_EQ(OneLine("plain text"), "plain text");
    EXPECT_EQ(OneLine("a\nb\rc\td"), "a\\nb\\rc\\td");
    // The explicit length of 13 keeps the embedded nul, which would otherwise end the string. The
    // literal is split after \x07 because the hex escape would otherwise swallow the following
    // "de".
    EXPECT_EQ(OneLine(std::string("nul\0bell\x07" "del\x7f", 13)), "nul\\x00bell\\x07del\\x7f");
    EXPECT_EQ(OneLine("caf\xc3\xa9"), "caf\xc3\xa9") << "text beyond ASCII is kept";

    std::vector<std::string> heard;
    // The listener captures a local by reference, so it has to be removed before the test returns.
    const auto token = Debug::AddListener([&heard](LogType, const std::string& text) { heard.push_back(text); });
    Debug::LogError("object 'a\nb': no such field");
    Debug::RemoveListener(token);
    EXPECT_EQ(heard, std::vector<std::string>{"object 'a\\nb': no such field"});
}

TEST(Debug, CharactersThatTurnOrBreakALineAreEscaped) {
    // The last case matters because the dash (e2 80 94) shares its first two bytes with the
    // escaped marks, yet must pass through untouched.
    const std::pair<std::string, std::string> cases[] = {
        {"save \u202Eevil", "save \\u202eevil"},           // right-to-left override
        {"a\u2066b\u2069c", "a\\u2066b\\u2069c"},            // isolates
        {"mark\u200F\u061C", "mark\\u200f\\u061c"},          // right-to-left and Arabic letter marks
        {"line\u2028next", "line\\u2028next"},             // line separator
        {"c1\u0085next", "c1\\u0085next"},                 // next line, a C1 control
        {"dash \u2014 and \u00e9 \u20ac", "dash \u2014 and \u00e9 \u20ac"},  // others are kept
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(OneLine(text), line) << line;
}

// Trace events carry text from data (an advert network's name, say): they are one line each.
TEST(Debug, TraceEventsAreEscapedAsLogLinesAre) {
    std::vector<std::string> lines;
    const auto token = Trace::events().Subscribe([&lines](const std::string& text) { lines.push_back(text); });
    // Unescaped, the text after the newline would read as a second event.
    Trace::Emit("analytics ad_source=Net\n 12.0000 7 event forged\u202E");
    Trace::events().Unsubscribe(token);
    EXPECT_EQ(lines, std::vector<std::string>{"analytics ad_source=Net\\n 12.0000 7 event forged\\u202e"});
}

TEST(Debug, WarningsAndErrorsBeforeAnyListenerAreHeldForTheProgramLog) {
    Debug::RemoveListener(Debug::AttachProgramLog([](LogType, const std::string&) {}));  // drops what others left
    // With no listener a plain line is dropped rather than held, so it is absent from the expected
    // list.
    Debug::Log("nobody hears plain lines");
    Debug::LogWarning("early warning");
    Debug::LogError("early error");
    std::vector<std::string> heard;
    const auto token = Debug::AttachProgramLog(
        [&heard](LogType type, const std::string& text) { heard.push_back(LogTypeName(type) + (": " + text)); });
    Debug::Log("later");
    Debug::RemoveListener(token);
    EXPECT_EQ(heard, (std::vector<std::string>{"Warning: early warning", "Error: early error", "Log: later"}));
}

}  // namespace
}  // namespace engine
