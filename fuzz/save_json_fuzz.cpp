// The save file's fast reader against the JSON library it stands in for: any bytes give the same
// value, or the same refusal with the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "combat/core/save/qor_save_json.h"

namespace {

struct Parsed {
    bool ok = false;
    nlohmann::json value;
    std::string error;
};

template <class Parse> Parsed Try(Parse parse) {
    try {
        return {true, parse(), {}};
    } catch (const nlohmann::json::exception& e) {
        return {false, {}, e.what()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Parsed fast = Try([&] { return QORToolkit::ParseSaveJson(text); });
    const Parsed library = Try([&] { return nlohmann::json::parse(text); });
    if (fast.ok != library.ok || fast.error != library.error) std::abort();
    // Dumping compares number types too: 1 and 1.0 print differently.
    if (fast.ok && fast.value.dump() != library.value.dump()) std::abort();
    return 0;
}
