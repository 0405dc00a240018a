#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}

namespace platform {

class CarWheel;

// A car on the engine's wheel colliders: an engine that is started and killed, automatic
// gears, throttle, brake, handbrake and steering. The player's car (`canControl`) reads
// the controls set in `CarSettings`; any other car drives by `SetInput`. Braking while
// stopped backs up. Off the throttle, and with the engine off, the wheels drag so the car
// rolls to rest. Speeds are in km/h, torques in newton metres, angles in degrees.
class CarController : public engine::Behaviour {
public:
    float maxEngineTorque = 1800.0f;
    float brakeTorque = 3000.0f;
    float handbrakeTorque = 6000.0f;
    float engineBrakeTorque = 250.0f;  // drag of the wheels when nothing drives or brakes them
    float maxSteerAngle = 35.0f;
    float steerSpeed = 4.0f;  // how fast touch steering reaches full lock, per second
    float maxSpeed = 160.0f;
    float maxReverseSpeed = 20.0f;
    std::vector<float> gearRatios{3.2f, 2.1f, 1.5f, 1.15f, 0.9f};
    float finalDriveRatio = 5.5f;
    float minEngineRPM = 900.0f;
    float maxEngineRPM = 7000.0f;
    float shiftUpRPM = 6000.0f;
    float shiftDownRPM = 2500.0f;
    bool engineRunning = false;
    bool canControl = false;

    template <class F> void Fields(F& f) {
        f("maxEngineTorque", maxEngineTorque);
        f("brakeTorque", brakeTorque);
        f("handbrakeTorque", handbrakeTorque);
        f("engineBrakeTorque", engineBrakeTorque);
        f("maxSteerAngle", maxSteerAngle);
        f("steerSpeed", steerSpeed);
        f("maxSpeed", maxSpeed);
        f("maxReverseSpeed", maxReverseSpeed);
        f("gearRatios", gearRatios);
        f("finalDriveRatio", finalDriveRatio);
        f("minEngineRPM", minEngineRPM);
        f("maxEngineRPM", maxEngineRPM);
        f("shiftUpRPM", shiftUpRPM);
        f("shiftDownRPM", shiftDownRPM);
        f("engineRunning", engineRunning);
        f("canControl", canControl);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }
    template <class M> static void Methods(M& m) {
        m("StartEngine", &CarController::StartEngine);
        m("KillEngine", &CarController::KillEngine);
    }

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void StartEngine();
    void KillEngine();
    // Throttle, brake and handbrake from 0 to 1, steering from -1 (left) to 1; clamped.
    // Ignored, with a warning, when any value is not finite.
    void SetInput(float throttle, float brake, float steer, float handbrake = 0.0f);

    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }
    float handbrakeInput() const { return handbrake_; }
    int currentGear() const { return gear_; }
    bool reversing() const { return reversing_; }
    float engineRPM() const { return engineRPM_; }
    // Along the ground, km/h; and along the car's heading, m/s (negative backing up).
    float speed() const { return speed_; }
    float forwardSpeed() const { return forwardSpeed_; }
    int wheelCount() const { return static_cast<int>(wheels_.size()); }

    const char* InvalidReason() const;

private:
    void ReadPlayerInput();
    void MeasureSpeed();
    void ShiftGears();
    void Drive();
    float DriveTorque() const;

    engine::Ref<engine::Rigidbody> body_;
    std::vector<engine::Ref<CarWheel>> wheels_;
    float throttle_ = 0.0f;
    float brake_ = 0.0f;
    float steer_ = 0.0f;
    float handbrake_ = 0.0f;
    int gear_ = 0;
    bool reversing_ = false;
    float engineRPM_ = 0.0f;
    float speed_ = 0.0f;
    float forwardSpeed_ = 0.0f;
};

}  // namespace platform
