#pragma once
#include <string>

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace platform {

// Reads one section of the data folder's "services.json" into a stand-in's settings record.
// A missing file or section keeps the defaults; a bad one is logged and keeps them too.
template <class S> void ReadServiceSettings(const char* section, S& settings) {
    static constexpr const char* kFile = "services.json";
    const auto text = engine::Engine::Current().ReadDataFile(kFile);
    if (!text) return;
    const engine::json document = engine::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Debug::LogError(
            fmt::format("{}: not a JSON object; the {} stand-in keeps its defaults", kFile, section));
        return;
    }
    const auto found = document.find(section);
    if (found == document.end()) return;
    try {
        S read;
        engine::FieldReader reader(*found, nullptr, true, kFile, std::string(section) + ".");
        if (!found->is_object()) reader.Fail("", "expected an object");
        read.Fields(reader);
        reader.Finish();
        if constexpr (requires { read.Validate(reader); }) read.Validate(reader);
        settings = read;
    } catch (const engine::LoadError& e) {
        engine::Debug::LogError(fmt::format("{}; the {} stand-in keeps its defaults", e.what(), section));
    }
}

}  // namespace platform
