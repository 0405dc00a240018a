/*
 * Drives a body's wheel colliders through Bullet's raycast vehicle. Rebuild makes the vehicle from
 * the body's wheel list; BeforeStep then writes the colliders' settings into it, and AfterStep
 * copies contact, speed and pose back to the records. Bullet's wheel index is the position in
 * `body_.wheels`, so a changed list needs Rebuild before the next step. The step methods use the
 * vehicle without a null check, so Rebuild must come first.
 */
#include "engine/physics/detail/vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics_detail {

namespace {

// Bullet's springs are per unit of the chassis' mass, its limit on spring force is low.
constexpr float kNoForceLimit = 1e12f;

// The cast is unchecked: pass records of wheels and nothing else.
const WheelCollider& WheelOf(const ColliderRecord& record) {
    return static_cast<const WheelCollider&>(*record.collider);
}

}  // namespace

// Wheel rays meet what the chassis may meet, never the chassis itself nor triggers.
class WheelRays final : public btVehicleRaycaster {
public:
    WheelRays(BulletWorld& world, BodyRecord& body) : world_(world), body_(body) {
        filter_.hitTriggers = false;
        filter_.context = &body_;
        // Comparing the body leaves out whatever collider is bound to the chassis, its other
        // wheels included.
        filter_.accept = [](const void* chassis, const ColliderRecord& record) { return record.body != chassis; };
    }

    // What the rays may meet until the next call.
    void SetLayerMask(int layerMask) { filter_.layerMask = layerMask; }

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const Vector3 start = FromBt(from);
        const Vector3 path = FromBt(to) - start;
        const float length = glm::length(path);
        // A ray without length has no direction, and dividing by it would give NaN.
        if (length <= 0.0f) return nullptr;
        const auto hit = world_.queries().Raycast(start, path / length, length, filter_);
        if (!hit) return nullptr;
        result.m_hitPointInWorld = ToBt(hit->point);
        result.m_hitNormalInWorld = ToBt(hit->normal);
        // Bullet wants a share of the path: a hit at 0.3 on a ray of 0.6 gives 0.5.
        result.m_distFraction = hit->distance / length;
        // Bullet takes a non-null result as a hit and does not look into it.
        return &body_;
    }

private:
    BulletWorld& world_;
    BodyRecord& body_;
    QueryFilter filter_;
};

Vehicle::Vehicle(BulletWorld& world, BodyRecord& body)
    : world_(world), body_(body), raycaster_(std::make_unique<WheelRays>(world, body)) {}

Vehicle::~Vehicle() {
    // The dynamics world keeps a plain pointer to the action, so it must be taken out before the
    // vehicle is destroyed.
    if (vehicle_) world_.dynamics().removeAction(vehicle_.get());
}

void Vehicle::Rebuild() {
    if (vehicle_) world_.dynamics().removeAction(vehicle_.get());
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, body_.body.get(), raycaster_.get());
    // X is right, Y up and Z forward.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // Bullet places the chassis by its centre of mass, while `local` is relative to the transform.
    // With the centre at (0,-0.5,0), a wheel at the transform's origin is mounted at (0,0.5,0).
    const Pose fromCentre{-body_.centerOfMass, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)};
    for (std::size_t i = 0; i < body_.wheels.size(); ++i) {
        ColliderRecord& record = *body_.wheels[i];
        const WheelCollider& wheel = WheelOf(record);
        const Pose mount = fromCentre * record.local;
        const Vector3 top = mount.ToWorld(wheel.center * record.collider->transform()->lossyScale());
        const Vector3 down = mount.rotation * Vector3(0.0f, -1.0f, 0.0f);
        const Vector3 axle = mount.rotation * Vector3(-1.0f, 0.0f, 0.0f);
        // The suspension ray starts at the wheel's scaled centre and runs down the mount. These
        // lengths are first values; BeforeStep writes them again.
        vehicle_->addWheel(ToBt(top), ToBt(down), ToBt(axle), wheel.suspensionDistance, wheel.radius, tuning, false);
        record.wheelIndex = static_cast<int>(i);
    }
    world_.dynamics().addAction(vehicle_.get());
}

void Vehicle::BeforeStep() {
    // Layers and the layer matrix change only between steps, so the wheels' rays of a whole
    // step share one mask.
    raycaster_->SetLayerMask(world_.CollidingLayers(body_.rigidbody->gameObject()->layer()));
    const float mass = body_.kinematic ? 1.0f : body_.mass;
    const float dt = world_.stepTime();
    bool driven = false;
    for (std::size_t i = 0; i < body_.wheels.size(); ++i) {
        const WheelCollider& wheel = WheelOf(*body_.wheels[i]);
        // A skipped wheel keeps the values Bullet last had, and bad numbers stay out of the
        // simulation.
        if (wheel.InvalidReason() || !std::isfinite(wheel.motorTorque) || !std::isfinite(wheel.brakeTorque) ||
            !std::isfinite(wheel.steerAngle))
            continue;
        const int index = static_cast<int>(i);
        btWheelInfo& info = vehicle_->getWheelInfo(index);
        const float travel = wheel.suspensionDistance;
        // The target is a share of the travel: 0.3 with target 0.5 rests at 0.15.
        info.m_suspensionRestLength1 = travel * (1.0f - wheel.suspensionSpring.targetPosition);
        info.m_maxSuspensionTravelCm = travel * 100.0f;
        info.m_wheelsRadius = wheel.radius;
        // Bullet multiplies by the chassis' mass again, so a spring of 20000 on mass 1000 is
        // passed as 20.
        info.m_suspensionStiffness = wheel.suspensionSpring.spring / mass;
        info.m_wheelsDampingCompression = wheel.suspensionSpring.damper / mass;
        info.m_wheelsDampingRelaxation = wheel.suspensionSpring.damper / mass;
        info.m_maxSuspensionForce = kNoForceLimit;
        info.m_frictionSlip = 1.0f;
        // Torque over radius is the force at the ground: 300 at radius 0.3 gives 1000.
        vehicle_->applyEngineForce(wheel.motorTorque / wheel.radius, index);
        // Bullet takes the brake as the largest impulse of a step, hence force times step time.
        vehicle_->setBrake(wheel.brakeTorque / wheel.radius * dt, index);
        vehicle_->setSteeringValue(wheel.steerAngle * Mathf::Deg2Rad, index);
        driven = driven || wheel.motorTorque != 0.0f || wheel.steerAngle != 0.0f;
    }
    // A sleeping chassis would not respond to torque or steering. Braking alone does not wake it.
    if (driven) body_.body->activate(true);
}

void Vehicle::AfterStep() {
    const float dt = world_.stepTime();
    for (std::size_t i = 0; i < body_.wheels.size(); ++i) {
        ColliderRecord& record = *body_.wheels[i];
        const int index = static_cast<int>(i);
        const btWheelInfo& info = vehicle_->getWheelInfo(index);
        record.grounded = info.m_raycastInfo.m_isInContact;
        // The rotation is in radians per step: 0.2 in 0.02 s is 10 rad/s, about 95.5 turns a
        // minute. A zero step time gives 0.
        record.rpm = dt > 0.0f ? info.m_deltaRotation / dt * 60.0f / (2.0f * Mathf::PI) : 0.0f;
        // Placing the wheel clears its contact flag, so the flag is read first.
        vehicle_->updateWheelTransform(index, true);
        record.wheelPose = FromBt(info.m_worldTransform);
    }
}

}  // namespace engine::physics_detail
