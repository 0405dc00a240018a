/*
 * Runs NavMeshAgent objects through a Detour crowd and copies the results to their transforms. Add
 * puts an agent on the mesh and ties it to a crowd slot; members_ is indexed by that slot, and the
 * agent holds the matching crowd pointer and slot number until Remove clears both sides. Each
 * Update pushes the agents' current settings into the crowd, steps it, then writes positions and
 * headings back. The target, path and velocity methods index the crowd with the agent's slot, so
 * they need an agent that has been added.
 */
#include "engine/navigation/detail/agent_crowd.h"

#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/navigation/detail/mesh_points.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine::navigation_detail {

namespace {

// Bounds the stack buffer in Remaining; findStraightPath writes no more points than this.
constexpr int kMaxStraightPath = 256;
// Below this the agent is taken as standing still and does not turn.
constexpr float kTurnSpeed = 0.1f;

// Turns negative, NaN and infinite settings into 0 before they reach the crowd.
float Sane(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// These states mean the path search is still under way, so there is neither a path nor a failure
// yet.
bool Requesting(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void AgentCrowd::CrowdFree::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

// members_ gets its full size here, one entry per possible slot, so a slot number from the crowd
// can index it directly.
AgentCrowd::AgentCrowd(dtNavMesh& mesh, dtNavMeshQuery& query, float surfaceRadius)
    : crowd_(dtAllocCrowd()), query_(query), members_(kCapacity, nullptr) {
    crowd_->init(kCapacity, surfaceRadius * 2.0f, &mesh);
    // The crowd hands out its parameters read-only, so they are copied, changed and set again. Set
    // 0 is the one ApplySettings selects for every agent.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

// Agents may outlive the crowd, so their pointers to it are cleared first.
AgentCrowd::~AgentCrowd() { RemoveAll(); }

bool AgentCrowd::Nearest(const Vector3& position, const Vector3& halfExtents, Vector3& found) const {
    return MeshPoints::Nearest(query_, *crowd_->getFilter(0), position, halfExtents, found) != 0;
}

// Fails, leaving the agent unattached, if no mesh lies within reach or the crowd is full. A radius
// of 0.5 and a height of 2 search 1 unit sideways and 2 units up and down.
bool AgentCrowd::Add(NavMeshAgent& agent, const Vector3& position) {
    Vector3 onMesh;
    const Vector3 reach(agent.radius * 2.0f, agent.height, agent.radius * 2.0f);
    if (!Nearest(position, reach, onMesh)) return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    const int slot = crowd_->addAgent(&onMesh.x, &params);
    if (slot < 0) return false;
    members_[static_cast<std::size_t>(slot)] = &agent;
    agent.crowd_ = this;
    agent.slot_ = slot;
    agent.written_ = agent.transform()->position();
    // Needs slot_ to be set already, and fills in the speed, acceleration and avoidance values
    // that were left at zero above.
    ApplySettings(agent);
    return true;
}

void AgentCrowd::Remove(NavMeshAgent& agent) {
    // Makes a second call, or a call for an agent of another crowd, do nothing.
    if (agent.crowd_ != this) return;
    crowd_->removeAgent(agent.slot_);
    members_[static_cast<std::size_t>(agent.slot_)] = nullptr;
    agent.crowd_ = nullptr;
    agent.slot_ = -1;
}

void AgentCrowd::RemoveAll() {
    // Remove only nulls entries and never resizes members_, so the loop stays valid.
    for (NavMeshAgent* agent : members_)
        if (agent) Remove(*agent);
}

bool AgentCrowd::RequestTarget(NavMeshAgent& agent, const Vector3& target, Vector3& snapped) {
    const float reach = NavMeshAgent::kDestinationSnapDistance;
    const dtPolyRef ref = MeshPoints::Nearest(query_, *crowd_->getFilter(0), target, Vector3(reach), snapped);
    // The search covers a box whose corners lie about 1.73 times reach away, so the true distance
    // is checked as well.
    if (!ref || glm::distance(snapped, target) > reach) return false;
    return crowd_->requestMoveTarget(agent.slot_, ref, &snapped.x);
}

void AgentCrowd::ResetTarget(NavMeshAgent& agent) { crowd_->resetMoveTarget(agent.slot_); }

// Clears the actual, avoidance-adjusted and desired velocities together, so the agent stops at
// once instead of slowing down at its acceleration limit. The target is kept.
void AgentCrowd::Halt(NavMeshAgent& agent) {
    dtCrowdAgent* moving = crowd_->getEditableAgent(agent.slot_);
    dtVset(moving->vel, 0.0f, 0.0f, 0.0f);
    dtVset(moving->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(moving->dvel, 0.0f, 0.0f, 0.0f);
}

bool AgentCrowd::OnMesh(const NavMeshAgent& agent) const {
    return crowd_->getAgent(agent.slot_)->state != DT_CROWDAGENT_STATE_INVALID;
}

bool AgentCrowd::Pending(const NavMeshAgent& agent) const {
    return Requesting(crowd_->getAgent(agent.slot_)->targetState);
}

bool AgentCrowd::HasPath(const NavMeshAgent& agent) const {
    return crowd_->getAgent(agent.slot_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

// Adds up the way through the few corners the crowd keeps ahead of the agent: 3 units to the first
// and 4 more to the second give 7. complete tells whether the last one is the end of the path; if
// not, the sum is only a lower part of the distance. With no corners it is the straight distance
// to the target.
float AgentCrowd::CornerDistance(const NavMeshAgent& agent, bool& complete) const {
    const dtCrowdAgent* walker = crowd_->getAgent(agent.slot_);
    const float* from = walker->npos;
    float total = 0.0f;
    for (int i = 0; i < walker->ncorners; ++i) {
        const float* corner = &walker->cornerVerts[i * 3];
        total += dtVdist(from, corner);
        from = corner;
    }
    complete = walker->ncorners == 0 || (walker->cornerFlags[walker->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (walker->ncorners == 0) total = dtVdist(walker->npos, walker->corridor.getTarget());
    return total;
}

// Infinity while the path is being searched, 0 without a path. The full path is worked out only
// when the nearby corners stop short of its end.
float AgentCrowd::Remaining(const NavMeshAgent& agent) const {
    if (Pending(agent)) return Mathf::Infinity;
    if (!HasPath(agent)) return 0.0f;
    bool complete = false;
    const float nearby = CornerDistance(agent, complete);
    if (complete) return nearby;
    const dtCrowdAgent* walker = crowd_->getAgent(agent.slot_);
    float corners[kMaxStraightPath * 3];
    int count = 0;
    query_.findStraightPath(walker->npos, walker->corridor.getTarget(), walker->corridor.getPath(),
                            walker->corridor.getPathCount(), corners, nullptr, nullptr, &count, kMaxStraightPath);
    float total = 0.0f;
    for (int i = 1; i < count; ++i) total += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
    // The first point may differ slightly from the agent's position, so that gap is added. If no
    // points were found, the nearby distance stands in.
    return count > 0 ? dtVdist(walker->npos, corners) + total : nearby;
}

Vector3 AgentCrowd::Velocity(const NavMeshAgent& agent) const {
    const float* v = crowd_->getAgent(agent.slot_)->vel;
    return Vector3(v[0], v[1], v[2]);
}

void AgentCrowd::ApplySettings(NavMeshAgent& agent) {
    bool complete = false;
    // CornerDistance sets complete, so complete must be tested after the call. Without that test,
    // a short stretch of a longer path could pass for arrival.
    const bool arrived = HasPath(agent) && agent.stoppingDistance > 0.0f &&
                         CornerDistance(agent, complete) <= agent.stoppingDistance && complete;
    const float radius = Sane(agent.radius);
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = Sane(agent.height);
    params.maxAcceleration = Sane(agent.acceleration);
    // Arriving only removes the speed, so the agent brakes within its acceleration; a stopped
    // agent is also halted below.
    params.maxSpeed = agent.isStopped() || arrived ? 0.0f : Sane(agent.speed);
    // A radius of 0.5 looks for neighbours within 6 units, and the next line optimizes the path
    // over 15.
    params.collisionQueryRange = agent.avoidance ? radius * 12.0f : 0.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (agent.avoidance) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.separationWeight = 2.0f;
    params.queryFilterType = 0;
    crowd_->updateAgentParameters(agent.slot_, &params);
    if (agent.isStopped()) Halt(agent);
}

void AgentCrowd::WriteBack(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* walker = crowd_->getAgent(agent.slot_);
    Transform& transform = *agent.transform();
    transform.SetPosition(Vector3(walker->npos[0], walker->npos[1], walker->npos[2]));
    // Read back from the transform, so that written_ holds the position exactly as the transform
    // reports it.
    agent.written_ = transform.position();
    // Height is dropped so that slopes do not tilt the agent. The speed test below also keeps a
    // zero vector away from normalize.
    const Vector3 heading(walker->vel[0], 0.0f, walker->vel[2]);
    if (!agent.updateRotation || glm::length(heading) < kTurnSpeed) return;
    const Quaternion facing = Quat::LookRotation(glm::normalize(heading));
    // The turn is limited per step: 120 degrees per second over 0.02 seconds allows 2.4 degrees.
    transform.SetRotation(Quat::RotateTowards(transform.rotation(), facing, Sane(agent.angularSpeed) * dt));
}

// Settings go in before the step so that changes act in the same frame. They are applied even when
// dt is 0, so a stop requested while paused takes hold, but nothing moves.
void AgentCrowd::Update(float dt) {
    for (NavMeshAgent* agent : members_)
        if (agent) ApplySettings(*agent);
    if (dt <= 0.0f) return;
    crowd_->update(dt, nullptr);
    // Runs after the whole crowd has stepped, because agents steer around one another and the step
    // settles their positions together.
    for (NavMeshAgent* agent : members_)
        if (agent) WriteBack(*agent, dt);
}

}  // namespace engine::navigation_detail
