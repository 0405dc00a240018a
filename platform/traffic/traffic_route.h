#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "platform/traffic/traffic_waypoint.h"

namespace platform {

// Waypoints in driving order, closed into a loop or open at the end. Distances along it run
// from the first point. A route of fewer than two points is refused when loaded; one whose
// points are gone by the time it wakes logs an error and carries nobody.
class TrafficRoute final : public engine::Behaviour {
public:
    std::vector<engine::Ref<TrafficWaypoint>> waypoints;
    bool loop = true;
    float speedLimit = 30.0f;     // km/h
    bool forPedestrians = false;  // walked by pedestrians, not driven

    template <class F> void Fields(F& f) {
        f("waypoints", waypoints);
        f("loop", loop);
        f("speedLimit", speedLimit);
        f("forPedestrians", forPedestrians);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }

    void Awake() override;

    bool usable() const { return points_.size() >= 2; }
    int count() const { return static_cast<int>(points_.size()); }
    TrafficWaypoint* At(int index) const;
    engine::Vector3 PositionAt(int index) const;
    // The point after `index`: the first again on a loop, -1 past the end of an open route.
    int Next(int index) const;
    int Previous(int index) const;
    // From the first point to point `index`; on a loop, point 0 reached again is `length()`.
    float DistanceTo(int index, bool arriving = false) const;
    float length() const { return length_; }
    int Nearest(const engine::Vector3& position) const;

    const char* InvalidReason() const;

private:
    std::vector<engine::Ref<TrafficWaypoint>> points_;
    std::vector<float> along_;
    float length_ = 0.0f;
};

}  // namespace platform
