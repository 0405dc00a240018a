#pragma once
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class CharacterController;
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace QORToolkit {

class QOR_Gravity;
class QOR_IEntity;
class QOR_MovementController;

// Holds an entity in place while enabled, whatever moves it: no horizontal motion or spin of its
// body (it can still fall), its navigation agent halted, its character controller off and the
// toolkit's AI navigation blocked; disabling undoes it all. An entity on the built-in mover keeps
// its character controller: the mover is stopped through its own events.
class QOR_DisableMovementComponents : public engine::Behaviour {
public:
    bool removeComponentOnDisable = true;
    bool haltRigidbody = true;
    bool haltNavAgent = true;
    bool disableCharacterController = true;
    bool blockQORAINavigation = true;

    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::Collider> meCollider;
    engine::Ref<engine::Rigidbody> meRigidbody;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::CharacterController> charController;
    std::shared_ptr<QOR_IEntity> qorEntity;
    // The gravity this disabler added; it stays on the object after release.
    engine::Ref<QOR_Gravity> qorGravity;
    engine::Ref<QOR_MovementController> qorMovementController;

    template <class F> void Fields(F& f) {
        f("removeComponentOnDisable", removeComponentOnDisable);
        f("haltRigidbody", haltRigidbody);
        f("haltNavAgent", haltNavAgent);
        f("disableCharacterController", disableCharacterController);
        f("blockQORAINavigation", blockQORAINavigation);
    }

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void CacheComponents();
    void ToggleCharacterController(bool Enabled);
    void BlockAINavigation(bool Blocked);
    bool EntityInAir() const;
};

}  // namespace QORToolkit
