#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace world {

// The driver of a traffic car. Enabled when the hero takes the car: he climbs out, walks a
// few metres away on the navigation mesh and, 6 s later, goes back to the hub's driver pool
// for the next traffic car.
class MTrafficDriver : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Vector3 dest{0.0f};
    engine::Ref<engine::Rigidbody> rigid;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool isMaleGender = true;

    template <class F> void Fields(F& f) {
        f("agent", agent);
        f("dest", dest);
        f("colliders", colliders);
        f("isMaleGender", isMaleGender);
    }

    void OnEnable() override;

    engine::Routine ActivateMe();
    engine::Vector3 RandomNavmeshLocation(float radius) const;
    void DisableMe();

private:
    void SetBodyParts(bool on);
    bool WalkTarget(float radius, engine::Vector3& target) const;
};

}  // namespace world
