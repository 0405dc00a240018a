// The preference store's file from outside: any bytes either load or are set aside with a
// reason, and whatever loaded saves and loads back exactly.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/fields_json.h"
#include "engine/store/pref_store.h"
#include "fuzz/fuzz_folders.h"

namespace {

// Passed as the fallback on both sides, so a key that answers as an int in one store only compares
// unequal, unless its value is this very number.
constexpr int kNoInt = std::numeric_limits<int>::min();
const std::string kNoString = "\x01 not a string";

bool SameKey(const engine::PrefStore& a, const engine::PrefStore& b, const std::string& key) {
    // A NaN never equals itself, so the floats are compared by their bits; a key with no float
    // then matches when both stores hand this fallback back, and 0.0 is kept apart from -0.0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return a.GetInt(key, kNoInt) == b.GetInt(key, kNoInt) &&
           std::bit_cast<std::uint32_t>(a.GetFloat(key, nan)) == std::bit_cast<std::uint32_t>(b.GetFloat(key, nan)) &&
           a.GetString(key, kNoString) == b.GetString(key, kNoString);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolders& folders = fuzz::FuzzFolders::Get();
    const fuzz::QuietLog quiet;
    folders.ClearSave();
    const auto file = folders.save() / "prefs.json";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) std::abort();
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    engine::PrefStore store(file);
    store.Load();
    if (store.Keys().empty()) return 0;
    // An input that brings its own "fuzz" key loses it here, before the save, so neither side of
    // the comparison below has it.
    store.SetInt("fuzz", 1);
    store.DeleteKey("fuzz");
    if (!store.Save()) std::abort();
    engine::PrefStore reloaded(file);
    reloaded.Load();
    // Equal key lists come first: the loop walks only the first store's keys and would miss one
    // that only the reloaded store has.
    if (reloaded.Keys() != store.Keys()) std::abort();
    for (const std::string& key : store.Keys())
        if (!SameKey(store, reloaded, key)) std::abort();
    return 0;
}
