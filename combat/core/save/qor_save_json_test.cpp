/*
 * Holds ParseSaveJson to the behaviour of nlohmann's json::parse, for texts it accepts and for
 * texts it refuses. The first test parses each text both ways and compares value, dumped text and
 * number types; the second compares the exception messages. The library's own result is the
 * expected one in both, so apart from a few number types no expected values are spelt out.
 */
#include "combat/core/save/qor_save_json.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace QORToolkit {
namespace {

using nlohmann::json;

// Runs a parser for its refusal only: the value is dropped and the exception's message returned,
// so an empty result means the text was accepted.
std::string Error(std::string_view text, json (*parse)(std::string_view)) {
    try {
        parse(text);
    } catch (const json::exception& failure) {
        return failure.what();
    }
    return {};
}

// json::parse is a template with default arguments, so it needs this wrapper to fit the plain
// function pointer that Error takes.
json Library(std::string_view text) { return json::parse(text); }

// Values and their number types as the library reads them, whether read quickly or handed on.
TEST(SaveJson, ReadsAsTheLibraryDoes) {
    // The texts cover both routes. A bare -0, a byte-order mark or an integer past 64 bits ends at
    // the library, while -0.0 and -0e1 do not count as a negative zero by themselves. The 3000
    // nested arrays exceed simdjson's default depth of 1024; the 300 do not.
    const std::vector<std::string> texts = {
        R"({"a":"plain","b":[1,-2,0,-0,3.5,-0.0,1e3,2E-2,18446744073709551615],"c":{"d":true,"e":false,"f":null}})",
        " \t\r\n[ {} , [] , \"\" ] \n",
        R"("escapes \" \\ \/ \b \f \n \r \t")",
        "\"code points \\u00e9 \\ud83d\\ude00 and bytes \xc3\xa9\"",
        "\xEF\xBB\xBF{\"after a mark\":1}",
        R"({"twice":1,"twice":[2]})",
        R"({"twice":{"x":1},"z":0,"twice":{"y":-0}})",
        "[-0 ,-0.0,0,-0e1,9223372036854775807,9223372036854775808,-9223372036854775808]",
        "[18446744073709551616,-9223372036854775809]",
        "\"\x7f\"",
        std::string(300, '[') + "1" + std::string(300, ']'),
        std::string(3000, '[') + std::string(3000, ']'),
    };
    for (const std::string& text : texts) {
        const json quick = ParseSaveJson(text);
        const json library = json::parse(text);
        EXPECT_EQ(quick, library) << text;
        // Equality alone is too weak, since 0.0 equals -0.0; the dumped text shows the sign.
        EXPECT_EQ(quick.dump(), library.dump()) << text;
        if (!quick.is_array()) continue;
        // A signed 1 and an unsigned 1 are equal and dump alike, so only the type tells them
        // apart.
        for (std::size_t i = 0; i < quick.size(); ++i) EXPECT_EQ(quick[i].type(), library[i].type()) << text;
    }
    const json numbers = ParseSaveJson(texts[0])["b"];
    EXPECT_TRUE(numbers[0].is_number_unsigned());
    EXPECT_TRUE(numbers[1].is_number_integer() && !numbers[1].is_number_unsigned());
    // Index 3 is the bare -0, which must come out signed although its value is zero.
    EXPECT_TRUE(numbers[3].is_number_integer() && !numbers[3].is_number_unsigned());
    // The sign bit is tested because -0.0 == 0.0 holds.
    EXPECT_TRUE(numbers[5].is_number_float() && std::signbit(numbers[5].get<double>()));
    EXPECT_TRUE(numbers[8].is_number_unsigned());
}

// What the library refuses is refused with its own message.
TEST(SaveJson, RefusesAsTheLibraryDoes) {
    for (const char* text : {"",
                             " ",
                             "{",
                             "[1,]",
                             "{\"a\" 1}",
                             "{\"a\":1,}",
                             "01",
                             "-",
                             "1.",
                             "1e",
                             ".5",
                             "tru",
                             "truex",
                             "nul",
                             "[1] 2",
                             "\"open",
                             "\"bad \\x escape\"",
                             "\"tab\tinside\"",
                             "\"\xff\"",
                             "{1:2}",
                             "'single'"}) {
        const std::string expected = Error(text, Library);
        // Without this check, a text that both parsers accept would compare two empty messages and
        // pass.
        EXPECT_FALSE(expected.empty()) << text;
        EXPECT_EQ(Error(text, ParseSaveJson), expected) << text;
    }
}

}  // namespace
}  // namespace QORToolkit
