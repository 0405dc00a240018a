#pragma once
#include <string>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}

namespace platform {

// A ridden bike: gas speeds it up along its heading, brake slows it and then backs it up,
// and the stick steers it, the more the faster it goes. It never leans or tips: each physics
// step it stands level on its heading. Off the gas it rolls to rest. Speeds are in m/s.
class BikeController : public engine::Behaviour {
public:
    std::string steerAxis = "Horizontal";
    std::string gasButton = "Gas";
    std::string brakeButton = "Brake";
    float maxSpeed = 14.0f;
    float maxReverseSpeed = 3.0f;
    float acceleration = 4.0f;
    float braking = 8.0f;
    float rolling = 1.5f;        // slowing off the gas
    float turnRate = 70.0f;      // degrees a second at full stick once under way
    float fullTurnSpeed = 4.0f;  // below this the bike turns less

    template <class F> void Fields(F& f) {
        f("steerAxis", steerAxis);
        f("gasButton", gasButton);
        f("brakeButton", brakeButton);
        f("maxSpeed", maxSpeed);
        f("maxReverseSpeed", maxReverseSpeed);
        f("acceleration", acceleration);
        f("braking", braking);
        f("rolling", rolling);
        f("turnRate", turnRate);
        f("fullTurnSpeed", fullTurnSpeed);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // Along the heading; negative backing up.
    float speed() const { return speed_; }
    const char* InvalidReason() const;

private:
    float Steer() const;
    void Accelerate(float dt);

    engine::Ref<engine::Rigidbody> body_;
    float speed_ = 0.0f;
};

}  // namespace platform
