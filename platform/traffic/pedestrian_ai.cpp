/*
 * Steers a pedestrian along a route by handing its controller one point at a time. `Join` settles
 * the route and the starting point, and `Update` then moves `waypointIndex` on whenever the walker
 * arrives or has stopped. `WalkOn` sends the walker to whatever `waypointIndex` names, so the
 * index must be valid before it is called.
 */
#include "platform/traffic/pedestrian_ai.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/trace.h"
#include "platform/traffic/pedestrian_controller.h"
#include "platform/traffic/traffic_system.h"

namespace platform {

ENGINE_COMPONENT(PedestrianAI);

void PedestrianAI::Awake() {
    id_ = TrafficSystem::Current().NextId();
    controller_ = GetComponent<PedestrianController>();
    if (!controller_)
        engine::Debug::LogError(fmt::format("PedestrianAI on '{}' has no PedestrianController", gameObject()->name));
}

void PedestrianAI::Start() { Join(); }

void PedestrianAI::Join() {
    const engine::Vector3 at = transform()->position();
    // A route that is already set is kept, even if another is nearer; the search runs only when
    // there is none.
    if (!route) {
        float best = std::numeric_limits<float>::infinity();
        for (TrafficRoute* candidate : engine::FindObjectsOfType<TrafficRoute>()) {
            if (!candidate->usable() || !candidate->forPedestrians) continue;
            const float d = glm::distance(at, candidate->PositionAt(candidate->Nearest(at)));
            if (d < best) {
                best = d;
                route = candidate;
            }
        }
    }
    if (!route || !route->usable()) {
        engine::Debug::LogError(fmt::format("PedestrianAI on '{}' found no route to walk", gameObject()->name));
        return;
    }
    // An index from the scene is kept when it is in range; -1 or a stale one becomes the nearest
    // point.
    if (waypointIndex < 0 || waypointIndex >= route->count()) waypointIndex = route->Nearest(at);
    WalkOn();
}

void PedestrianAI::Disable(bool disableObject, bool immediate) {
    inTraffic_ = false;
    if (PedestrianController* walker = controller_.get()) walker->Stop();
    engine::Trace::Emit(fmt::format("pedestrian {} leaves the traffic", id_));
    if (!disableObject) return;
    if (immediate) {
        gameObject()->SetActive(false);
        return;
    }
    // `Update` finishes the job once the position is out of sight.
    hidePending_ = true;
}

void PedestrianAI::ReturnToTraffic() {
    inTraffic_ = true;
    hidePending_ = false;
    // Forgetting the old point makes `Join` pick the one nearest to where the pedestrian stands
    // now.
    waypointIndex = -1;
    Join();
}

void PedestrianAI::Update() {
    if (hidePending_ && !TrafficSystem::Seen(transform()->position())) {
        hidePending_ = false;
        gameObject()->SetActive(false);
        return;
    }
    PedestrianController* walker = controller_.get();
    if (!inTraffic_ || !walker || !walker->enabled || !route || !route->usable()) return;
    // A walker that is not walking passes this test wherever it stands, so a point it could not
    // set out for is given up on the next update instead of holding it forever.
    if (walker->walking() && glm::distance(transform()->position(), route->PositionAt(waypointIndex)) > reachRadius)
        return;
    waypointIndex = NextPoint();
    WalkOn();
}

int PedestrianAI::NextPoint() {
    int next = direction_ > 0 ? route->Next(waypointIndex) : route->Previous(waypointIndex);
    if (next >= 0) return next;
    // On an open route of three points, going forward from 2 finds no next one, so the direction
    // flips and the answer is 1. If neither way leads on, it stays at its point.
    direction_ = -direction_;
    next = direction_ > 0 ? route->Next(waypointIndex) : route->Previous(waypointIndex);
    return next >= 0 ? next : waypointIndex;
}

void PedestrianAI::WalkOn() {
    PedestrianController* walker = controller_.get();
    if (!walker || walker->WalkTo(route->PositionAt(waypointIndex))) return;
    // One flag serves the whole component, so a second bad point is not logged either.
    if (warned_) return;
    warned_ = true;
    engine::Debug::LogWarning(fmt::format("PedestrianAI on '{}': route point {} of '{}' is off the navigation mesh",
                                          gameObject()->name, waypointIndex, route->gameObject()->name));
}

}  // namespace platform
