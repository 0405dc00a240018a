// Input scripts from outside: any bytes either parse or are refused with a reason, and a script
// that parses plays for two seconds on a screen with a button, a joystick and a menu.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"
#include "fuzz/fuzz_folders.h"

namespace {

// One canvas with a button, a stick and a slider, each given its own size, so a script has targets
// to press, move and drag.
constexpr const char* kPad = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Fire", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"},
            {"type": "TouchButton", "buttonName": "Fire", "key": "Space"}]},
        {"name": "Stick", "transform": {"position": [-600, -300, 0]}, "components": [
            {"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
            {"type": "TouchJoystick", "movementRange": 100}]},
        {"name": "Volume", "transform": {"position": [600, 300, 0]}, "components": [
            {"type": "RectTransform", "sizeDelta": [300, 60]}, {"type": "Image"}, {"type": "Slider"}]}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolders& folders = fuzz::FuzzFolders::Get();
    const fuzz::QuietLog quiet;
    // With no callback and exceptions turned off, malformed JSON comes back as a discarded value
    // instead of a throw.
    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    std::optional<app::InputScript> script;
    // InputScriptError is the one accepted refusal. Anything else thrown leaves the function
    // uncaught, ends the process and is reported as a finding.
    try {
        script = app::InputScript::Parse(document, "fuzz");
    } catch (const app::InputScriptError&) {
        return 0;
    }
    // Done only once the script has parsed, so refused inputs cost no file work. The save folder
    // is emptied before the engine is built on it.
    folders.ClearSave();
    folders.WriteData("scenes/Pad.json", kPad);
    engine::Engine engine({folders.data(), folders.save()});
    engine.LoadSceneNow("Pad");
    for (int frame = 0; frame < 120; ++frame) {
        // Feeds up to the time one step ahead of the clock, before Step runs, so input due in the
        // coming frame is already there when that frame plays.
        script->Feed(engine::Time::unscaledTimeAsDouble + engine.frameStep());
        engine.Step();
    }
    return 0;
}
