#include "engine/debug.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Debug, ControlCharactersAreEscapedSoEveryLineStaysOne) {
    EXPECT_EQ(OneLine("plain text"), "plain text");
    EXPECT_EQ(OneLine("a\nb\rc\td"), "a\\nb\\rc\\td");
    EXPECT_EQ(OneLine(std::string("nul\0bell\x07" "del\x7f", 13)), "nul\\x00bell\\x07del\\x7f");
    EXPECT_EQ(OneLine("caf\xc3\xa9"), "caf\xc3\xa9") << "text beyond ASCII is kept";

    std::vector<std::string> heard;
    const auto token = Debug::AddListener([&heard](LogType, const std::string& text) { heard.push_back(text); });
    Debug::LogError("object 'a\nb': no such field");
    Debug::RemoveListener(token);
    EXPECT_EQ(heard, std::vector<std::string>{"object 'a\\nb': no such field"});
}

TEST(Debug, WarningsAndErrorsBeforeAnyListenerAreHeldForTheProgramLog) {
    Debug::RemoveListener(Debug::AttachProgramLog([](LogType, const std::string&) {}));  // drops what others left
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
