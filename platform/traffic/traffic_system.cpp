/*
 * Holds the run's shared list of cars, without duplicates, and answers whether a point is in the
 * main camera's view.
 */
#include "platform/traffic/traffic_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace platform {

TrafficSystem& TrafficSystem::Current() { return engine::Engine::Current().Module<TrafficSystem>(); }

void TrafficSystem::Add(TrafficAI& car) {
    if (std::find(cars_.begin(), cars_.end(), &car) == cars_.end()) cars_.push_back(&car);
}

void TrafficSystem::Remove(TrafficAI& car) { std::erase(cars_, &car); }

bool TrafficSystem::Seen(const engine::Vector3& position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 view = camera->WorldToViewportPoint(position);
    // Viewport x and y run from 0 to 1 across the screen and z is the depth. Only the point itself
    // is tested, so a car hidden behind a wall still counts as seen.
    return view.z > camera->nearClipPlane && view.z < camera->farClipPlane && view.x >= 0.0f && view.x <= 1.0f &&
           view.y >= 0.0f && view.y <= 1.0f;
}

}  // namespace platform
