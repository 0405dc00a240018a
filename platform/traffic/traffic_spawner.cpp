/*
 * Keeps a set number of cars driving near the player by recycling them. A repeating Refresh first
 * switches off cars that are too far away or too many, then calls SpawnOne until the count is
 * right or no car can be placed. Switched-off cars stay under the container, which serves as the
 * pool FreeCar draws from before it copies a template. The counts come from the container's
 * children, while the test for a free point looks at the cars of the whole traffic system.
 */
#include "platform/traffic/traffic_spawner.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "platform/traffic/traffic_ai.h"
#include "platform/traffic/traffic_route.h"
#include "platform/traffic/traffic_system.h"

namespace platform {

ENGINE_COMPONENT(TrafficSpawner);

const char* TrafficSpawner::InvalidReason() const {
    for (float v : {spawnDistance, despawnDistance, freeRadius, spawnHeight, checkInterval})
        if (!std::isfinite(v)) return "its distances and interval must be finite";
    if (checkInterval <= 0.0f) return "checkInterval must be above zero";
    // Zero is a valid amount: nothing is spawned, and the cars on the road are taken back once out
    // of view.
    return amount < 0 ? "amount must be zero or more" : nullptr;
}

void TrafficSpawner::Start() {
    InvokeRepeating("Refresh", 0.0f, checkInterval, [this] { Refresh(); });
}

engine::Transform& TrafficSpawner::Container() const {
    engine::Transform* parent = container.get();
    return parent ? *parent : *transform();
}

engine::Vector3 TrafficSpawner::Centre() const {
    const engine::Transform* around = player.get();
    return around ? around->position() : engine::Vector3(0.0f);
}

int TrafficSpawner::drivingCount() const {
    int driving = 0;
    // A car counts only while it is switched on and in traffic, so one taken out of the traffic
    // leaves a gap that Refresh fills.
    for (engine::Transform* child : Container().children())
        if (const TrafficAI* ai = child->gameObject()->GetComponent<TrafficAI>();
            ai && child->gameObject()->activeSelf() && ai->inTraffic())
            ++driving;
    return driving;
}

void TrafficSpawner::Refresh() {
    TakeBack();
    // The number of tries is capped because a placed car that does not count as driving would
    // otherwise keep this loop going for good.
    for (int tries = 0; drivingCount() < amount && tries < amount; ++tries)
        if (!SpawnOne()) break;
}

void TrafficSpawner::TakeBack() {
    int extra = drivingCount() - amount;
    const engine::Vector3 centre = Centre();
    // Works on a copy of the list, so whatever switching a car off sets in motion cannot disturb
    // the loop.
    const std::vector<engine::Transform*> children = Container().children();
    for (engine::Transform* child : children) {
        engine::GameObject& car = *child->gameObject();
        const TrafficAI* ai = car.GetComponent<TrafficAI>();
        if (!ai || !car.activeSelf() || !ai->inTraffic()) continue;
        const engine::Vector3 at = child->position();
        // By default cars appear within 150 m and go beyond 200 m, so a car placed at the edge has
        // 50 m to spare before it is taken back.
        const bool far = glm::distance(at, centre) > despawnDistance;
        const bool surplus = extra > 0 && !TrafficSystem::Seen(at);
        if (!far && !surplus) continue;
        if (surplus) --extra;
        car.SetActive(false);
    }
}

bool TrafficSpawner::PointIsFree(const engine::Vector3& point) const {
    // Covers cars from other spawners too, not just those in this container.
    for (const TrafficAI* car : TrafficSystem::Current().cars())
        if (glm::distance(car->transform()->position(), point) < freeRadius) return false;
    return true;
}

bool TrafficSpawner::SpawnOne() {
    if (routes.empty()) return false;
    const engine::Vector3 centre = Centre();
    for (std::size_t r = 0; r < routes.size(); ++r) {
        // The counter moves on with each route looked at, so successive cars are spread over the
        // routes in turn.
        TrafficRoute* route = routes[static_cast<std::size_t>(nextRoute_++) % routes.size()].get();
        if (!route || !route->usable()) continue;
        const int start = engine::Random::Range(0, route->count());
        for (int k = 0; k < route->count(); ++k) {
            // Starts at a random point and wraps round, so each point is tried once: with 8 points
            // and start 6 the order is 6, 7, 0 up to 5.
            const int index = (start + k) % route->count();
            const engine::Vector3 point = route->PositionAt(index);
            if (glm::distance(point, centre) > spawnDistance || !PointIsFree(point)) continue;
            // Asked for only once a point is found, so no copy is made without a place to put it.
            engine::GameObject* car = FreeCar();
            if (!car) return false;
            // The last point of an open route has no next one, so it stands in for itself; the
            // heading is then zero and the car keeps the rotation it had.
            const engine::Vector3 ahead = route->PositionAt(route->Next(index) < 0 ? index : route->Next(index));
            engine::Vector3 heading = ahead - point;
            // Flattened so that a car placed on a slope still starts level.
            heading.y = 0.0f;
            car->transform()->SetPosition(point + engine::Vector3(0.0f, spawnHeight, 0.0f));
            if (glm::length(heading) > 1e-4f) car->transform()->SetForward(glm::normalize(heading));
            if (auto* body = car->GetComponent<engine::Rigidbody>()) {
                // A reused car may still hold the speed it had when it was switched off.
                body->SetVelocity(engine::Vector3(0.0f));
                body->SetAngularVelocity(engine::Vector3(0.0f));
            }
            car->SetActive(true);
            TrafficAI* ai = car->GetComponent<TrafficAI>();
            // The route is set before the car is told to return to traffic.
            ai->route = route;
            ai->ReturnToTraffic();
            return true;
        }
    }
    return false;
}

engine::GameObject* TrafficSpawner::FreeCar() {
    for (engine::Transform* child : Container().children())
        if (!child->gameObject()->activeSelf() && child->gameObject()->GetComponent<TrafficAI>())
            return child->gameObject();
    if (carTemplates.empty()) return nullptr;
    for (std::size_t k = 0; k < carTemplates.size(); ++k) {
        const engine::GameObject* original =
            carTemplates[static_cast<std::size_t>(nextTemplate_++) % carTemplates.size()].get();
        if (!original || !original->GetComponent<TrafficAI>()) continue;
        engine::GameObject* copy = engine::Instantiate(*original, &Container());
        // Switched off so that a new copy reaches SpawnOne in the same state as a reused car, and
        // is placed before it goes live.
        copy->SetActive(false);
        return copy;
    }
    engine::Debug::LogError(
        fmt::format("TrafficSpawner '{}' has no car template with a TrafficAI", gameObject()->name));
    return nullptr;
}

}  // namespace platform
