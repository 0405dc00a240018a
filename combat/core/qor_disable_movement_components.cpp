/*
 * Stops an entity by working on each thing that could move it. Enabling looks up the components,
 * then turns the character controller off and blocks AI navigation once; the body and the agent
 * are held again at every Update and FixedUpdate, as other code may set them moving. OnDisable
 * gives control back, with the agent returning at once only on the ground. Components that were
 * not found are skipped.
 */
#include "combat/core/qor_disable_movement_components.h"

#include "combat/core/effects/qor_gravity.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_movement_controller.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace QORToolkit {

namespace {

// An agent-held entity counts as grounded this close to the ground.
constexpr float kAgentGroundDistance = 0.3f;

}  // namespace

void QOR_DisableMovementComponents::CacheComponents() {
    engine::GameObject* object = gameObject();
    meTransform = transform();
    meCollider = object->GetComponentInChildren<engine::Collider>(true);
    meRigidbody = object->GetComponent<engine::Rigidbody>();
    navAgent = object->GetComponent<engine::NavMeshAgent>();
    charController = object->GetComponent<engine::CharacterController>();
    qorEntity = QOR_Utilities::GetStaticQOREntity(object);
    qorMovementController = object->GetComponentInChildren<QOR_MovementController>(true);
}

void QOR_DisableMovementComponents::OnEnable() {
    // Must come first: the calls below act through the references it fills.
    CacheComponents();
    ToggleCharacterController(false);
    BlockAINavigation(true);
}

void QOR_DisableMovementComponents::Update() {
    engine::Rigidbody* body = meRigidbody.get();
    if (!haltRigidbody || !body) return;
    const engine::Vector3 velocity = body->velocity();
    // The vertical part is kept so that the body still falls: (3, -2, 1) becomes (0, -2, 0).
    body->SetVelocity({0.0f, velocity.y, 0.0f});
    const engine::Vector3 spin = body->angularVelocity();
    body->SetAngularVelocity({0.0f, spin.y, 0.0f});
}

// The agent would hold a lifted entity in the air; it comes back only on the ground, and an
// entity without a body of its own is given gravity so that it falls.
void QOR_DisableMovementComponents::FixedUpdate() {
    engine::NavMeshAgent* agent = navAgent.get();
    if (!haltNavAgent || !agent) return;
    // Decided afresh at each step: 0.2 above the ground the agent is on, at 0.5 it is off.
    agent->enabled = QOR_Utilities::EntityDistanceFromGround(transform()) <= kAgentGroundDistance;
    // Repeated at each step, since the line above may just have switched the agent back on.
    if (agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    engine::GameObject* object = gameObject();
    // A rigid body falls by itself, and a QOR_Gravity already present must not be doubled.
    if (object->GetComponent<engine::Rigidbody>() || object->GetComponent<QOR_Gravity>()) return;
    qorGravity = object->AddComponent<QOR_Gravity>();
}

void QOR_DisableMovementComponents::OnDisable() {
    ToggleCharacterController(true);
    BlockAINavigation(false);
    // In the air the agent stays off; a QOR_Gravity on the object switches it on when it removes
    // itself.
    if (engine::NavMeshAgent* agent = navAgent.get(); agent && !EntityInAir()) agent->enabled = true;
    if (removeComponentOnDisable) engine::Destroy(this);
}

void QOR_DisableMovementComponents::BlockAINavigation(bool Blocked) {
    if (blockQORAINavigation && qorEntity) qorEntity->BlockAINavigation(Blocked);
}

bool QOR_DisableMovementComponents::EntityInAir() const {
    const engine::NavMeshAgent* agent = navAgent.get();
    return (qorEntity && qorEntity->isInTheAir()) || (agent && !agent->isOnNavMesh());
}

void QOR_DisableMovementComponents::ToggleCharacterController(bool Enabled) {
    engine::CharacterController* controller = charController.get();
    // The same conditions guard both directions, so a controller left alone on enabling is not
    // switched on at release.
    if (!disableCharacterController || !controller || qorMovementController) return;
    controller->enabled = Enabled;
}

ENGINE_COMPONENT(QOR_DisableMovementComponents);

}  // namespace QORToolkit
