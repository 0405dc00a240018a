/*
 * Checks a caller's arguments and the agent's state, then hands the work to the crowd the agent
 * walks in. NavigationWorld takes agents in and out as they are enabled and disabled, and calls
 * that need a placed agent ask it to place this one first. The code here only reads `crowd_`; the
 * simple getters give a neutral value while it is null.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/navigation/detail/navigation_world.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

ENGINE_COMPONENT(NavMeshAgent);

using navigation_detail::NavigationWorld;

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Runs only when the fields are read by a FieldReader, so values set later from code are not
// checked. The isfinite tests are needed because NaN compares false with zero and would pass.
void NavMeshAgent::Validate(const FieldReader& f) const {
    const auto positive = [&](const char* field, float value) {
        if (!std::isfinite(value) || value <= 0.0f) f.Fail(field, "must be a finite number greater than zero");
    };
    const auto notNegative = [&](const char* field, float value) {
        if (!std::isfinite(value) || value < 0.0f) f.Fail(field, "must be a finite number of zero or more");
    };
    positive("radius", radius);
    positive("height", height);
    notNegative("speed", speed);
    notNegative("angularSpeed", angularSpeed);
    notNegative("acceleration", acceleration);
    notNegative("stoppingDistance", stoppingDistance);
}

// The engine or its navigation module may be gone before the agent, so both are looked up without
// assuming they exist.
NavMeshAgent::~NavMeshAgent() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    if (auto* world = engine->FindModule<NavigationWorld>()) world->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() { NavigationWorld::Current().AddAgent(*this); }

void NavMeshAgent::OnDisable() { NavigationWorld::Current().RemoveAgent(*this); }

// The order of the tests matters: Place can join the agent to a mesh, and only after it succeeds
// is `crowd_` used. The cast is there because joining changes the agent.
bool NavMeshAgent::Placed(const char* call) const {
    auto& self = const_cast<NavMeshAgent&>(*this);
    if (isActiveAndEnabled() && NavigationWorld::Current().Place(self) && crowd_->OnMesh(*this)) return true;
    Debug::LogError(fmt::format("NavMeshAgent.{} on '{}': the agent is not enabled and placed on a navigation mesh",
                                call, gameObject()->name));
    return false;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    auto& self = const_cast<NavMeshAgent&>(*this);
    return NavigationWorld::Current().Place(self) && crowd_->OnMesh(*this);
}

// The flag is kept even without a crowd. Clearing it touches neither the destination nor the
// crowd.
void NavMeshAgent::SetIsStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped && crowd_) crowd_->Halt(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Finite(target)) {
        Debug::LogError(fmt::format("NavMeshAgent.SetDestination on '{}': the destination is not finite; refused",
                                    gameObject()->name));
        return false;
    }
    if (!Placed("SetDestination")) return false;
    Vector3 snapped;
    // `destination_` changes only once the request is accepted, so a refused call leaves the
    // earlier one readable.
    if (!crowd_->RequestTarget(*this, target, snapped)) return false;
    destination_ = snapped;
    hasDestination_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (!Placed("ResetPath")) return;
    hasDestination_ = false;
    crowd_->ResetTarget(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!Finite(position)) {
        Debug::LogError(
            fmt::format("NavMeshAgent.Warp on '{}': the position is not finite; refused", gameObject()->name));
        return false;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogError(fmt::format("NavMeshAgent.Warp on '{}': the agent is not enabled", gameObject()->name));
        return false;
    }
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, kDestinationSnapDistance, NavMesh::AllAreas)) return false;
    // Everything that can refuse the warp comes before this line, so a refused agent keeps its
    // place and path. It leaves the crowd before its transform moves, and Place then joins it from
    // the new position.
    if (crowd_) crowd_->Remove(*this);
    hasDestination_ = false;
    transform()->SetPosition(hit.position);
    return NavigationWorld::Current().Place(*this);
}

float NavMeshAgent::remainingDistance() const {
    if (!Placed("remainingDistance")) return Mathf::Infinity;
    return hasDestination_ ? crowd_->Remaining(*this) : 0.0f;
}

// Unlike remainingDistance, this and the two getters below neither place the agent nor log an
// error.
bool NavMeshAgent::hasPath() const { return crowd_ && hasDestination_ && crowd_->HasPath(*this); }

bool NavMeshAgent::pathPending() const { return crowd_ && hasDestination_ && crowd_->Pending(*this); }

Vector3 NavMeshAgent::velocity() const { return crowd_ ? crowd_->Velocity(*this) : Vector3(0.0f); }

}  // namespace engine
