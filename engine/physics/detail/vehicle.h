#pragma once
#include <memory>

#include "engine/physics/detail/records.h"

class btRaycastVehicle;

namespace engine::physics_detail {

class BulletWorld;
class WheelRays;

// The wheels of one body, as a Bullet raycast vehicle.
class Vehicle {
public:
    Vehicle(BulletWorld& world, BodyRecord& body);
    ~Vehicle();
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    // The wheels were added, taken away or moved on the body.
    void Rebuild();
    // Torques, steering and springs from the wheel colliders.
    void BeforeStep();
    // Speeds, contact and poses back to the wheel colliders.
    void AfterStep();

private:
    BulletWorld& world_;
    BodyRecord& body_;
    std::unique_ptr<WheelRays> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace engine::physics_detail
