/*
 * Converts keys to names and back, and reads them from data. A name comes from one of three
 * sources, tried in the same order both ways: the table of fixed names, the single letters, then
 * the numbered runs. The data reader relies on the two conversions being inverses: it accepts a
 * number only if its name leads back to the same key.
 */
#include "platform/touch_input/key_code.h"

#include <array>
#include <utility>

#include "engine/core/fields_json.h"

namespace platform {

namespace {

using Named = std::pair<KeyCode, std::string_view>;

// Keys whose names do not follow from a run of letters, digits or numbers.
constexpr std::array kNamed{
    Named{KeyCode::None, "None"},
    Named{KeyCode::Backspace, "Backspace"},
    Named{KeyCode::Tab, "Tab"},
    Named{KeyCode::Clear, "Clear"},
    Named{KeyCode::Return, "Return"},
    Named{KeyCode::Pause, "Pause"},
    Named{KeyCode::Escape, "Escape"},
    Named{KeyCode::Space, "Space"},
    Named{KeyCode::Exclaim, "Exclaim"},
    Named{KeyCode::DoubleQuote, "DoubleQuote"},
    Named{KeyCode::Hash, "Hash"},
    Named{KeyCode::Dollar, "Dollar"},
    Named{KeyCode::Percent, "Percent"},
    Named{KeyCode::Ampersand, "Ampersand"},
    Named{KeyCode::Quote, "Quote"},
    Named{KeyCode::LeftParen, "LeftParen"},
    Named{KeyCode::RightParen, "RightParen"},
    Named{KeyCode::Asterisk, "Asterisk"},
    Named{KeyCode::Plus, "Plus"},
    Named{KeyCode::Comma, "Comma"},
    Named{KeyCode::Minus, "Minus"},
    Named{KeyCode::Period, "Period"},
    Named{KeyCode::Slash, "Slash"},
    Named{KeyCode::Colon, "Colon"},
    Named{KeyCode::Semicolon, "Semicolon"},
    Named{KeyCode::Less, "Less"},
    Named{KeyCode::Equals, "Equals"},
    Named{KeyCode::Greater, "Greater"},
    Named{KeyCode::Question, "Question"},
    Named{KeyCode::At, "At"},
    Named{KeyCode::LeftBracket, "LeftBracket"},
    Named{KeyCode::Backslash, "Backslash"},
    Named{KeyCode::RightBracket, "RightBracket"},
    Named{KeyCode::Caret, "Caret"},
    Named{KeyCode::Underscore, "Underscore"},
    Named{KeyCode::BackQuote, "BackQuote"},
    Named{KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
    Named{KeyCode::Pipe, "Pipe"},
    Named{KeyCode::RightCurlyBracket, "RightCurlyBracket"},
    Named{KeyCode::Tilde, "Tilde"},
    Named{KeyCode::Delete, "Delete"},
    Named{KeyCode::KeypadPeriod, "KeypadPeriod"},
    Named{KeyCode::KeypadDivide, "KeypadDivide"},
    Named{KeyCode::KeypadMultiply, "KeypadMultiply"},
    Named{KeyCode::KeypadMinus, "KeypadMinus"},
    Named{KeyCode::KeypadPlus, "KeypadPlus"},
    Named{KeyCode::KeypadEnter, "KeypadEnter"},
    Named{KeyCode::KeypadEquals, "KeypadEquals"},
    Named{KeyCode::UpArrow, "UpArrow"},
    Named{KeyCode::DownArrow, "DownArrow"},
    Named{KeyCode::RightArrow, "RightArrow"},
    Named{KeyCode::LeftArrow, "LeftArrow"},
    Named{KeyCode::Insert, "Insert"},
    Named{KeyCode::Home, "Home"},
    Named{KeyCode::End, "End"},
    Named{KeyCode::PageUp, "PageUp"},
    Named{KeyCode::PageDown, "PageDown"},
    Named{KeyCode::Numlock, "Numlock"},
    Named{KeyCode::CapsLock, "CapsLock"},
    Named{KeyCode::ScrollLock, "ScrollLock"},
    Named{KeyCode::RightShift, "RightShift"},
    Named{KeyCode::LeftShift, "LeftShift"},
    Named{KeyCode::RightControl, "RightControl"},
    Named{KeyCode::LeftControl, "LeftControl"},
    Named{KeyCode::RightAlt, "RightAlt"},
    Named{KeyCode::LeftAlt, "LeftAlt"},
    Named{KeyCode::RightCommand, "RightCommand"},
    Named{KeyCode::LeftCommand, "LeftCommand"},
    Named{KeyCode::LeftWindows, "LeftWindows"},
    Named{KeyCode::RightWindows, "RightWindows"},
    Named{KeyCode::AltGr, "AltGr"},
    Named{KeyCode::Help, "Help"},
    Named{KeyCode::Print, "Print"},
    Named{KeyCode::SysReq, "SysReq"},
    Named{KeyCode::Break, "Break"},
    Named{KeyCode::Menu, "Menu"},
};

// Runs of keys named by a prefix and a count: Alpha0..Alpha9, Keypad0..9, F1..F15, Mouse0..6.
struct Run {
    std::string_view prefix;
    int first;  // the key number of the run's first key
    // The number in the name of the run's first key: 1 for F, since there is no F0, and 0 for the
    // others.
    int firstIndex;
    int count;
};
// A key is first plus its index minus firstIndex, so F12 is 282 + 12 - 1 = 293. No prefix here
// begins another, so a name can match one run at most.
constexpr std::array kRuns{Run{"Alpha", 48, 0, 10}, Run{"Keypad", 256, 0, 10}, Run{"F", 282, 1, 15},
                           Run{"Mouse", 323, 0, 7}};

// Letter keys carry the lowercase ASCII codes, though their names are uppercase.
constexpr int kLetterA = 97;
constexpr int kLetters = 26;

}  // namespace

// Gives text for whatever number it gets, including values that are no enumerator.
std::string KeyCodeName(KeyCode key) {
    const int code = static_cast<int>(key);
    for (const auto& [named, name] : kNamed)
        if (named == key) return std::string(name);
    // Code 99 lies 2 past kLetterA and gives "C".
    if (code >= kLetterA && code < kLetterA + kLetters) return std::string(1, static_cast<char>('A' + code - kLetterA));
    for (const Run& run : kRuns)
        if (code >= run.first && code < run.first + run.count)
            return std::string(run.prefix) + std::to_string(code - run.first + run.firstIndex);
    // The bare number is for display: KeyCodeFromName does not turn it back into a key, which is
    // how the data reader detects numbers without a key.
    return std::to_string(code);
}

// Matching is exact and case-sensitive: "A" is a key, "a" is not. An empty or unknown name gives
// nullopt.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& [key, named] : kNamed)
        if (named == name) return key;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<KeyCode>(kLetterA + name[0] - 'A');
    for (const Run& run : kRuns) {
        // A prefix with no digits after it, such as "Keypad", names no key.
        if (!name.starts_with(run.prefix) || name.size() == run.prefix.size()) continue;
        const std::string_view digits = name.substr(run.prefix.size());
        // Each key keeps a single spelling, so "F01" is refused while "F1" and "Alpha0" pass. The
        // limit of two digits also keeps index below 100, so it cannot overflow.
        if (digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) continue;
        int index = 0;
        for (char c : digits) {
            // Giving up at once is enough, because no other run could match this prefix.
            if (c < '0' || c > '9') return std::nullopt;
            index = index * 10 + (c - '0');
        }
        // "Alpha10" and "F16" parse as numbers but fall outside their runs, and end as nullopt.
        if (index >= run.firstIndex && index < run.firstIndex + run.count)
            return static_cast<KeyCode>(run.first + index - run.firstIndex);
    }
    return std::nullopt;
}

}  // namespace platform

void engine::FieldCodec<platform::KeyCode>::Read(const json& v, platform::KeyCode& out, FieldReader& r,
                                                 std::string_view f) {
    if (v.is_number_integer()) {
        const auto code = FittingInteger<int>(v);
        // The -1 only gives the cast a value when the number does not fit an int; the check below
        // tests code itself first.
        const auto key = static_cast<platform::KeyCode>(code.value_or(-1));
        // The round trip rejects gaps in the numbering. 49 becomes "Alpha1" and comes back as 49,
        // but 314 becomes "314", which names no key.
        if (!code || platform::KeyCodeFromName(platform::KeyCodeName(key)) != key)
            r.Fail(f, "expected a key name like \"Return\" or the number of a key");
        out = static_cast<platform::KeyCode>(*code);
        return;
    }
    if (!v.is_string()) r.Fail(f, "expected a key name like \"Return\"");
    const auto key = platform::KeyCodeFromName(v.get<std::string>());
    if (!key) r.Fail(f, "unknown key '" + v.get<std::string>() + "'");
    out = *key;
}

engine::json engine::FieldCodec<platform::KeyCode>::Write(platform::KeyCode v) { return static_cast<int>(v); }
