#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace platform {

class TrafficAI;

// The traffic package's own driving component: turns each AI update into wheel steering
// and torques, and reports the car's velocity to the AI. Games may put their own in its
// place on the same hook. A car with no wheels logs an error and stays put.
class TrafficCarDriver : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::WheelCollider>> frontWheels;  // steered and braked
    std::vector<engine::Ref<engine::WheelCollider>> backWheels;   // driven and braked
    float engineTorque = 1500.0f;
    float brakeTorque = 3000.0f;
    float maxSteering = 35.0f;

    template <class F> void Fields(F& f) {
        f("frontWheels", frontWheels);
        f("backWheels", backWheels);
        f("engineTorque", engineTorque);
        f("brakeTorque", brakeTorque);
        f("maxSteering", maxSteering);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }

    void Start() override;
    void OnDestroy() override;

    virtual void OnAIUpdate(float steering, float brake, float throttle, bool upsideDown);
    engine::Vector3 LocalVelocity() const;

    // The last values the AI handed over, and how many updates came.
    float steering() const { return steering_; }
    float brake() const { return brake_; }
    float throttle() const { return throttle_; }
    bool upsideDown() const { return upsideDown_; }
    int updates() const { return updates_; }

    const char* InvalidReason() const;

private:
    engine::Ref<TrafficAI> ai_;
    engine::Ref<engine::Rigidbody> body_;
    std::uint64_t token_ = 0;
    float steering_ = 0.0f;
    float brake_ = 0.0f;
    float throttle_ = 0.0f;
    bool upsideDown_ = false;
    int updates_ = 0;
};

}  // namespace platform
