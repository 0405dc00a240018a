// Scene and template data from outside: any bytes either load, as a scene and as a template,
// or are refused with a reason; whatever loaded then runs a few frames. No input may crash,
// hang, or throw out of the engine.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "fuzz/fuzz_folders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolders& folders = fuzz::FuzzFolders::Get();
    const fuzz::QuietLog quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    folders.ClearSave();
    folders.WriteData("scenes/Fuzz.json", bytes);
    folders.WriteData("templates/Fuzz.json", bytes);
    engine::Engine engine({folders.data(), folders.save()});
    engine.LoadSceneNow("Fuzz");
    if (engine::GameObject* original = engine.LoadTemplate("Fuzz")) engine.Instantiate(*original);
    for (int frame = 0; frame < 5; ++frame) engine.Step();
    return 0;
}
