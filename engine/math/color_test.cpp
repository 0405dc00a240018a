/*
 * Checks colour parsing and writing in both directions. Tables of accepted and rejected text drive
 * TryParseHtmlString, and the last test feeds written hex back through the parser. Comparisons go
 * channel by channel with a small tolerance, because the parsed floats are quotients of bytes by
 * 255.
 */
#include "engine/math/color.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Color& actual, const Color& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "channel " << i;
}

TEST(ColorTest, ParsesHexAndNames) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Case cases[] = {
        {"#F00", {1, 0, 0, 1}},
        {"#0f08", {0, 1, 0, 0x88 / 255.0f}},
        {"#336699", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"#336699Cc", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xCC / 255.0f}},
        {"red", {1, 0, 0, 1}},
        {"DarkBlue", {0, 0, 160 / 255.0f, 1}},
        {"GREEN", {0, 128 / 255.0f, 0, 1}},
        {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
        {"Orange", {1, 165 / 255.0f, 0, 1}},
    };
    for (const Case& c : cases) {
        Color color;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        ExpectNear(color, c.expected);
    }
}

TEST(ColorTest, RejectsMalformedTextAndLeavesTheColour) {
    // These fail for different reasons: a wrong digit count, a character that is not a hex digit
    // ("#+1F" has a valid length), a missing '#', or a name that is unknown or has a space in
    // front.
    const char* bad[] = {"",         "#",   "#12",  "#12345", "#1234567", "#123456789", "#GGG",
                         "#12 34 5", "F00", "redd", " red",   "gray",     "#+1F",       "#-0000F"};
    for (const char* text : bad) {
        // Magenta is a recognisable starting value, so a partial write would show.
        Color color = Colors::magenta();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        ExpectNear(color, Colors::magenta());
    }
}

TEST(ColorTest, WritesHexThatParsesBack) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 1)), "FF8000");
    // Out-of-range channels are clamped, 2 to FF and -1 to 00, and 0.2 * 255 = 51 is 0x33.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0, 0.2f)), "FF000033");
    std::string html = "#";
    html += ColorUtility::ToHtmlStringRGBA(Colors::yellow());
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(html, parsed));
    // Yellow survives the round trip because its channels are whole bytes: 255, 235 and 4.
    ExpectNear(parsed, Colors::yellow());
    ExpectNear(Colors::Lerp(Colors::black(), Colors::white(), 2.0f), Colors::white());
}

}  // namespace
}  // namespace engine
