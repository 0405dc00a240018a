/*
 * Keeps pooled objects placed at points near the hero and takes them back once they are too far
 * away. Two endless coroutines do the work: one scans for points and fills them, the other returns
 * distant objects. Both share the list of placed objects, while the number out is kept in a
 * counter that belongs to the pool. A separate path places one requested car by its id, after
 * clearing everything this spawner has out. The kind settings choose the pool, limits, periods and
 * way of holding a point.
 */
#include "world/proximity_spawner.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/debug.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/trace.h"
#include "gameplay/enemy_enableto_fight.h"
#include "gameplay/gameplay_script_handler.h"
#include "services/my_ads_script.h"
#include "world/car_enter_exit.h"
#include "world/my_d_enemy_stats.h"
#include "world/my_d_stunt_stats.h"

namespace world {

using engine::GameObject;
using gameplay::GameplayScript_Handler;

namespace {

GameObject* Hero() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    return hub ? hub->PlayerObject.get() : nullptr;
}

}  // namespace

void ProximitySpawner::Start() {
    StartCoroutine(Every(kind_.scanEvery, &ProximitySpawner::Scan));
    StartCoroutine(Every(kind_.despawnEvery, &ProximitySpawner::Despawn));
}

engine::Routine ProximitySpawner::Every(float period, void (ProximitySpawner::*pass)()) {
    for (;;) {
        // The wait comes first, so the first pass runs one full period after Start.
        co_await engine::WaitForSeconds{period};
        (this->*pass)();
    }
}

bool ProximitySpawner::Full() const {
    const int* counter = MPooler::CounterOf(kind_.pool);
    engine::Transform* pool = MPooler::PoolOf(kind_.pool);
    // The comparison is strict: with a limit of 5, an object is still placed while the counter
    // reads 5, and placing stops at 6. A missing counter or pool counts as full, so callers may
    // use the pool once this returns false.
    return !counter || !pool || *counter > kind_.limit || pool->childCount() == 0;
}

void ProximitySpawner::Scan() {
    GameObject* hero = Hero();
    if (!hero) return;
    const int found = engine::Physics::OverlapSphere(hero->transform()->position(), radius, positions, ignoreMask.value);
    t = static_cast<float>(std::min(found, kPerScan));
    // Full is asked again before each placement, because every object shown raises the counter and
    // leaves the pool with one child fewer.
    for (int i = 0; i < static_cast<int>(t) && !Full(); ++i) {
        GameObject* object = MPooler::PoolOf(kind_.pool)->GetChild(0)->gameObject();
        // Leaving the pool makes the next child the first, so the following turn takes a different
        // object.
        object->transform()->SetParent(nullptr);
        p = object;
        Place(*object, *positions[static_cast<std::size_t>(i)]->transform());
    }
    positions.clear();
}

// The point is held before the object shows, so its own enabling sees it held.
void ProximitySpawner::Place(GameObject& object, engine::Transform& at) {
    switch (kind_.hold) {
        case SpawnerKind::Hold::Seat:
            if (auto* seat = object.GetComponent<CarEnterExit>()) seat->ReservePoint(&at);
            break;
        case SpawnerKind::Hold::Stunt:
            if (auto* holder = object.GetComponent<myDStuntStats>()) holder->ReservePoint(&at);
            break;
        case SpawnerKind::Hold::Enemy: {
            auto* holder = object.GetComponent<myDEnemyStats>();
            if (holder) holder->ReservePoint(&at);
            // Child index 2 exists only with three or more children, hence the test before the
            // lookup.
            engine::Transform* zone = object.transform()->childCount() > 2 ? object.transform()->GetChild(2) : nullptr;
            auto* fight = zone ? zone->gameObject()->GetComponent<gameplay::EnemyEnabletoFight>() : nullptr;
            if (fight) {
                fight->myD = &object;
            } else {
                // The missing component is only reported; the object is still placed and shown
                // below.
                engine::Debug::LogError(fmt::format("{} has no EnemyEnabletoFight on its child 2", object.name));
            }
            break;
        }
    }
    // Set before Show, which activates the object and traces its position.
    object.transform()->SetPositionAndRotation(at.position(), at.rotation());
    Show(object);
}

