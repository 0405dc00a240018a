#include "world/m_traffic_driver.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/gameplay_script_handler.h"

namespace world {

ENGINE_COMPONENT(MTrafficDriver);

namespace {

constexpr float kWalkAway = 20.0f;
constexpr float kWalkSpeed = 1.5f;

void Trigger(engine::GameObject& driver, const char* name) {
    if (auto* animator = driver.GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

}  // namespace

void MTrafficDriver::OnEnable() {
    transform()->SetParent(nullptr);
    Trigger(*gameObject(), "Exit");
    StartCoroutine(ActivateMe());
}

engine::Routine MTrafficDriver::ActivateMe() {
    co_await engine::WaitForSeconds{1.0f};
    for (const auto& collider : colliders)
        if (collider) collider->enabled = true;
    if (agent) agent->enabled = true;
    co_await engine::WaitForSeconds{2.0f};
    // One body per walk: a driver still holding one does not get a second.
    if (!rigid) {
        if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->enabled = true;
        rigid = gameObject()->AddComponent<engine::Rigidbody>();
        // For contacts only: the agent walks him, and a falling body would pull him off the
        // mesh's height every step and stall the walk.
        rigid->SetIsKinematic(true);
    }
    // Off the walkable streets, or with no mesh point to his left, he stays where he climbed
    // out rather than walking to the world's origin.
    const bool found = WalkTarget(kWalkAway, dest);
    if (found && agent && agent->isOnNavMesh()) {
        agent->speed = kWalkSpeed;
        agent->SetDestination(dest);
    }
    Invoke("DisableMe", 6.0f, [this] { DisableMe(); });
}

// The walk target: the mesh point nearest the spot `radius` to the driver's left.
engine::Vector3 MTrafficDriver::RandomNavmeshLocation(float radius) const {
    engine::Vector3 target(0.0f);
    WalkTarget(radius, target);
    return target;
}

bool MTrafficDriver::WalkTarget(float radius, engine::Vector3& target) const {
    const engine::Vector3 left = transform()->position() - transform()->right() * radius;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(left, hit, radius, 1)) return false;
    target = hit.position;
    return true;
}

void MTrafficDriver::DisableMe() {
    SetBodyParts(false);
    if (rigid) engine::Destroy(rigid);
    rigid = nullptr;
    Trigger(*gameObject(), "Driver");
    gameObject()->SetActive(false);
    enabled = false;
    gameplay::GameplayScript_Handler* hub = gameplay::GameplayScript_Handler::instance.get();
    if (hub && hub->trafficDriverPool) transform()->SetParent(hub->trafficDriverPool.get());
}

void MTrafficDriver::SetBodyParts(bool on) {
    for (const auto& collider : colliders)
        if (collider) collider->enabled = on;
    if (agent) agent->enabled = on;
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->enabled = on;
}

}  // namespace world
