/*
 * Turns player or scripted input into motor torque, brake torque and steering angle for each
 * wheel. A physics step checks the settings, reads input, measures speed, shifts gear and then
 * drives, and each stage uses fields left by the ones before it. SetInput is the shared entry for
 * pedals and steering, whether from the player or another caller. The Rigidbody and wheels are
 * gathered once in Awake.
 */
#include "platform/car_physics/car_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "platform/car_physics/car_settings.h"
#include "platform/car_physics/car_wheel.h"
#include "platform/touch_input/touch_input.h"

namespace platform {

ENGINE_COMPONENT(CarController);

namespace {

// speed_, maxSpeed and maxReverseSpeed are compared in km/h, while forwardSpeed_ and kStoppedSpeed
// stay in m/s.
constexpr float kMsToKmh = 3.6f;
constexpr float kStoppedSpeed = 0.5f;  // m/s below which braking turns into backing up

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

const char* CarController::InvalidReason() const {
    for (float v : {maxEngineTorque, brakeTorque, handbrakeTorque, engineBrakeTorque, maxSteerAngle, steerSpeed,
                    maxSpeed, maxReverseSpeed, finalDriveRatio, minEngineRPM, maxEngineRPM, shiftUpRPM, shiftDownRPM})
        if (!Finite(v)) return "its torques, speeds and engine figures must be finite";
    if (maxEngineTorque < 0.0f || brakeTorque < 0.0f || handbrakeTorque < 0.0f || engineBrakeTorque < 0.0f)
        return "torques must be zero or more";
    if (maxSpeed <= 0.0f || maxReverseSpeed < 0.0f) return "maxSpeed must be above zero";
    if (gearRatios.empty()) return "gearRatios needs at least one gear";
    // Zero is refused because DriveTorque divides by the first ratio.
    for (float ratio : gearRatios)
        if (!Finite(ratio) || ratio <= 0.0f) return "gear ratios must be finite and above zero";
    if (finalDriveRatio <= 0.0f || minEngineRPM >= maxEngineRPM) return "the engine's rpm range is empty";
    return nullptr;
}

void CarController::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    for (CarWheel* wheel : GetComponentsInChildren<CarWheel>(true)) wheels_.push_back(wheel);
    if (body_ && !wheels_.empty()) return;
    engine::Debug::LogError(fmt::format("CarController on '{}' has {}: it will not drive", gameObject()->name,
                                        body_ ? "no wheels" : "no Rigidbody"));
    enabled = false;
}

void CarController::StartEngine() {
    engineRunning = true;
    engineRPM_ = minEngineRPM;
}

void CarController::KillEngine() {
    engineRunning = false;
    engineRPM_ = 0.0f;
}

void CarController::SetInput(float throttle, float brake, float steer, float handbrake) {
    // One bad value rejects the whole call, so the pedals and steering keep their previous values.
    if (!Finite(throttle) || !Finite(brake) || !Finite(steer) || !Finite(handbrake)) {
        engine::Debug::LogWarning(
            fmt::format("CarController on '{}' ignored an input that is not finite", gameObject()->name));
        return;
    }
    throttle_ = engine::Mathf::Clamp01(throttle);
    brake_ = engine::Mathf::Clamp01(brake);
    steer_ = engine::Mathf::Clamp(steer, -1.0f, 1.0f);
    handbrake_ = engine::Mathf::Clamp01(handbrake);
}

void CarController::FixedUpdate() {
    // Said once at wake; entering the car turns the controller on again, and it stays inert.
    if (!body_ || wheels_.empty()) return;
    // Checked every step, since the public settings can change after loading.
    if (const char* problem = InvalidReason()) {
        engine::Debug::LogError(fmt::format("CarController on '{}' stops: {}", gameObject()->name, problem));
        enabled = false;
        return;
    }
    if (canControl) ReadPlayerInput();
    MeasureSpeed();
    ShiftGears();
    Drive();
}

void CarController::OnDisable() {
    // Clears the last torque, brake and angle given to the wheels, which nothing here would renew
    // once the steps stop.
    for (const auto& wheel : wheels_)
        if (CarWheel* w = wheel.get()) w->Apply(0.0f, 0.0f, 0.0f);
}

void CarController::ReadPlayerInput() {
    const CarSettings& settings = CarSettings::Current();
    if (settings.controllerType == CarControllerType::Keyboard) {
        const float vertical = TouchInput::GetAxis(settings.throttleAxis);
        // One axis serves both pedals: a reading of -0.6 becomes throttle 0 and brake 0.6.
        SetInput(engine::Mathf::Max(vertical, 0.0f), engine::Mathf::Max(-vertical, 0.0f),
                 TouchInput::GetAxis(settings.steerAxis), TouchInput::GetKey(KeyCode::Space) ? 1.0f : 0.0f);
        return;
    }
    const auto held = [](const std::string& button) { return TouchInput::GetButton(button) ? 1.0f : 0.0f; };
    // Holding left and right together cancels out, and the steering eases back to the centre.
    const float wanted = held(settings.rightButton) - held(settings.leftButton);
    const float steer = engine::Mathf::MoveTowards(steer_, wanted, steerSpeed * engine::Time::fixedDeltaTime);
    SetInput(held(settings.gasButton), held(settings.brakeButton), steer, held(settings.handbrakeButton));
}

void CarController::MeasureSpeed() {
    const engine::Vector3 velocity = body_->velocity();
    const engine::Vector3 up = transform()->up();
    // Signed, so it is negative when rolling backwards; speed_ below has no sign.
    forwardSpeed_ = glm::dot(velocity, transform()->forward());
    // Along the ground: the springs' bounce does not count.
    speed_ = glm::length(velocity - up * glm::dot(velocity, up)) * kMsToKmh;
}

void CarController::ShiftGears() {
    if (!engineRunning) return;
    float wheelRpm = 0.0f;
    int powered = 0;
    for (const auto& wheel : wheels_) {
        const CarWheel* w = wheel.get();
        if (!w || !w->enabled || !w->power) continue;
        // The absolute value keeps the engine speed positive in reverse.
        wheelRpm += std::fabs(w->rpm());
        ++powered;
    }
    if (powered > 0) wheelRpm /= static_cast<float>(powered);
    const float ratio = gearRatios[static_cast<std::size_t>(gear_)] * finalDriveRatio;
    // Wheels averaging 500 rpm with a gear ratio of 2 and a final drive of 4 give 4000 rpm, before
    // the limits. With no powered wheel the average is zero and the result is minEngineRPM.
    engineRPM_ = engine::Mathf::Clamp(wheelRpm * ratio, minEngineRPM, maxEngineRPM);
    const int top = static_cast<int>(gearRatios.size()) - 1;
    // Moves at most one gear per physics step, and the index stays within gearRatios.
    if (engineRPM_ >= shiftUpRPM && gear_ < top)
        ++gear_;
    else if (engineRPM_ <= shiftDownRPM && gear_ > 0)
        --gear_;
}

float CarController::DriveTorque() const {
    if (!engineRunning) return 0.0f;
    // In reverse the brake pedal acts as the throttle, with up to half the engine torque and a
    // negative sign, until maxReverseSpeed is reached.
    if (reversing_) return speed_ < maxReverseSpeed ? -maxEngineTorque * 0.5f * brake_ : 0.0f;
    if (speed_ >= maxSpeed) return 0.0f;
    // Torque is scaled against first gear: with ratios 3 and 1.5, full throttle in second gives
    // half of maxEngineTorque.
    return maxEngineTorque * throttle_ * gearRatios[static_cast<std::size_t>(gear_)] / gearRatios.front();
}

void CarController::Drive() {
    // Settled before DriveTorque, which reads it. Above 0.5 m/s forward the pedal still brakes;
    // below that, with the engine running and no throttle, it backs the car up.
    reversing_ = engineRunning && brake_ > 0.0f && throttle_ == 0.0f && forwardSpeed_ < kStoppedSpeed;
    const float motor = DriveTorque();
    // Zero while reversing, or the same pedal would brake against its own drive.
    float brake = reversing_ ? 0.0f : brake_ * brakeTorque;
    // Coasting, the wheels drag, and hold the car once it is nearly still.
    if (motor == 0.0f && brake == 0.0f)
        brake = engineBrakeTorque + (std::fabs(forwardSpeed_) < kStoppedSpeed * 2.0f ? brakeTorque * 0.25f : 0.0f);
    // Counted first so the torque can be shared: 400 over two powered wheels is 200 each, and a
    // disabled wheel takes no share.
    int powered = 0;
    for (const auto& wheel : wheels_)
        if (const CarWheel* w = wheel.get(); w && w->enabled && w->power) ++powered;
    for (const auto& wheel : wheels_) {
        CarWheel* w = wheel.get();
        if (!w || !w->enabled) continue;
        const float wheelMotor = w->power && powered > 0 ? motor / static_cast<float>(powered) : 0.0f;
        // The handbrake adds to the foot brake or coasting drag, on the wheels marked for it only.
        const float wheelBrake = brake + (w->handbrake ? handbrake_ * handbrakeTorque : 0.0f);
        w->Apply(wheelMotor, wheelBrake, w->steer ? steer_ * maxSteerAngle : 0.0f);
    }
}

}  // namespace platform
