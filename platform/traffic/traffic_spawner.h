#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "platform/traffic/traffic_route.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace platform {

class TrafficAI;

// Keeps `amount` traffic cars on its routes around the player. Every `checkInterval`
// seconds it takes back the cars farther than `despawnDistance` and, while fewer than
// `amount` drive, puts one on a free route point within `spawnDistance`: a switched-off car
// of its container first, else a new copy of its templates in turn. Lowering the amount
// takes back the extra cars that the main camera does not show.
class TrafficSpawner : public engine::Behaviour {
public:
    int amount = 25;
    std::vector<engine::Ref<engine::GameObject>> carTemplates;
    std::vector<engine::Ref<TrafficRoute>> routes;
    engine::Ref<engine::Transform> container;  // parent of its cars; this object when not set
    engine::Ref<engine::Transform> player;     // around which it fills; the world origin when not set
    float spawnDistance = 150.0f;
    float despawnDistance = 200.0f;
    float freeRadius = 10.0f;  // no car this close to a point it fills
    float spawnHeight = 0.5f;
    float checkInterval = 1.0f;

    template <class F> void Fields(F& f) {
        f("amount", amount);
        f("carTemplates", carTemplates);
        f("routes", routes);
        f("container", container);
        f("player", player);
        f("spawnDistance", spawnDistance);
        f("despawnDistance", despawnDistance);
        f("freeRadius", freeRadius);
        f("spawnHeight", spawnHeight);
        f("checkInterval", checkInterval);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }

    void Start() override;

    // One pass of taking back and filling; the repeating check calls it.
    void Refresh();
    int drivingCount() const;

    const char* InvalidReason() const;

private:
    engine::Transform& Container() const;
    engine::Vector3 Centre() const;
    void TakeBack();
    bool SpawnOne();
    engine::GameObject* FreeCar();
    bool PointIsFree(const engine::Vector3& point) const;

    int nextRoute_ = 0;
    int nextTemplate_ = 0;
};

}  // namespace platform
