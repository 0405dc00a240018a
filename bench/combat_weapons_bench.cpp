// Weapons: 100 armed characters running the three weapon frame steps, and one weapon switch
// (unequip and equip, three models each, equip rules, display and hand IK) with no waits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "combat/controller/qor_controller.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"

namespace {

using namespace engine;
using QORToolkit::QOR_Controller;

// Loads fighters that each carry two weapons, then measures either their per-frame weapon checks
// or a complete change of weapon. The first benchmark calls three controller methods on all
// fighters without stepping the engine. The second starts the equip routine on one fighter, then
// pauses the clock to verify the result and run a frame. Both go through Loaded, which marks the
// run as failed if a fighter has no weapon in hand after the first frame. The animator asset is
// written to disk by DataFolder before the engine is built.
constexpr int kCharacters = 100;
constexpr int kModels = 3;

std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-weapons";
    std::filesystem::create_directories(path / "resources");
    // The scene asks for this controller by the name BenchRig, so the file name and the asset name
    // must stay the same. The temporary stream closes the file at the end of the statement.
    std::ofstream(path / "resources" / "BenchRig.json") << R"({"type": "AnimatorController", "parameters": [],
        "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})";
    return path;
}

// A weapon of three models between hand and back, with the hand IK on a grip and the abilities
// of its own ID switched on while it is equipped.
nlohmann::json Weapon(int ID, const std::string& Character) {
    // All models refer to the one shared object Templates/Model, while the hand and back positions
    // are children of the given character. The character name must therefore be exactly the one
    // Scene gives the object.
    nlohmann::json models = nlohmann::json::array();
    for (int m = 0; m < kModels; ++m)
        models.push_back({{"weaponObjMainGraphic", {{"refVal", {{"ref", "Templates/Model"}}}}},
                          {"weaponEnabledPositionOnObject", {{"refVal", {{"ref", Character + "/Hand"}}}}},
                          {"weaponDisabledPositionOnObject", {{"refVal", {{"ref", Character + "/Back"}}}}},
                          {"showWeaponWhenDisabled", true}});
    // The weapon's ID doubles as the ID of the ability it enables: weapon 2 enables ability 2.
    // Scene defines abilities 1 and 2 only, so a third weapon would need a third ability as well.
    return {{"weaponName", "Weapon" + std::to_string(ID)},
            {"weaponID", ID},
            {"enableAbilitiesWhenEquipped", true},
            {"enableAbilityIDs", {ID}},
            {"weaponLeftHandIKTargetType", "OnObject"},
            {"weaponLeftHandIKOnObject", {{"refVal", {{"ref", Character + "/Grip"}}}}},
            {"weaponGraphics", models}};
}

nlohmann::json Scene(int Characters) {
    nlohmann::json objects = nlohmann::json::array();
    // The parent is inactive, so the model under it is not active in the scene itself and serves
    // as a source for the weapons to refer to.
    objects.push_back({{"name", "Templates"}, {"active", false}, {"children", {{{"name", "Model"}}}}});
    for (int i = 0; i < Characters; ++i) {
        const std::string name = "Fighter" + std::to_string(i);
        nlohmann::json abilities = nlohmann::json::array();
        for (int a = 1; a <= 2; ++a)
            abilities.push_back({{"name", "Ability" + std::to_string(a)}, {"abilityID", a}, {"abilityType", "RayCast"}});
        // The switching, dropping, blocking and parrying options are all on, so the weapon steps
        // do not find these features disabled. Hand, Back and Grip are the children that the paths
        // in Weapon lead to.
        objects.push_back(
            {{"name", name},
             {"transform", {{"position", {static_cast<float>(i % 10) * 3.0f, 0, static_cast<float>(i / 10) * 3.0f}}}},
             {"components",
              {{{"type", "Animator"}, {"runtimeAnimatorController", {{"asset", "BenchRig"}}}},
               {{"type", "QOR_Controller"},
                {"nextWeapon", true},
                {"previousWeapon", true},
                {"allowWeaponDrop", true},
                {"enableWeaponBlock", true},
                {"enableWeaponParry", true},
                {"Abilities", abilities},
                {"Weapons", {Weapon(1, name), Weapon(2, name)}}}}},
             {"children", {{{"name", "Hand"}}, {{"name", "Back"}}, {{"name", "Grip"}}}}});
    }
    return {{"name", "Armed"}, {"objects", objects}};
}

std::vector<QOR_Controller*> Loaded(Engine& engine, int Characters, benchmark::State& state) {
    if (!engine.LoadSceneFromJson(Scene(Characters), "scenes/Armed.json")) state.SkipWithError("the scene did not load");
    engine.Step();
    std::vector<QOR_Controller*> controllers = FindObjectsOfType<QOR_Controller>();
    for (QOR_Controller* controller : controllers)
        if (!controller->CurrentEquippedWeapon()) state.SkipWithError("a weapon is not equipped");
    return controllers;
}

void BM_ArmedCharactersRunTheirWeaponSteps(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_Controller*> controllers = Loaded(engine, kCharacters, state);
    // One pass covers all fighters with three calls each, and items are counted per fighter, so
    // the rate reported is fighters per second.
    for (auto _ : state)
        for (QOR_Controller* controller : controllers) {
            controller->WeaponWatcher();
            controller->WeaponBlockAndParryWatcher();
            controller->CheckAmmoReload();
        }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_ArmedCharactersRunTheirWeaponSteps)->Unit(benchmark::kMicrosecond);

// Quick switches complete in the call; the frame between them (not timed) lets the routines
// they leave waiting end.
void BM_OneWeaponSwitch(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const std::vector<QOR_Controller*> controllers = Loaded(engine, 1, state);
    QOR_Controller* controller = controllers.empty() ? nullptr : controllers.front();
    if (!controller) return;
    // Next alternates 2, 1, 2, 1 through 3 - next, so after the first pass each request is for the
    // weapon not currently held. This works only while the two IDs add up to 3.
    int next = 2;
    for (auto _ : state) {
        controller->StartCoroutine(controller->EquipWeapon(next, true));
        // The check reads the equipped weapon before any frame has run, so it also proves that the
        // switch finished inside StartCoroutine. The clock is stopped first to keep the check and
        // the frame out of the result.
        state.PauseTiming();
        if (controller->CurrentEquippedWeapon()->weaponID != next) state.SkipWithError("the switch did not happen");
        next = 3 - next;
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneWeaponSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
