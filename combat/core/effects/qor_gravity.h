#pragma once
#include <memory>

#include "combat/core/qor_forward.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class NavMeshAgent;
}  // namespace engine

namespace QORToolkit {

class QOR_StateManager;

// Lets an object without a rigid body fall while it is in the air, following its state
// manager's gravity switches; removes itself once it has been on the ground for a while.
class QOR_Gravity : public engine::Behaviour {
public:
    bool gravityEnabled = true;
    float groundedRemoveTime = 1.5f;
    engine::Vector3 gravityVelocity{0.0f};
    float lastTimeGravityApplied = 0.0f;

    template <class F> void Fields(F& f) {
        f("gravityEnabled", gravityEnabled);
        f("groundedRemoveTime", groundedRemoveTime);
    }

    void EnableGravity() { gravityEnabled = true; }
    void DisableGravity() { gravityEnabled = false; }
    void IntegrateWithQOR();
    void ApplyGravity();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Remove();

    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::NavMeshAgent> navAgent;
    EntityPtr meEntity;
    engine::Ref<QOR_StateManager> QOREventsSM;
    bool removed = false;
};

}  // namespace QORToolkit
