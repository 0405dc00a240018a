/*
 * Sends a character running to a random point on the navigation mesh and hands it back to the pool
 * on arrival. Start schedules NpcMove once, three seconds later; NpcMove enables the agent and
 * picks the target, and from then on Update watches the distance.
 */
#include "world/ai_driver_navigation.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/random.h"
#include "world/npc_driver_pooler.h"

namespace world {

ENGINE_COMPONENT(AIDriverNavigation);

namespace {

void Play(engine::GameObject& runner, const char* state) {
    if (auto* animator = runner.GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

void AIDriverNavigation::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    Invoke("NpcMove", 3.0f, [this] { NpcMove(); });
}

void AIDriverNavigation::NpcMove() {
    Play(*gameObject(), "StandUp");
    isNpcReached = true;
    // Enabled before the target is chosen, because a destination is set only on an agent that is
    // on the mesh.
    if (agent) agent->enabled = true;
    GenerateRandomTarget();
    Play(*gameObject(), "InjuredRun");
}

void AIDriverNavigation::GenerateRandomTarget() {
    const engine::Vector3 around = transform()->position() + engine::Random::onUnitSphere() * range;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(around, hit, range, engine::NavMesh::AllAreas)) return;
    targetPoint = hit.position;
    if (agent && agent->isOnNavMesh()) agent->SetDestination(targetPoint);
}

void AIDriverNavigation::Update() {
    if (!isNpcReached || !agent || !agent->enabled) return;
    // The remaining distance means little until the path is worked out, so a pending path is ruled
    // out first.
    if (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance) return;
    // Cleared at once, so one arrival returns the object a single time.
    isNpcReached = false;
    agent->enabled = false;
    engine::Debug::Log("AI has reached the target point!");
    if (NPCDriverPooler* pool = NPCDriverPooler::Instance()) pool->ReturnObject(gameObject());
}

}  // namespace world
