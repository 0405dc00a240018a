/*
 * Moves a falling object by hand: while its entity reports being in the air, Update adds gravity
 * to a velocity and that velocity to the position. Events of the state manager, subscribed to in
 * OnEnable, only flip gravityEnabled. Time since the last airborne frame decides when Remove ends
 * it all.
 */
#include "combat/core/effects/qor_gravity.h"

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

void QOR_Gravity::OnEnable() {
    meTransform = transform();
    navAgent = GetComponent<engine::NavMeshAgent>();
    meEntity = QOR_Utilities::GetStaticQOREntity(gameObject());
    gravityVelocity = engine::Vector3(0.0f);
    lastTimeGravityApplied = engine::Time::time;
    IntegrateWithQOR();
}

void QOR_Gravity::IntegrateWithQOR() {
    QOREventsSM = gameObject()->GetComponentInChildren<QOR_StateManager>();
    if (!QOREventsSM) return;
    QOREventsSM->onEnableGravity.Subscribe([this] { EnableGravity(); }, this);
    QOREventsSM->onDisableGravity.Subscribe([this] { DisableGravity(); }, this);
}

void QOR_Gravity::Update() { ApplyGravity(); }

void QOR_Gravity::ApplyGravity() {
    if (removed) return;
    // Without an entity the object counts as grounded, so the component goes after
    // groundedRemoveTime.
    if (meEntity && meEntity->isInTheAir()) {
        if (gravityEnabled) {
            const float dt = engine::Time::deltaTime;
            gravityVelocity += engine::Physics::gravity() * dt;
            meTransform->SetPosition(meTransform->position() + gravityVelocity * dt);
        }
        // Stamped even with gravity switched off, so an object held in the air keeps this
        // component.
        lastTimeGravityApplied = engine::Time::time;
    }
    if (engine::Time::time - lastTimeGravityApplied > groundedRemoveTime) Remove();
}

void QOR_Gravity::OnDisable() { Remove(); }

void QOR_Gravity::Remove() {
    // Reached from both ApplyGravity and OnDisable; the flag lets the clean-up run once.
    if (removed) return;
    removed = true;
    if (navAgent && !navAgent->enabled) navAgent->enabled = true;
    if (QOREventsSM) {
        QOREventsSM->onEnableGravity.UnsubscribeOwner(this);
        QOREventsSM->onDisableGravity.UnsubscribeOwner(this);
    }
    engine::Destroy(this);
}

ENGINE_COMPONENT(QOR_Gravity);

}  // namespace QORToolkit
