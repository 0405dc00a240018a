// Global elements, weapon trails and pick-ups: the deep copy of an element of ten abilities, a
// run-time add of an element of twenty abilities to a character holding three weapon elements, one
// frame of a trail of 90 pairs and one frame of 20 pick-ups showing their prompts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon_pick_up.h"
#include "combat/controller/qor_weapon_trail.h"
#include "combat/core/qor_global_element.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "engine/scene/resources.h"
#include "engine/schedule/time.h"

namespace {

using namespace engine;
using QORToolkit::QOR_Controller;
using QORToolkit::QOR_GlobalElement;

// Abilities with their usual load: effects, tags, links and a graphic.
nlohmann::json Abilities(int Count, int FirstID) {
    // The IDs run on from FirstID, so 20 from 200 gives 200 to 219. Each ability links to the
    // first two of its batch, which therefore needs at least two for the links to have targets.
    nlohmann::json abilities = nlohmann::json::array();
    for (int a = 0; a < Count; ++a)
        abilities.push_back({{"name", "Spell" + std::to_string(FirstID + a)},
                             {"abilityID", FirstID + a},
                             {"abilityType", "RayCast"},
                             {"abilityTags", {"Fire", "Ranged"}},
                             {"effectLinkAbilityIDs", {FirstID, FirstID + 1}},
                             {"effects",
                              {{{"effectName", "AdjustHealth"}, {"potency", -10}},
                               {{"effectName", "AdjustMana"}, {"potency", -5}}}}});
    return abilities;
}

// Writes the element files as well as making the folder. Each benchmark calls it twice while
// building its engine, which rewrites the same contents; the calls come before the engine's
// constructor runs, so the files are there when it starts.
std::filesystem::path DataFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-combat-global";
    const auto elements = path / "resources" / "QOR-Elements";
    std::filesystem::create_directories(elements);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next one is begun. Its name without the extension is what Resources::Load is
    // given later. The ID ranges of the two elements, 100 to 109 and 200 to 219, do not overlap.
    std::ofstream(elements / "Ten.json") << nlohmann::json{{"type", "QOR_GlobalElement"},
                                                             {"ElementAbilities", Abilities(10, 100)}};
    std::ofstream(elements / "Twenty.json") << nlohmann::json{{"type", "QOR_GlobalElement"},
                                                                {"ElementAbilities", Abilities(20, 200)}};
    // Arm1 to Arm3, with weapon IDs 1 to 3; the Mage of the run-time add refers to them by these
    // names.
    for (int w = 1; w <= 3; ++w)
        std::ofstream(elements / ("Arm" + std::to_string(w) + ".json"))
            << nlohmann::json{{"type", "QOR_GlobalElement"},
                              {"elementType", "Weapon"},
                              {"ElementWeapon", {{"weaponName", "Arm" + std::to_string(w)}, {"weaponID", w}}}};
    return path;
}

void BM_DeepCopyOfAnElementWithTenAbilities(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    QOR_GlobalElement* element = Resources::Load<QOR_GlobalElement>("QOR-Elements/Ten");
    // The count shows that the abilities were read from the file, not just that an element came
    // back.
    if (!element || element->ElementAbilities.size() != 10) return state.SkipWithError("the element did not load");
    // One pass copies all ten abilities, so the figure is for an element, not for an ability.
    for (auto _ : state)
        for (const QORToolkit::AbilityPtr& ability : element->ElementAbilities) {
            // Making the new ability and letting it go again are inside the time.
            auto copy = std::make_shared<QORToolkit::QOR_Ability>();
            Json::Copy(*ability, *copy);
            benchmark::DoNotOptimize(copy);
        }
}
BENCHMARK(BM_DeepCopyOfAnElementWithTenAbilities)->Unit(benchmark::kMicrosecond);

// The add runs to its first wait in the call: placeholders, the reload of every copy and the
// pools. The placeholder it leaves is taken away again (not timed), so each add finds the same.
void BM_AddGlobalElementAtRunTime(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    const nlohmann::json scene = nlohmann::json::parse(R"({"name": "Hall", "objects": [{"name": "Mage",
        "components": [{"type": "QOR_Controller", "Weapons": [{"globalWeapon": {"asset": "QOR-Elements/Arm1"}},
            {"globalWeapon": {"asset": "QOR-Elements/Arm2"}}, {"globalWeapon": {"asset": "QOR-Elements/Arm3"}}]}]}]})");
    if (!engine.LoadSceneFromJson(scene, "scenes/Hall.json")) return state.SkipWithError("the scene did not load");
    engine.Step();
    QOR_Controller* controller = FindObjectOfType<QOR_Controller>();
    QOR_GlobalElement* element = Resources::Load<QOR_GlobalElement>("QOR-Elements/Twenty");
    // A first add, not timed, brings the character to the state that the timed adds start from,
    // and the step lets it go on past its first wait.
    controller->StartCoroutine(controller->AddGlobalElementAtRunTime(element, false, false, {}));
    engine.Step();
    // Twenty abilities from the element and three weapons from the scene: the reload has to keep
    // the weapons that were there while it brings in the new abilities.
    if (controller->CurrentAbilities().size() != 20 || controller->CurrentWeapons().size() != 3)
        return state.SkipWithError("the element was not added");
    // The clock runs during the StartCoroutine call alone. What the coroutine does after its first
    // wait happens in the step below, while the clock is stopped.
    for (auto _ : state) {
        controller->StartCoroutine(controller->AddGlobalElementAtRunTime(element, false, false, {}));
        state.PauseTiming();
        // Takes the last ability off before the step, so the list does not grow by one with each
        // pass and the later adds cost the same as the first.
        controller->Abilities.pop_back();
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddGlobalElementAtRunTime)->Unit(benchmark::kMicrosecond);

