#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "engine/schedule/routine.h"
#include "gameplay/vehicle_spawner_view.h"
#include "world/m_pooler.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace world {

// What sets one spawner of the family apart (one row each).
struct SpawnerKind {
    enum class Hold { Seat, Stunt, Enemy };  // what reserves the spawn point

    PoolName pool;
    int limit;  // no more placing once the counter is above this
    float scanEvery;
    float despawnEvery;
    Hold hold;
    const char* generated;  // the on-demand event, with "{}" for the vehicle id; null: no on-demand
    bool keepsPlaceholder;
};

// Places objects of one of the hub's pools on free spawn points around the hero and takes them
// back when he is more than `radius` away. A spawn point is a sphere on the layers of
// `ignoreMask`; a placed object holds its point by switching that sphere off. Car, bike and
// helicopter spawners also place one vehicle on demand, for the cheat dialer and missions.
class ProximitySpawner : public engine::Behaviour, public gameplay::VehicleSpawnerView {
public:
    static constexpr int kPerScan = 5;

    float radius = 60.0f;
    engine::LayerMask ignoreMask;
    std::vector<engine::Ref<engine::GameObject>> playerSpawnedCars;  // placed and not yet taken back
    std::vector<engine::Ref<engine::GameObject>> policeSpawnedCars;  // kept for scenes; no police are placed
    engine::Ref<engine::GameObject> p;                               // the last object taken out of the pool
    float t = 0.0f;                                                  // points handled by the last scan
    std::vector<engine::Collider*> positions;                        // the scan's points, during a scan only

    template <class F> void Fields(F& f) {
        f("radius", radius);
        f("ignoreMask", ignoreMask);
    }

    void Start() override;

    // A pooled vehicle of kind `carid` at `tt`, after every listed one is taken back; null
    // when none of that kind waits (or this spawner places nothing on demand).
    engine::GameObject* SpawnNewCar(engine::Transform* tt, int carid) override;
    // Takes every listed object back; the arguments are not used.
    void RemoveNewSPawnCar(engine::GameObject* gm, int index) override;

    // One scan and one despawn pass, as the routines run them.
    void Scan();
    void Despawn();

protected:
    explicit ProximitySpawner(const SpawnerKind& kind) : kind_(kind) {}

private:
    engine::Routine Every(float period, void (ProximitySpawner::*pass)());
    bool Full() const;
    void Place(engine::GameObject& object, engine::Transform& at);
    void Show(engine::GameObject& object);
    void TakeAllBack();
    engine::GameObject* TakeFromPool(int carid);

    const SpawnerKind& kind_;
};

}  // namespace world
