#include "combat/core/save/qor_save_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace QORToolkit {

namespace {

using nlohmann::json;

// Deeper text is left to the library, which keeps its own stack.
constexpr int kMaxDepth = 256;

// Reads the text, or gives up on anything it does not read as the library would.
class QuickReader {
public:
    explicit QuickReader(std::string_view text) : text_(text) {}

    std::optional<json> Read() {
        json value;
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    bool Value(json& out, int depth) {
        SkipSpace();
        if (at_ >= text_.size() || depth > kMaxDepth) return false;
        switch (text_[at_]) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"':
                return StringValue(out);
            case 't':
                return Word("true", out, true);
            case 'f':
                return Word("false", out, false);
            case 'n':
                return Word("null", out, nullptr);
            default:
                return Number(out);
        }
    }

    bool Object(json& out, int depth) {
        ++at_;
        out = json::object();
        SkipSpace();
        if (Take('}')) return true;
        do {
            SkipSpace();
            std::string key;
            if (!Take('"') || !String(key)) return false;
            SkipSpace();
            // Repeated names are left to the library's rule for them.
            if (!Take(':') || out.contains(key)) return false;
            if (!Value(out[key], depth + 1)) return false;
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Array(json& out, int depth) {
        ++at_;
        out = json::array();
        SkipSpace();
        if (Take(']')) return true;
        do {
            if (!Value(out.emplace_back(), depth + 1)) return false;
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    bool StringValue(json& out) {
        ++at_;
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
    }

    // After the opening quote: plain runs appended whole, the short escapes decoded.
    bool String(std::string& out) {
        const auto plain = [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
        };
        while (at_ < text_.size()) {
            const auto begin = text_.begin() + static_cast<std::ptrdiff_t>(at_);
            const auto stop = std::find_if_not(begin, text_.end(), plain);
            out.append(begin, stop);
            at_ = static_cast<std::size_t>(stop - text_.begin());
            if (Take('"')) return true;
            if (!Take('\\') || !Escape(out)) return false;
        }
        return false;
    }

    bool Escape(std::string& out) {
        constexpr std::string_view kLetter = "\"\\/bfnrt";
        constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
        if (at_ >= text_.size()) return false;
        const auto found = kLetter.find(text_[at_]);
        if (found == std::string_view::npos) return false;
        out += kMeaning[found];
        ++at_;
        return true;
    }

    template <class V> bool Word(std::string_view word, json& out, V value) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        out = value;
        return true;
    }

    // JSON's number shape; integers as the library types them, out-of-range ones left to it.
    bool Number(json& out) {
        const std::size_t begin = at_;
        Take('-');
        if (!Take('0') && !Digits()) return false;
        const bool integer = !Peek('.') && !Peek('e') && !Peek('E');
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        const char* first = text_.data() + begin;
        const char* last = text_.data() + at_;
        if (!integer) return Parsed<double>(first, last, out);
        return *first == '-' ? Parsed<std::int64_t>(first, last, out) : Parsed<std::uint64_t>(first, last, out);
    }

    template <class N> static bool Parsed(const char* first, const char* last, json& out) {
        N value{};
        const auto [stop, error] = std::from_chars(first, last, value);
        if (error != std::errc() || stop != last) return false;
        out = value;
        return true;
    }

    bool Digits() {
        const std::size_t begin = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > begin;
    }

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

json ParseSaveJson(std::string_view text) {
    if (auto quick = QuickReader(text).Read()) return std::move(*quick);
    return json::parse(text);
}

}  // namespace QORToolkit