// The blade stands still, so the frame keeps 90 live pairs and rebuilds the ribbon through them.
void BM_TrailOfNinetyPairs(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    // The blade needs a base and a tip, given here as child objects 1 apart; three colours are set
    // for the ribbon, the last of them with zero alpha.
    const nlohmann::json scene = nlohmann::json::parse(R"({"name": "Forge", "objects": [{"name": "Blade",
        "components": [{"type": "QOR_WeaponTrail", "weaponBase": {"ref": "Blade/Base"}, "weaponTip": {"ref": "Blade/Tip"},
                        "trailColours": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 0]]}],
        "children": [{"name": "Base"}, {"name": "Tip", "transform": {"position": [0, 1, 0]}}]}]})");
    if (!engine.LoadSceneFromJson(scene, "scenes/Forge.json")) return state.SkipWithError("the scene did not load");
    engine.Step();
    auto* trail = FindObjectOfType<QORToolkit::QOR_WeaponTrail>();
    trail->Setup();
    // Set to where the blade is now, so the manager sees no movement and the number of pairs stays
    // as filled in below.
    trail->previousPosition = trail->transform()->position();
    // The pairs are 0.01 apart and 1 high, a ribbon 0.89 long. All carry the present time, and as
    // the loop takes no engine step the clock stands still and they do not age.
    for (int k = 0; k < 90; ++k)
        trail->trailPoints.push_back({Time::time, Vector3(0.01f * k, 0, 0), Vector3(0.01f * k, 1, 0)});
    for (auto _ : state) trail->WeaponTrailManager();
    // Two vertices to a pair, 180 for 90. Checked after the loop, so it tells whether the trail
    // kept its full length throughout the timing.
    if (trail->weaponTrailMesh->vertexCount() != 180) state.SkipWithError("the ribbon is not 90 pairs");
}
BENCHMARK(BM_TrailOfNinetyPairs)->Unit(benchmark::kMicrosecond);

// Ten prompts, each shared by two pick-ups, with the hero in contact with every pick-up; the
// key is never pressed, so each frame checks the key and keeps its prompt up to date.
void BM_TwentyPickUpsWithPrompts(benchmark::State& state) {
    Engine engine({DataFolder(), DataFolder(), 0});
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json prompts = nlohmann::json::array();
    // Ten texts under one canvas. The pick-ups reach them by path, so these names and the canvas's
    // have to match the references below.
    for (int p = 0; p < 10; ++p) prompts.push_back({{"name", "Prompt" + std::to_string(p)}, {"components", {{{"type", "Text"}}}}});
    objects.push_back({{"name", "Canvas"}, {"children", prompts}});
    // The hero already owns weapon 2, switched off; it is the same ID that the pick-ups link to.
    objects.push_back(nlohmann::json::parse(R"({"name": "Hero", "components": [{"type": "QOR_Controller",
        "Weapons": [{"weaponName": "Axe", "weaponID": 2, "weaponEnabled": false}]}]})"));
    // Halving the index pairs them up: Loot0 and Loot1 share Prompt0, Loot18 and Loot19 share
    // Prompt9.
    for (int k = 0; k < 20; ++k)
        objects.push_back({{"name", "Loot" + std::to_string(k)},
                           {"components",
                            {{{"type", "QOR_WeaponPickUp"},
                              {"weaponLinkID", 2},
                              {"key", "E"},
                              {"addPickupCollider", false},
                              {"displayPickUpText", true},
                              {"displayTextObject", {{"refVal", {{"ref", "Canvas/Prompt" + std::to_string(k / 2)}}}}}}}}});
    if (!engine.LoadSceneFromJson({{"name", "Yard"}, {"objects", objects}}, "scenes/Yard.json"))
        return state.SkipWithError("the scene did not load");
    engine.Step();
    GameObject* hero = GameObject::Find("Hero");
    const std::vector<QORToolkit::QOR_WeaponPickUp*> pickUps = FindObjectsOfType<QORToolkit::QOR_WeaponPickUp>();
    // The contacts are entered by hand. The pick-ups have their colliders turned off, so the
    // benchmark does not rely on physics to bring the hero and the loot together.
    for (QORToolkit::QOR_WeaponPickUp* pickUp : pickUps) pickUp->AddCollidingEntity(hero);
    // Update is called directly, so the figure holds the twenty pick-ups and no other work of a
    // frame.
    for (auto _ : state)
        for (QORToolkit::QOR_WeaponPickUp* pickUp : pickUps) pickUp->Update();
    // Looks after the timing whether all twenty were found and the canvas's first child, Prompt0,
    // is active; without a prompt showing, the passes would have timed a shorter path.
    if (pickUps.size() != 20 || !GameObject::Find("Canvas")->transform()->children()[0]->gameObject()->activeSelf())
        state.SkipWithError("the prompts are not shown");
}
BENCHMARK(BM_TwentyPickUpsWithPrompts)->Unit(benchmark::kMicrosecond);

}  // namespace
