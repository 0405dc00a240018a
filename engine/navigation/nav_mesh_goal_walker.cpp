/*
 * Sends an agent to a goal and logs the walk. Start passes the goal to the agent beside it and, if
 * a way is found, schedules Report; Update then compares the remaining distance with the agent's
 * stopping distance, and on arrival ends the reports and sets a flag that keeps it from announcing
 * twice. The goal's position is read only in Start, so moving it later does not redirect the
 * agent.
 */
#include "engine/navigation/nav_mesh_goal_walker.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/trace.h"

namespace engine {

ENGINE_COMPONENT(NavMeshGoalWalker);

namespace {

std::string Where(const Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

}  // namespace

void NavMeshGoalWalker::Validate(const FieldReader& f) const {
    if (!std::isfinite(traceInterval) || traceInterval <= 0.0f)
        f.Fail("traceInterval", "must be a finite number greater than zero");
}

void NavMeshGoalWalker::Start() {
    agent_ = GetComponent<NavMeshAgent>();
    const std::string& who = gameObject()->name;
    if (!agent_ || !goal) {
        Debug::LogError(fmt::format("NavMeshGoalWalker on '{}' needs a NavMeshAgent beside it and a goal", who));
        return;
    }
    if (!agent_->SetDestination(goal->position())) {
        Trace::Emit(fmt::format("nav {} finds no way to {}", who, Where(goal->position())));
        return;
    }
    Trace::Emit(fmt::format("nav {} heads to {}", who, Where(agent_->destination())));
    InvokeRepeating("Report", traceInterval, traceInterval, [this] { Report(); });
}

void NavMeshGoalWalker::Update() {
    // Without an agent or a path there is no distance to judge, so nothing counts as arrival yet.
    if (arrived_ || !agent_ || !agent_->hasPath()) return;
    if (agent_->remainingDistance() > agent_->stoppingDistance) return;
    arrived_ = true;
    // The name must match the one given to InvokeRepeating in Start, or reports would go on after
    // arrival.
    CancelInvoke("Report");
    Trace::Emit(fmt::format("nav {} arrived at {}", gameObject()->name, Where(transform()->position())));
}

void NavMeshGoalWalker::Report() {
    if (!agent_ || !agent_->isOnNavMesh()) return;
    Trace::Emit(fmt::format("nav {} at {}, {:.2f} to go", gameObject()->name, Where(transform()->position()),
                            agent_->remainingDistance()));
}

}  // namespace engine
