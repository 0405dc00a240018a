/*
 * Drives a car along a route by turning its position into steering, brake and throttle values.
 * Join picks the route and first point, then FixedUpdate paces Think, which passes reached points,
 * measures progress, asks AllowedSpeed for a limit and invokes onUpdateAI. The limit is the lowest
 * of cruise, turn, light, junction, car and player speeds. Cars meet through the TrafficSystem
 * list, where each reads the others' progress_, and through junction points reserved under id_.
 * Points must be advanced before progress is measured, and progress before the limit is worked
 * out.
 */
#include "platform/traffic/traffic_ai.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_route.h"
#include "platform/traffic/traffic_system.h"
#include "platform/traffic/traffic_waypoint.h"

namespace platform {

ENGINE_COMPONENT(TrafficAI);

namespace {

constexpr float kKmhToMs = 1.0f / 3.6f;
constexpr float kDeceleration = 3.5f;  // m/s², the braking the speed plan counts on
constexpr float kNone = std::numeric_limits<float>::infinity();

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    a.y = b.y = 0.0f;
    return glm::distance(a, b);
}

// The speed for a change of heading from `from` to `to`: `slow` at a right angle or sharper,
// `cruise` on a straight, by the cosine of the angle between.
float TurnSpeed(engine::Vector3 from, engine::Vector3 to, float slow, float cruise) {
    from.y = to.y = 0.0f;
    if (glm::length(from) < 1e-3f || glm::length(to) < 1e-3f) return cruise;
    const float straightness = glm::dot(glm::normalize(from), glm::normalize(to));
    // With slow 6 and cruise 30, a 60 degree bend has cosine 0.5 and gives 18; from 90 degrees on,
    // the clamp holds the result at 6.
    return slow + (cruise - slow) * std::max(straightness, 0.0f);
}

// The fastest speed from which the car still stops within `distance`.
float StoppingSpeed(float distance) { return std::sqrt(2.0f * kDeceleration * std::max(distance, 0.0f)); }

}  // namespace

const char* TrafficAI::InvalidReason() const {
    for (float v :
         {cruiseSpeed, waypointRadius, stopDistance, gap, lookAhead, maxSteerAngle, turnSpeed, aiUpdateInterval})
        if (!std::isfinite(v) || v < 0.0f) return "its speeds, distances and interval must be finite and zero or more";
    return maxSteerAngle > 0.0f && waypointRadius > 0.0f ? nullptr
                                                         : "maxSteerAngle and waypointRadius must be above zero";
}

void TrafficAI::Awake() {
    id_ = TrafficSystem::Current().NextId();
    body_ = GetComponent<engine::Rigidbody>();
}

void TrafficAI::OnEnable() { TrafficSystem::Current().Add(*this); }

void TrafficAI::OnDisable() {
    // Both steps matter: leaving the list stops other cars from measuring against this one, and
    // releasing its points lets them use the junctions.
    TrafficSystem::Current().Remove(*this);
    ReleaseAllReservations();
}

void TrafficAI::Start() { Join(); }

void TrafficAI::Join() {
    const engine::Vector3 at = transform()->position();
    if (!route) {
        float best = kNone;
        for (TrafficRoute* candidate : engine::FindObjectsOfType<TrafficRoute>()) {
            if (!candidate->usable() || candidate->forPedestrians) continue;
            const float d = glm::distance(at, candidate->PositionAt(candidate->Nearest(at)));
            if (d < best) {
                best = d;
                route = candidate;
            }
        }
    }
    if (!route || !route->usable()) {
        engine::Debug::LogError(fmt::format("TrafficAI on '{}' found no route to drive", gameObject()->name));
        return;
    }
    // An index that already fits the route is kept, so a car can be set to start toward a chosen
    // point.
    if (waypointIndex >= 0 && waypointIndex < route->count()) return;
    // The nearest point, or the one after it when the car has already passed it.
    waypointIndex = route->Nearest(at);
    const int next = route->Next(waypointIndex);
    // A negative local z means the point lies behind the car. On an open route's last point there
    // is no next one, and the index stays.
    if (next >= 0 && transform()->InverseTransformPoint(route->PositionAt(waypointIndex)).z < 0.0f)
        waypointIndex = next;
}

void TrafficAI::Disable(bool disableObject, bool immediate) {
    // From here Think only holds the brake, so a car that stays visible stands still while it
    // waits to be hidden by Update.
    inTraffic_ = false;
    ReleaseAllReservations();
    engine::Trace::Emit(fmt::format("traffic car {} leaves the traffic", id_));
    if (!disableObject) return;
    if (immediate) {
        gameObject()->SetActive(false);
        return;
    }
    hidePending_ = true;
}

void TrafficAI::ReturnToTraffic() {
    inTraffic_ = true;
    // Until the next Think measures progress again, other cars must not read the value left from
    // the earlier drive.
    placed_ = false;
    paused_ = false;
    hidePending_ = false;
    // An index of -1 makes Join search for the nearest point instead of keeping the old one.
    waypointIndex = -1;
    Join();
}

