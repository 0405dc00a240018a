#pragma once
// Scene data that shell tests share.
#include <nlohmann/json.hpp>

namespace shell::testing {

// The object "Sound": an NX_SoundCenter over four sources that do not play on their own;
// `fields` adds to or overrides the manager's fields.
inline nlohmann::json SoundCenterObject(const nlohmann::json& fields = nlohmann::json::object()) {
    using nlohmann::json;
    json manager{{"type", "NX_SoundCenter"},
                 {"bgAudioSource", {{"ref", "Sound/Music"}}},
                 {"buttonAudioSource", {{"ref", "Sound/Button"}}},
                 {"vfxAudioSource", {{"ref", "Sound/Vfx"}}},
                 {"otherAudioSource", {{"ref", "Sound/Other"}}}};
    manager.update(fields);
    json sound{{"name", "Sound"}, {"components", json::array({manager})}, {"children", json::array()}};
    for (const char* source : {"Music", "Button", "Vfx", "Other"})
        sound["children"].push_back(
            {{"name", source}, {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}}}});
    return sound;
}

}  // namespace shell::testing
