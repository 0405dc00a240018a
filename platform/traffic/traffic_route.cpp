/*
 * Turns the listed waypoints into a measured path that is queried by point index. Awake has to run
 * first: it gathers the waypoints that still exist and stores the distance of each from the start.
 * Indexes count the gathered points, so a dropped waypoint shifts those after it.
 */
#include "platform/traffic/traffic_route.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "platform/traffic/traffic_waypoint.h"

namespace platform {

ENGINE_COMPONENT(TrafficRoute);

const char* TrafficRoute::InvalidReason() const {
    if (waypoints.size() < 2) return "a route needs at least two waypoints";
    if (!std::isfinite(speedLimit) || speedLimit <= 0.0f) return "speedLimit must be finite and above zero";
    return nullptr;
}

void TrafficRoute::Awake() {
    for (const auto& point : waypoints)
        if (point) points_.push_back(point);
    if (!usable()) {
        engine::Debug::LogError(
            fmt::format("TrafficRoute '{}' has fewer than two waypoints left: no car drives it", gameObject()->name));
        return;
    }
    along_.push_back(0.0f);
    // Each entry adds one leg to the last: points 40 m apart give 0, 40, 80. This is measured
    // once, so moving a waypoint later changes PositionAt but not these distances.
    for (int i = 1; i < count(); ++i) along_.push_back(along_.back() + glm::distance(PositionAt(i - 1), PositionAt(i)));
    // Only a loop has the closing leg: eight points 40 m apart round a square make 280 m open and
    // 320 m closed.
    length_ = along_.back() + (loop ? glm::distance(PositionAt(count() - 1), PositionAt(0)) : 0.0f);
}

TrafficWaypoint* TrafficRoute::At(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return points_[static_cast<std::size_t>(index)].get();
}

engine::Vector3 TrafficRoute::PositionAt(int index) const {
    const TrafficWaypoint* point = At(index);
    return point ? point->transform()->position() : engine::Vector3(0.0f);
}

int TrafficRoute::Next(int index) const {
    if (index + 1 < count()) return index + 1;
    return loop ? 0 : -1;
}

int TrafficRoute::Previous(int index) const {
    if (index > 0) return index - 1;
    return loop ? count() - 1 : -1;
}

float TrafficRoute::DistanceTo(int index, bool arriving) const {
    if (index < 0 || index >= count()) return 0.0f;
    // On a loop point 0 is both start and finish, so arriving there means the whole lap is done,
    // not 0 m.
    if (index == 0 && arriving && loop) return length_;
    return along_[static_cast<std::size_t>(index)];
}

int TrafficRoute::Nearest(const engine::Vector3& position) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < count(); ++i) {
        const float d = glm::distance(position, PositionAt(i));
        // Strictly nearer, so the lower index wins a tie; with no points the answer stays -1.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace platform