void TrafficAI::ReleaseAllReservations() {
    TrafficRoute* path = route.get();
    for (int index : held_)
        if (TrafficWaypoint* point = path ? path->At(index) : nullptr) point->Release(id_);
    held_.clear();
}

float TrafficAI::ForwardSpeed() const {
    if (speedQuery) return speedQuery().z;
    const engine::Rigidbody* body = body_.get();
    return body ? glm::dot(body->velocity(), transform()->forward()) : 0.0f;
}

void TrafficAI::Update() {
    // Finishes a Disable that was not immediate: the object stays active until its position is no
    // longer seen.
    if (!hidePending_ || TrafficSystem::Seen(transform()->position())) return;
    hidePending_ = false;
    gameObject()->SetActive(false);
}

void TrafficAI::FixedUpdate() {
    sinceUpdate_ += engine::Time::fixedDeltaTime;
    // Five steps of 0.02 s may add up to a hair under 0.1, and without the tolerance the update
    // would slip to a sixth step.
    if (sinceUpdate_ + 1e-6f < aiUpdateInterval) return;
    sinceUpdate_ = 0.0f;
    Think();
}

void TrafficAI::Hold(const char* reason, bool upsideDown) {
    // Straight wheels, full brake, no throttle. progress_ and placed_ are left alone, so cars
    // behind a paused one still see it and stop.
    onUpdateAI.Invoke(0.0f, 1.0f, 0.0f, upsideDown);
    holdReason_ = reason;
}

void TrafficAI::Think() {
    const bool upsideDown = transform()->up().y < 0.0f;
    if (!inTraffic_ || paused_) return Hold("paused", upsideDown);
    if (!route || !route->usable()) return Hold("no route", upsideDown);
    if (!AdvanceWaypoints()) return Hold("end of route", upsideDown);
    const engine::Vector3 target = route->PositionAt(waypointIndex);
    toTarget_ = FlatDistance(transform()->position(), target);
    progress_ = route->DistanceTo(waypointIndex, true) - toTarget_;
    // Short of the loop's start the difference falls below zero: -5 on a 200 m loop becomes 195.
    if (progress_ < 0.0f && route->loop) progress_ += route->length();
    placed_ = true;

    const float allowed = AllowedSpeed(std::min(cruiseSpeed, route->speedLimit) * kKmhToMs);
    const float speed = ForwardSpeed();
    // Both pedals ramp over 2 m/s: 1 m/s too slow gives half throttle, 1 m/s too fast half brake.
    // Up to 0.3 m/s over the limit the car just rolls, which keeps it from flicking between the
    // two.
    float throttle = engine::Mathf::Clamp01((allowed - speed) / 2.0f);
    float brake = speed > allowed + 0.3f ? engine::Mathf::Clamp01((speed - allowed) / 2.0f) : 0.0f;
    // Near standstill the ramps would leave the car almost unbraked, so it is held with the full
    // brake.
    if (allowed < 0.05f && speed < 0.5f) {
        throttle = 0.0f;
        brake = 1.0f;
    }
    const engine::Vector3 local = transform()->InverseTransformPoint(target);
    // A target 45 degrees to the right with maxSteerAngle 35 gives about 1.29. The division is why
    // InvalidReason refuses a zero angle.
    const float steering = std::atan2(local.x, local.z) * engine::Mathf::Rad2Deg / maxSteerAngle;
    Report(allowed, speed);
    onUpdateAI.Invoke(steering, brake, throttle, upsideDown);
}

bool TrafficAI::AdvanceWaypoints() {
    if (waypointIndex < 0 || waypointIndex >= route->count()) waypointIndex = route->Nearest(transform()->position());
    // The guard ends the search after one round, even on a loop whose points all lie within reach.
    for (int guard = 0; guard < route->count(); ++guard) {
        const engine::Vector3 local = transform()->InverseTransformPoint(route->PositionAt(waypointIndex));
        const float distance = std::hypot(local.x, local.z);
        // A point missed to the side still counts once it is behind: with radius 3, one 5 m back
        // is passed, while one 7 m back stays the target.
        const bool passed = local.z < 0.0f && distance < waypointRadius * 2.0f;
        if (distance > waypointRadius && !passed) return true;
        // Passing a junction point is what normally frees it for the next car.
        if (TrafficWaypoint* point = route->At(waypointIndex)) point->Release(id_);
        std::erase(held_, waypointIndex);
        const engine::Vector3 at = transform()->position();
        engine::Trace::Emit(
            fmt::format("traffic car {} passes point {} at ({:.1f}, {:.1f})", id_, waypointIndex, at.x, at.z));
        const int next = route->Next(waypointIndex);
        // The index stays on the last point, and Think holds the car there.
        if (next < 0) return false;
        waypointIndex = next;
    }
    return true;
}

