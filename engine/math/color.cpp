/*
 * Converts colours to and from HTML text. Parsing picks the hex or the name route by a leading
 * '#', and both report failure through an empty optional, so the caller's colour is written only
 * after a full success. Writing goes the other way, clamping and rounding a channel to a byte and
 * then to two hex digits. Bytes and floats are related by a factor of 255.
 */
#include "engine/math/color.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/math/mathf.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Here "green" is 0x008000 and "lime" is the full 0x00FF00, whereas Colors::green() is full green.
// The array size must match the number of rows, or leftover entries would have empty names.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},    {"blue", 0x0000FF},  {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
    {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},  {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},
    {"silver", 0xC0C0C0}, {"grey", 0x808080},    {"black", 0x000000}, {"orange", 0xFFA500},   {"brown", 0xA52A2A},
    {"maroon", 0x800000}, {"green", 0x008000},   {"olive", 0x808000}, {"navy", 0x000080},     {"teal", 0x008080},
    {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

// Handles ASCII letters alone, so the result does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Signs and spaces are not digits, so text such as "+1F" fails here instead of being read as a
// number.
std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    const char lower = Lower(c);
    if (lower >= 'a' && lower <= 'f') return static_cast<unsigned>(lower - 'a' + 10);
    return std::nullopt;
}

float Channel(unsigned byte) { return static_cast<float>(byte) / 255.0f; }

Color FromRgb(unsigned rgb) {
    return {Channel((rgb >> 16) & 0xFF), Channel((rgb >> 8) & 0xFF), Channel(rgb & 0xFF), 1.0f};
}

// Channels from hex digits: one digit each for 3 or 4 digits, two for 6 or 8.
std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t size = digits.size();
    // Checking the length first keeps the digit indexing below within range.
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const std::size_t width = size <= 4 ? 1 : 2;
    const std::size_t channels = size / width;
    // Alpha starts at 1 and stays there when the text has three channels.
    std::array<float, 4> rgba = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        unsigned byte = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const auto digit = HexDigit(digits[channel * width + i]);
            if (!digit) return std::nullopt;
            byte = byte * 16 + *digit;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88.
        rgba[channel] = Channel(width == 1 ? byte * 17 : byte);
    }
    return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

std::optional<Color> ParseName(std::string_view name) {
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(named.name, name)) return FromRgb(named.rgb);
    }
    return std::nullopt;
}

unsigned ToByte(float channel) {
    // Clamp01 lets NaN through, and rounding NaN to an integer has no defined value.
    if (std::isnan(channel)) return 0;
    // Halves round up: 0.5 * 255 = 127.5 becomes 128, written as "80".
    return static_cast<unsigned>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

void AppendHex(std::string& out, float channel) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const unsigned byte = ToByte(channel);
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace

Color Colors::Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    const bool hex = !text.empty() && text.front() == '#';
    const std::optional<Color> parsed = hex ? ParseHex(text.substr(1)) : ParseName(text);
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    std::string out;
    AppendHex(out, color.r);
    AppendHex(out, color.g);
    AppendHex(out, color.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, color.a);
    return out;
}

}  // namespace engine