// Out and counted, once: the pool marker lowers the counter when the object goes.
void ProximitySpawner::Show(GameObject& object) {
    object.SetActive(true);
    playerSpawnedCars.push_back(&object);
    if (int* counter = MPooler::CounterOf(kind_.pool)) ++*counter;
    if (auto* marker = object.GetComponent<MPooler>()) marker->MarkCounted();
    const engine::Vector3 at = object.transform()->position();
    engine::Trace::Emit(fmt::format("placed {} at ({:.1f}, {:.1f}, {:.1f})", object.name, at.x, at.y, at.z));
}

// Every listed object is looked at in every pass; the counter is left to the pool marker.
void ProximitySpawner::Despawn() {
    GameObject* hero = Hero();
    engine::Transform* pool = MPooler::PoolOf(kind_.pool);
    if (!hero || !pool) return;
    const engine::Vector3 at = hero->transform()->position();
    std::erase_if(playerSpawnedCars, [&](const engine::Ref<GameObject>& object) {
        // An object destroyed elsewhere is dropped from the list here, before its transform is
        // needed.
        if (!object) return true;
        // An object exactly at the radius stays; only one beyond it is taken back.
        if (engine::Vec::Distance(object->transform()->position(), at) <= radius) return false;
        object->transform()->SetParent(pool);
        object->SetActive(false);
        engine::Trace::Emit("taken back " + object->name);
        return true;
    });
}

void ProximitySpawner::TakeAllBack() {
    engine::Transform* pool = MPooler::PoolOf(kind_.pool);
    for (const engine::Ref<GameObject>& object : playerSpawnedCars) {
        if (!object) continue;
        // Seats give up their point here explicitly, before the object is switched off.
        if (auto* seat = object->GetComponent<CarEnterExit>()) seat->DeReservedPos();
        object->transform()->SetParent(pool);
        object->SetActive(false);
    }
    playerSpawnedCars.clear();
}

// Both arguments are ignored: whatever is asked for, everything on the list goes back.
void ProximitySpawner::RemoveNewSPawnCar(GameObject*, int) { TakeAllBack(); }

GameObject* ProximitySpawner::TakeFromPool(int carid) {
    engine::Transform* pool = MPooler::PoolOf(kind_.pool);
    // A null pool ends the loop at once. The first child whose seat has the id wins, and children
    // without a seat are passed over.
    for (int i = 0; pool && i < pool->childCount(); ++i) {
        GameObject* object = pool->GetChild(i)->gameObject();
        const auto* seat = object->GetComponent<CarEnterExit>();
        if (seat && seat->carID == carid) return object;
    }
    return nullptr;
}

// Placing nothing returns none, not the object taken last.
GameObject* ProximitySpawner::SpawnNewCar(engine::Transform* tt, int carid) {
    if (!kind_.generated || !tt) return nullptr;
    // Comes before the search, so a car with the wanted id that this spawner still has out is back
    // in the pool and can be found.
    TakeAllBack();
    const int* counter = MPooler::CounterOf(kind_.pool);
    if (!counter || *counter > kind_.limit) return nullptr;
    GameObject* object = TakeFromPool(carid);
    if (!object) return nullptr;
    object->transform()->SetParent(nullptr);
    p = object;
    engine::Debug::Log(object->name);
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance())
        ads->CustomEvent(fmt::format(fmt::runtime(kind_.generated), carid));
    object->transform()->SetPositionAndRotation(tt->position(), tt->rotation());
    // The placeholder's position and rotation have been copied by now, so it can go; destroying it
    // earlier would lose the pose.
    if (!kind_.keepsPlaceholder) engine::Destroy(tt->gameObject());
    Show(*object);
    return object;
}

}  // namespace world
