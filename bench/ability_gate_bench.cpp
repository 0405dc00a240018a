// Abilities: 100 characters offering 10 abilities each to the activation gate every frame, and
// objects taken from their pool and returned: an ability object (with its rigid body, which
// joins and leaves the physics world) and a stage graphic.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"

namespace {

using namespace engine;
using QORToolkit::EntityPtr;
using QORToolkit::QOR_Controller;

constexpr int kCharacters = 100;
constexpr int kAbilitiesEach = 10;

// Ten abilities on ten keys, three of them a combo chain on one key, some with costs.
nlohmann::json Abilities() {
    nlohmann::json list = nlohmann::json::array();
    // Abilities 0 to 2 share key 49 and the rest take 49 + i, so i = 3 gets 52 and i = 9 gets 58.
    // Mana costs run from 0 to 45 in steps of 5, and the ability type cycles through 0, 1 and 2.
    for (int i = 0; i < kAbilitiesEach; ++i)
        list.push_back({{"name", "Power" + std::to_string(i)},
                        {"abilityID", i + 1},
                        {"key", 49 + (i < 3 ? 0 : i)},
                        {"abilityCombo", i < 3},
                        {"manaCost", 5 * i},
                        {"abilityType", i % 3}});
    return list;
}

nlohmann::json Scene() {
    nlohmann::json objects = nlohmann::json::array();
    // Each fighter carries its own full list, so the scene holds 1000 abilities and the gate is
    // not measured on a single shared set.
    for (int i = 0; i < kCharacters; ++i)
        objects.push_back({{"name", "Fighter" + std::to_string(i)},
                           {"components", {{{"type", "QOR_Controller"}, {"Abilities", Abilities()}}}}});
    return {{"name", "Crowd"}, {"objects", objects}};
}

std::filesystem::path DataFolder() { return GAME_SOURCE_DIR "/assets"; }

void BM_AbilityGateHundredCharactersTenAbilities(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "game-bench-ability-gate";
    std::filesystem::create_directories(save);
    Engine engine({DataFolder(), save, 0});
    engine.LoadSceneFromJson(Scene(), "scenes/Crowd.json");
    // One frame runs before anything is collected or timed, so the work of a scene's first frame
    // stays out of the measurement.
    engine.Step();
    // Controllers and their entities are looked up once, ahead of the timed loop, so component
    // searches do not count towards the gate. Empty entries in the object list and objects without
    // a controller are skipped.
    std::vector<std::pair<QOR_Controller*, EntityPtr>> fighters;
    for (const auto& object : engine.objects())
        if (object)
            if (auto* controller = object->GetComponent<QOR_Controller>())
                fighters.emplace_back(controller, QORToolkit::QOR_Utilities::GetStaticQOREntity(object.get()));
    // The engine is not stepped inside the loop, so an iteration is the activation calls alone and
    // not a whole frame. DoNotOptimize keeps the compiler from discarding their unused results.
    for (auto _ : state) {
        for (auto& [controller, entity] : fighters)
            for (const auto& ability : controller->Abilities)
                benchmark::DoNotOptimize(ability->Activate(entity, false, false, false, false));
    }
    // Each iteration counts 100 * 10 = 1000 items, so the reported rate is activation calls per
    // second.
    state.SetItemsProcessed(state.iterations() * kCharacters * kAbilitiesEach);
}
BENCHMARK(BM_AbilityGateHundredCharactersTenAbilities)->Unit(benchmark::kMillisecond);

void BM_AbilityPoolTakeAndReturn(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "game-bench-ability-pool";
    std::filesystem::create_directories(save);
    Engine engine({DataFolder(), save, 0});
    engine.LoadSceneFromJson({{"name", "Range"}, {"objects", nlohmann::json::array()}}, "scenes/Range.json");
    engine.Step();
    auto ability = std::make_shared<QORToolkit::QOR_Ability>();
    ability->name = "Shot";
    // The pools are filled before timing starts, so creating objects is not part of the result.
    ability->CreateObjectPools();
    for (auto _ : state) {
        GameObject* taken = nullptr;
        // The search for the first inactive object is timed on purpose along with the switch. It
        // relies on the pool having a free object at the start of each iteration, which holds as
        // long as the one taken is returned at the end.
        for (const auto& obj : ability->AbilityPool())
            if (obj && !obj->activeSelf()) {
                taken = obj.get();
                break;
            }
        taken->SetActive(true);
        // Returning the object in the same iteration keeps the pool from running out and lets the
        // next search stop at the same place.
        QORToolkit::QOR_Utilities::PoolObject(taken);
    }
}
BENCHMARK(BM_AbilityPoolTakeAndReturn)->Unit(benchmark::kNanosecond);

// A stage graphic without a body: the pool's own part of taking and returning.
void BM_GraphicPoolTakeAndReturn(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / "game-bench-ability-pool";
    std::filesystem::create_directories(save);
    Engine engine({DataFolder(), save, 0});
    // The scene's single object is the template for the graphic. It has to be loaded before the
    // lookup by name below can find it.
    engine.LoadSceneFromJson({{"name", "Range"}, {"objects", {{{"name", "Spark"}}}}}, "scenes/Range.json");
    engine.Step();
    auto ability = std::make_shared<QORToolkit::QOR_Ability>();
    ability->name = "Spark";
    ability->abilityType = QORToolkit::AbilityType::RayCast;
    ability->spawnObject = true;
    ability->spawningObject.Set(GameObject::Find("Spark"));
    // Called once, outside the loop, and the object it returns is used again in each iteration. No
    // pool search is timed here, unlike in the ability benchmark above.
    GameObject* taken = ability->CreateSpawnedObjects(false);
    for (auto _ : state) {
        // The two calls must stay paired: without the return, later iterations would switch on an
        // object that is already active and measure next to nothing.
        taken->SetActive(true);
        QORToolkit::QOR_Utilities::PoolObject(taken);
    }
}
BENCHMARK(BM_GraphicPoolTakeAndReturn)->Unit(benchmark::kNanosecond);

}  // namespace
