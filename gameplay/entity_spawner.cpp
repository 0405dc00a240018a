/*
 * Spawns a configured entity near the active hero, either by ID or once at random when randomSpawn
 * is set. Both ways go through SpawnEntity, which starts the entry's timed routine.
 */
#include "gameplay/entity_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/random.h"

namespace gameplay {

ENGINE_COMPONENT(EntitySpawner);

namespace {

engine::GameObject* ActiveHero() {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Player"))
        if (object->activeInHierarchy()) return object;
    return nullptr;
}

}  // namespace

// The pick leaves out the last entry of the list, as the scenes were set up for.
void EntitySpawner::Update() {
    if (!randomSpawn || spawnableEntities.empty()) return;
    randomSpawn = false;
    // The upper bound is exclusive: three entries give Range(0, 2), so 0 or 1. The max keeps a
    // single entry pickable, as Range(0, 1) gives 0.
    const int pick = engine::Random::Range(0, std::max(1, static_cast<int>(spawnableEntities.size()) - 1));
    SpawnEntity(spawnableEntities[static_cast<std::size_t>(pick)].spawnID);
}

void EntitySpawner::SpawnEntity(int ID) {
    // With duplicate IDs the first entry wins; an unknown ID does nothing.
    for (const SpawnableEntity& entity : spawnableEntities)
        if (entity.spawnID == ID) {
            StartCoroutine(entity.Spawn());
            return;
        }
}

// The entry's own fields are read before the first wait; afterwards the routine uses its locals
// and the constants.
engine::Routine EntitySpawner::SpawnableEntity::Spawn() const {
    engine::GameObject* hero = ActiveHero();
    if (!spawnObject || !hero) co_return;
    engine::Ref<engine::GameObject> spawned = engine::Instantiate(*spawnObject);
    spawned->SetActive(false);
    const engine::Transform& at = *hero->transform();
    // Two independent offsets fill a square, not a circle: radius 2 can reach about 2.83 units at
    // a corner.
    const float a = engine::Random::Range(-spawnRadius, spawnRadius);
    const float b = engine::Random::Range(-spawnRadius, spawnRadius);
    const engine::Vector3 point = at.position() + at.forward() * a + at.right() * b;
    spawned->transform()->SetPosition(point);
    engine::Ref<engine::GameObject> effect;
    if (spawnGraphic) {
        effect = engine::Instantiate(*spawnGraphic, point + engine::Vector3{0.0f, 1.3f, 0.0f}, engine::Quat::identity());
        effect->SetActive(true);
    }
    co_await engine::WaitForSeconds{showAfter};
    if (spawned) spawned->SetActive(true);
    co_await engine::WaitForSeconds{effectLasts};
    if (effect) engine::Destroy(effect);
}

}  // namespace gameplay
