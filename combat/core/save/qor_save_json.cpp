#include "combat/core/save/qor_save_json.h"

#include <string>

#include <simdjson.h>

namespace QORToolkit {

namespace {

using nlohmann::json;

// The one reading the fast parser loses: "-0" is an integer 0 to both, but the JSON library
// types it as signed and a plain 0 as unsigned. Texts with one go to the library whole.
bool HasNegativeZero(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 1)) {
        const std::size_t next = at + 2;
        if (next == text.size()) return true;
        const char c = text[next];
        if ((c < '0' || c > '9') && c != '.' && c != 'e' && c != 'E') return true;
    }
    return false;
}

// Copies the parsed value with the types the JSON library gives: a non-negative integer
// is unsigned, a negative one signed; repeated names keep the last value, as there.
json Copy(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::OBJECT: {
            json out = json::object();
            const simdjson::dom::object fields(element);
            for (const simdjson::dom::key_value_pair field : fields) out[std::string(field.key)] = Copy(field.value);
            return out;
        }
        case Type::ARRAY: {
            json out = json::array();
            const simdjson::dom::array items(element);
            for (const simdjson::dom::element item : items) out.push_back(Copy(item));
            return out;
        }
        case Type::STRING:
            return std::string(std::string_view(element));
        case Type::INT64: {
            const auto value = static_cast<std::int64_t>(element);
            if (value >= 0) return static_cast<std::uint64_t>(value);
            return value;
        }
        case Type::UINT64:
            return static_cast<std::uint64_t>(element);
        case Type::DOUBLE:
            return static_cast<double>(element);
        case Type::BOOL:
            return static_cast<bool>(element);
        case Type::NULL_VALUE:
            break;
    }
    return nullptr;
}

}  // namespace

// Anything the fast parser refuses (a byte-order mark, integers beyond 64 bits, numbers out
// of range, bad text of any kind) goes to the JSON library, so its values and its refusal
// messages are what callers see.
json ParseSaveJson(std::string_view text) {
    if (!HasNegativeZero(text)) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) return Copy(root);
    }
    return json::parse(text);
}

}  // namespace QORToolkit
