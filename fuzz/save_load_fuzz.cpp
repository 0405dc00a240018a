// A decrypted save text from outside, loaded by the save manager into a small combat scene: any
// bytes are taken whole, taken without the records that do not fit, or refused with a reason,
// and the scene runs on. No input may crash, hang, or throw out of the engine.
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/core/save/qor_save_manager.h"
#include "engine/engine.h"
#include "fuzz/fuzz_folders.h"

namespace {

// A hero with a combat controller, two enemies of one name, tagged loot and a lamp, as the
// save manager's own tests use; no key, so the input is the save text itself.
constexpr const char* kArena = R"({"name": "Arena", "objects": [
  {"name": "SaveManager", "components": [{"type": "QOR_SaveManager", "key32Char": "", "includeObjTags": ["Loot"]}]},
  {"name": "Hero", "transform": {"position": [1, 0, 2]}, "components": [
    {"type": "QOR_StateManager", "QORTag": ["Hero"]}, {"type": "QOR_Controller"}]},
  {"name": "Enemy", "transform": {"position": [10, 0, 0]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Enemy", "transform": {"position": [20, 0, 0]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Crate", "tag": "Loot", "transform": {"position": [5, 0, 5]}},
  {"name": "Lamp", "transform": {"position": [7, 0, 7]}}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolders& folders = fuzz::FuzzFolders::Get();
    const fuzz::QuietLog quiet;
    static const bool written = (folders.WriteData("scenes/Arena.json", kArena), true);
    (void)written;
    folders.ClearSave();
    engine::Engine engine({folders.data(), folders.save()});
    if (!engine.LoadSceneNow("Arena")) return 0;
    engine.Step();
    QORToolkit::QOR_SaveManager* manager = QORToolkit::QOR_SaveManager::Manager.get();
    if (!manager) return 0;
    manager->LoadGame(std::string(reinterpret_cast<const char*>(data), size), false);
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    // What was loaded saves again, and that save loads.
    if (QORToolkit::QOR_SaveManager* after = QORToolkit::QOR_SaveManager::Manager.get()) {
        after->LoadGame(after->CreateSaveGame(), false);
        engine.Step();
    }
    return 0;
}