float TrafficAI::AllowedSpeed(float cruise) {
    float limit = cruise;
    holdReason_.clear();
    const auto stopBefore = [&](float distance, const char* reason) {
        const float v = StoppingSpeed(distance);
        // Only a stop that lowers the limit sets the reason, so a farther obstacle cannot
        // overwrite a nearer one. Turns lower the limit without giving a reason.
        if (v >= limit) return;
        limit = v;
        holdReason_ = reason;
    };
    LookAlongRoute(limit);
    // Slow enough before a turn, and while still turning, to take it on the wheels' grip; a
    // point counts as reached `waypointRadius` early, so the turn starts there.
    const float slow = std::min(turnSpeed * kKmhToMs, cruise);
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 target = route->PositionAt(waypointIndex);
    limit = std::min(limit, TurnSpeed(transform()->forward(), target - at, slow, cruise));
    if (const int next = route->Next(waypointIndex); next >= 0) {
        const float turn = TurnSpeed(target - at, route->PositionAt(next) - target, slow, cruise);
        const float brakeFrom = std::max(toTarget_ - waypointRadius, 0.0f);
        // The square root adds the braking room to the turn speed: for a turn at 1.67 m/s, 10 m
        // before it the car may still do about 8.5 m/s.
        limit = std::min(limit, std::sqrt(turn * turn + 2.0f * kDeceleration * brakeFrom));
    }
    // A car 21 m ahead with gap 9 leaves 12 m to stop in, which allows about 9.2 m/s.
    if (const float car = CarAhead(); car < kNone) stopBefore(car - gap, "car");
    if (const float player = PlayerAhead(); player < kNone) stopBefore(player - gap * 0.5f, "player");
    return limit;
}

// Lights that are not green and junctions held by others on the points within sight.
void TrafficAI::LookAlongRoute(float& limit) {
    float along = toTarget_;
    int index = waypointIndex;
    // Counting the points keeps a short loop from being walked more than once.
    for (int k = 0; k < route->count() && along <= lookAhead; ++k) {
        TrafficWaypoint* point = route->At(index);
        const auto stopBefore = [&](const char* reason) {
            const float v = StoppingSpeed(along - stopDistance);
            if (v >= limit) return;
            limit = v;
            holdReason_ = reason;
        };
        const TrafficLight* light = point ? point->light.get() : nullptr;
        // A car already at the line when the light changes goes through.
        if (light && light->stopsTraffic() && along > stopDistance * 0.5f) stopBefore("light");
        // A point already held is not asked for again. A refused one is tried at each later
        // update, until its holder lets go.
        if (point && point->junction && std::find(held_.begin(), held_.end(), index) == held_.end()) {
            if (point->Reserve(id_))
                held_.push_back(index);
            else
                stopBefore("junction");
        }
        const int next = route->Next(index);
        if (next < 0) break;
        along += glm::distance(route->PositionAt(index), route->PositionAt(next));
        index = next;
    }
}

float TrafficAI::CarAhead() const {
    float best = kNone;
    const engine::ObjectId path = route.id();
    for (const TrafficAI* other : TrafficSystem::Current().cars()) {
        // Cars are compared by distance along the route, which means nothing between different
        // routes or before a first measurement.
        if (other == this || !other->placed_ || !other->inTraffic_ || !(other->route.id() == path)) continue;
        float ahead = other->progress_ - progress_;
        // On a 200 m loop, a car at 5 is 10 m ahead of one at 195.
        if (ahead < 0.0f && route->loop) ahead += route->length();
        // Strictly ahead, so two cars with equal progress do not stop for each other.
        if (ahead > 0.0f && ahead < best) best = ahead;
    }
    return best <= lookAhead ? best : kNone;
}

float TrafficAI::PlayerAhead() const {
    if (playerTag.empty() || playerLayerMask.value == 0) return kNone;
    const engine::Transform& t = *transform();
    engine::Vector3 heading = t.forward();
    // Flattened so that a car pitching under braking does not aim the ray into the ground or over
    // the player.
    heading.y = 0.0f;
    if (glm::length(heading) < 1e-4f) return kNone;
    heading = glm::normalize(heading);
    engine::RaycastHit hit;
    const engine::Vector3 from = t.position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    if (!engine::Physics::Raycast(from, heading, hit, lookAhead, playerLayerMask.value,
                                  engine::QueryTriggerInteraction::Ignore))
        return kNone;
    const engine::Transform* struck = hit.transform;
    // Only the nearest hit counts: an object on the same layers without the tag hides a player
    // behind it.
    return struck && struck->gameObject()->CompareTag(playerTag) ? hit.distance : kNone;
}

void TrafficAI::Report(float allowed, float speed) {
    // The car must be both told to stop and nearly still. Only a change is traced, so a long wait
    // gives one line.
    const bool stopped = allowed < 0.05f && std::fabs(speed) < 0.3f;
    if (stopped == stopped_) return;
    stopped_ = stopped;
    engine::Trace::Emit(stopped ? fmt::format("traffic car {} stopped for {}", id_, holdReason_)
                                : fmt::format("traffic car {} drives on", id_));
}

}  // namespace platform
