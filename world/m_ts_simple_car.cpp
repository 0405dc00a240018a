/*
 * Turns the steering, brake and throttle values of the traffic AI into motion. In the wheel mode
 * OnAIUpdate writes straight to the wheel colliders; in the simplified mode it only works out
 * forces, which FixedUpdate applies on the physics step. Update follows with the centre of mass or
 * the gears, and the engine pitch. The trigger callbacks share `addBrake` with all this: while it
 * is set, the AI's brake and throttle are overridden.
 */
#include "world/m_ts_simple_car.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/schedule/time.h"
#include "gameplay/play_random_audio.h"
#include "platform/touch_input/touch_input.h"
#include "platform/traffic/traffic_ai.h"

namespace world {

using engine::Mathf;
using engine::Vector3;

namespace {

// InvokeRepeating and CancelInvoke must use the same name, or StopHorn would leave the horn
// running.
constexpr const char* kHorn = "carHornDelay";
constexpr float kRadToDeg = 57.29578f;
constexpr int kPlayerMask = 1 << 8;  // layer 8, the player vehicles' and the hero's

// Turns NaN and infinity into 0, so that a bad input cannot reach the wheels or stay in
// `steering`.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Skips empty references. The divisions by BackWheels.size() still count such entries.
template <class F> void EachWheel(const std::vector<engine::Ref<engine::WheelCollider>>& wheels, F&& f) {
    for (const auto& ref : wheels)
        if (engine::WheelCollider* wheel = ref.get()) f(*wheel);
}

}  // namespace

ENGINE_COMPONENT(MTSSimpleCar);

void MTSSimpleCar::Awake() {
    body = GetComponent<engine::Rigidbody>();
    // OnEnable and Start read this list, so it has to be filled here.
    for (engine::Rigidbody* each : GetComponentsInChildren<engine::Rigidbody>(true)) bodies.push_back(each);
    trafficAI = GetComponent<platform::TrafficAI>();
    audioSource = GetComponent<engine::AudioSource>();
    // Without a source SetPitch does nothing.
    if (!audioSource) engineAudioEnabled = false;
}

void MTSSimpleCar::Start() {
    if (trafficAI) {
        // The handle is kept because OnDestroy needs it to unsubscribe.
        hook_ = trafficAI->onUpdateAI.Subscribe(
            [this](float s, float b, float t, bool u) { OnAIUpdate(s, b, t, u); }, this);
        // The query does more than answer: UpdateCarSpeed also refreshes `speed`, from which
        // FixedUpdate derives `myAccel`.
        trafficAI->speedQuery = [this] { return UpdateCarSpeed(); };
    }
    if (!superSimplePhysics) {
        ApplyCentreOfMass();
        return;
    }
    // The simplified mode moves the body by forces, so the wheel colliders are switched off.
    for (const auto* wheels : {&FrontWheels, &BackWheels}) EachWheel(*wheels, [](auto& w) { w.enabled = false; });
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        engine::Rigidbody* each = bodies[i].get();
        if (!each) continue;
        // The first body takes x and z from the marker if there is one; the others keep their own.
        // The height of -2 holds until Update sets one from the speed.
        const Vector3 from = i == 0 && CoM ? static_cast<Vector3>(CoM->localPosition) : each->centerOfMass();
        each->SetCenterOfMass({from.x, -2.0f, from.z});
    }
}

// Both callbacks capture `this`; left in place, the AI could call into a destroyed car.
void MTSSimpleCar::OnDestroy() {
    if (!trafficAI) return;
    trafficAI->onUpdateAI.Unsubscribe(hook_);
    trafficAI->speedQuery = nullptr;
}

// The marker's local position, scaled as the car is.
void MTSSimpleCar::ApplyCentreOfMass() {
    // Without a marker the bodies keep the centre they have.
    if (!CoM) return;
    const Vector3 scaled = static_cast<Vector3>(CoM->localPosition) * static_cast<Vector3>(transform()->localScale);
    if (!bodies.empty() && bodies.front()) bodies.front()->SetCenterOfMass(scaled);
    if (body) body->SetCenterOfMass(scaled);
}

// A hold left over from before the car was switched off must not keep it standing.
void MTSSimpleCar::OnEnable() {
    ApplyCentreOfMass();
    addBrake = false;
}

// The hero who takes the car is not held back by the last brake it applied.
void MTSSimpleCar::OnDisable() {
    StopHorn();
    ReleaseWheels();
}

// Clears torques only; the steering angle stays as it was.
void MTSSimpleCar::ReleaseWheels() {
    for (const auto* wheels : {&FrontWheels, &BackWheels, &aditionalBrakeWheels})
        EachWheel(*wheels, [](auto& w) {
            w.motorTorque = 0.0f;
            w.brakeTorque = 0.0f;
        });
}

// A cancelled horn is armed again for the next contact.
void MTSSimpleCar::StopHorn() {
    // `count` is kept, so horns add up over several contacts: three at one and two at the next
    // make the fifth.
    CancelInvoke(kHorn);
    isToHorn = true;
}

// ---------------------------------------------------------------- driving

// Held for something in front (`addBrake`), the car brakes fully in either mode.
void MTSSimpleCar::OnAIUpdate(float steer, float brakeIn, float throttle, bool isUpSideDown) {
    // The subscription lasts until OnDestroy, so a switched-off car can still be called and must
    // not take hold of its wheels again.
    if (!enabled) return;
    steer = Finite(steer);
    brakeIn = addBrake ? 1.0f : Finite(brakeIn);
    throttle = addBrake ? 0.0f : Finite(throttle);
    // Stored without the clamp that `angle` gets: a steer of 1.5 gives the wheels 55 degrees, but
    // FixedUpdate turns the simplified car by 1.5 times turnSpeed.
    steering = steer;
    upSideDown = isUpSideDown;
    const float angle = Mathf::Clamp(steer, -1.0f, 1.0f) * maxSteering;
    const float braking = brakeTorque * brakeIn;
    // Negative throttle gives the wheels no reverse torque. The simplified branch below gets the
    // raw throttle instead, so there it pushes backwards.
    const float drive = Mathf::Max(EngineTorque * throttle, 0.0f);
    if (superSimplePhysics) {
        // Uses the `mySpeed` of the previous update; the next call refreshes it.
        RotateVisualWheels(angle);
        SuperSimplePhysicsUpdate(throttle, steer);
    } else {
        EachWheel(FrontWheels, [&](auto& w) {
            w.steerAngle = angle;
            w.brakeTorque = braking;
        });
        // Divides by half the number of driven wheels: at a torque of 1500 and full throttle, two
        // wheels get 1500 each and four get 750. The empty check avoids dividing by zero.
        const float share = BackWheels.empty() ? 0.0f : drive / (static_cast<float>(BackWheels.size()) * 0.5f);
        EachWheel(BackWheels, [&](auto& w) {
            w.motorTorque = mySpeed < maxSpeed ? share : 0.0f;
            w.brakeTorque = braking;
        });
        EachWheel(aditionalBrakeWheels, [&](auto& w) { w.brakeTorque = braking; });
    }
    // Any braking, however light, raises `brake` to 1 at once; each update without it takes off
    // 0.05, so it needs about 20 to fade. FixedUpdate scales the simplified braking force by this
    // value.
    brake = Mathf::Clamp01(brake + (braking != 0.0f ? 1.0f : -0.05f));
}

void MTSSimpleCar::RotateVisualWheels(float steer) {
    // The increment is in radians: a `mySpeed` of 10 over 0.02 s gives 0.32, about 18.3 degrees.
    const float increment = mySpeed * 1.6f * engine::Time::deltaTime;
    rotation += increment;
    rotationAmount = transform()->right() * (increment * kRadToDeg);
    // The front wheels are set from the accumulated angle, because the steering must replace the
    // last one, not add to it. The rear wheels only roll, so they are turned by the increment.
    for (const auto& wheel : frontWheels)
        if (wheel) wheel->SetLocalEulerAngles({rotation * kRadToDeg, steer, 0.0f});
    for (const auto& wheel : rearWheels)
        if (wheel) wheel->Rotate(rotationAmount);
}

// Only computes and stores; FixedUpdate applies `engineForce` and `impulse`, possibly more than
// once before the next AI update.
void MTSSimpleCar::SuperSimplePhysicsUpdate(float throttle, float) {
    if (!body) return;
    velo = body->velocity();
    flatVelo = {velo.x, 0.0f, velo.z};
    const Vector3 forward = transform()->forward();
    const Vector3 flat{forward.x, 0.0f, forward.z};
    // A car pointing straight up or down has no flat direction; normalizing that near-zero vector
    // could give NaN.
    flatDir = glm::length(flat) < 1e-5f ? Vector3(0.0f) : glm::normalize(flat);
    slideSpeed = glm::dot(transform()->right(), flatVelo);
    mySpeed = glm::length(flatVelo);
    engineForce = flatDir * (EngineTorque * 10.0f * throttle * body->mass());
    // Falls evenly from 100 at rest to carGrip at a speed of 50 and above: with carGrip 70, a
    // speed of 25 gives 85.
    actualGrip = 100.0f + (carGrip - 100.0f) * Mathf::Clamp01(mySpeed * 0.02f);
    // Points against the sideways slide and grows with it, so it vanishes once the car no longer
    // slides.
    impulse = transform()->right() * (actualGrip * body->mass() * -slideSpeed * std::abs(engine::Physics::gravity().y));
}

// Keeps the car's own x and z and takes only the height from the first front wheel, or the car's
// own height without one.
Vector3 MTSSimpleCar::FrontPoint() const {
    const engine::WheelCollider* front = FrontWheels.empty() ? nullptr : FrontWheels.front().get();
    const Vector3 at = transform()->position();
    return {at.x, front ? front->transform()->position().y : at.y, at.z};
}

void MTSSimpleCar::FixedUpdate() {
    if (!body) return;
    const float dt = engine::Time::deltaTime;
    // Held or upside down, the simplified car gets no drive, turn, brake or grip force here; only
    // its speed is measured.
    if (superSimplePhysics && !upSideDown && !addBrake) {
        // Makes `dt * k` 0.02 whatever the physics step, as long as dt equals it: at a step of
        // 0.01, k is 2.
        const float k = 0.02f / engine::Time::fixedDeltaTime;
        const bool visualFront = !frontWheels.empty();
        if (mySpeed < maxSpeed) {
            if (visualFront) {
                body->AddForceAtPosition(engineForce * dt * k, FrontPoint());
            } else {
                body->AddForce(engineForce * dt * k);
            }
        }
        // A car that is nearly standing must not spin on the spot. The turn is per step, not per
        // second: full steering gives 3 degrees each step at the default turnSpeed.
        if (mySpeed > maxSpeedToTurn)
            body->MoveRotation(body->transform()->rotation() * engine::Quat::Euler(0.0f, turnSpeed * steering, 0.0f));
        const Vector3 moving = body->velocity();
        // A zero velocity cannot be normalized, hence the second test.
        if (brake > 0.0f && glm::length(moving) > 0.0f) {
            if (visualFront) {
                body->AddForceAtPosition(-glm::normalize(moving) * brakeTorque * brake * dt * k, FrontPoint());
            } else {
                // The sign picks the direction of travel along the car, so that the negative
                // factor below opposes it in reverse too.
                const float sign = transform()->InverseTransformDirection(moving).z >= 0.0f ? 1.0f : -1.0f;
                body->AddForce(flatDir * sign * brakeTorque * -10.0f * body->mass() * brake * dt * k);
            }
        }
        body->AddForce(impulse * dt * k);
    } else {
        mySpeed = glm::length(body->velocity());
    }
    myAccel = dt > 0.0f ? (speed - lastSpeed) / dt : 0.0f;
    lastSpeed = speed;
}

void MTSSimpleCar::Update() {
    if (superSimplePhysics) {
        if (upSideDown) return;
        for (const auto& ref : bodies) {
            engine::Rigidbody* each = ref.get();
            if (!each) continue;
            // The faster, the lower: the height runs from about 0.29 at rest through 0 at speed 10
            // down to -2 from speed 80 on.
            const float y = -Mathf::Clamp((glm::length(each->velocity()) - 10.0f) / 35.0f, -1.0f, 2.0f);
            const Vector3 centre = each->centerOfMass();
            each->SetCenterOfMass({centre.x, y, centre.z});
            if (body && each != body.get()) body->SetCenterOfMass({centre.x, y, centre.z});
        }
        SetPitch(mySpeed / maxSpeed);
        return;
    }
    if (playerControlled) PlayerDrive();
    float sum = 0.0f;
    EachWheel(BackWheels, [&](auto& w) { sum += w.rpm(); });
    // The last value goes into the sum, which smooths the reading: two wheels at 300 give 300,
    // then 450, then 525, nearing 600.
    RPM = BackWheels.empty() ? 0.0f : (RPM + sum) / static_cast<float>(BackWheels.size());
    // The index is valid because loading refuses an empty GearRatio and ShiftGears only picks
    // existing gears.
    EngineRPM = RPM * GearRatio[static_cast<std::size_t>(CurrentGear)];
    ShiftGears();
    SetPitch(EngineRPM / MaxEngineRPM);
}

// The touch axes drive; a non-finite axis reads 0.
void MTSSimpleCar::PlayerDrive() {
    steering = Finite(platform::TouchInput::GetAxis("Horizontal"));
    const float vertical = Finite(platform::TouchInput::GetAxis("Vertical"));
    // Steering narrows with speed: 27.5 degrees at half of maxSpeed, and never less than 2.75.
    const float limit = Mathf::Max(1.0f - mySpeed / maxSpeed, 0.05f);
    EachWheel(FrontWheels, [&](auto& w) {
        w.steerAngle = Mathf::Clamp(steering, -limit, limit) * 55.0f;
        w.brakeTorque = 0.0f;
    });
    const float count = static_cast<float>(BackWheels.size());
    EachWheel(BackWheels, [&](auto& w) {
        // At maxSpeed or above the motor pushes back with a fifth of its torque. With no driven
        // wheels this division is never reached.
        w.motorTorque = mySpeed < maxSpeed ? EngineTorque * vertical / (count * 0.5f) : EngineTorque / -5.0f;
        w.brakeTorque = 0.0f;
    });
    EachWheel(aditionalBrakeWheels, [](auto& w) { w.brakeTorque = 0.0f; });
    brake = Mathf::Clamp01(brake - 0.05f);
}

void MTSSimpleCar::SetPitch(float ratio) {
    // Pitch runs from 0.75 at rest to 2 at a ratio of 1.25 and more; the absolute value makes
    // reverse sound the same.
    if (engineAudioEnabled && audioSource) audioSource->pitch = Mathf::Min(std::abs(ratio) + 0.75f, 2.0f);
}

// Up: the lowest gear below the top; down: the highest gear above the bottom.
void MTSSimpleCar::ShiftGears() {
    const float engine = EngineRPM;
    const int gears = static_cast<int>(GearRatio.size());
    if (engine >= MaxEngineRPM) {
        for (int i = 0; i < gears; ++i)
            if (RPM * GearRatio[static_cast<std::size_t>(i)] < MaxEngineRPM) {
                CurrentGear = i;
                return;
            }
        // If no gear brings the engine below the top, the current one stays.
        return;
    }
    if (engine > MinEngineRPM) return;
    // At a standstill RPM is 0 and no gear passes the test, so the gear is kept.
    for (int i = gears - 1; i >= 0; --i)
        if (RPM * GearRatio[static_cast<std::size_t>(i)] > MinEngineRPM) {
            CurrentGear = i;
            return;
        }
}

Vector3 MTSSimpleCar::UpdateCarSpeed() {
    localspeed = body ? transform()->InverseTransformDirection(body->velocity()) : Vector3(0.0f);
    speed = glm::length(localspeed);
    return localspeed;
}

// ---------------------------------------------------------------- the hero and cover points

void MTSSimpleCar::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject()->tag;
    if (tag == "Player" && enabled) {
        engine::Debug::Log("-------------------Enter MTS detect player");
        addBrake = true;
        if (!isToHorn) return;
        isToHorn = false;
        // The first horn comes after 0.5 s, then one every 4 s until StopHorn cancels them.
        InvokeRepeating(kHorn, 0.5f, 4.0f, [this] { carHornDelay(); });
        return;
    }
    if (tag != "CoverPoint") return;
    engine::Debug::Log("------<><><><>BlaastCounter");
    addBrake = true;
    // Frees the car even if the cover point never leaves the trigger.
    Invoke("MTESTing", 10.0f, [this] { MTESTing(); });
}

void MTSSimpleCar::OnTriggerExit(engine::Collider& other) {
    const std::string& tag = other.gameObject()->tag;
    if (tag == "Player") {
        addBrake = false;
        engine::Debug::Log("-------------------Exit MTS detect player");
        StopHorn();
        return;
    }
    if (tag == "CoverPoint") LetTrafficGo("------!!!!BlaastCounter");
}

void MTSSimpleCar::LetTrafficGo(const char* log) {
    addBrake = false;
    // Clearing `addBrake` alone would leave a paused AI paused.
    if (trafficAI) {
        trafficAI->Unpause();
        trafficAI->ReleaseAllReservations();
    }
    engine::Debug::Log(log);
}

void MTSSimpleCar::MTESTing() { LetTrafficGo("------!!!!MTesting"); }

// The fifth horn lets the car push through the hero for 10 s.
void MTSSimpleCar::carHornDelay() {
    isToHorn = true;
    PlayCarHorn();
    // The old value is compared: the fifth call sees 4, after its horn has sounded.
    if (count++ != 4) return;
    if (trafficAI) {
        trafficAI->playerTag.clear();
        trafficAI->playerLayerMask = 0;
    }
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        // Saved only once: a further fifth horn before RegainAI would otherwise record the already
        // solid box.
        if (!boxWasTrigger_) boxWasTrigger_ = box->isTrigger();
        box->SetIsTrigger(false);
    }
    Invoke("RegainAI", 10.0f, [this] { RegainAI(); });
    count = 0;
}

void MTSSimpleCar::PlayCarHorn() {
    engine::Debug::Log("Played Sound Horn");
    if (auto* voice = GetComponent<gameplay::PlayRandomAudio>()) voice->PlayCarHornClip();
}

// The player mask is layer 8's bit, not the number 8. The box goes back to what it was: a car
// whose box is its only solid body would otherwise drop through the street.
void MTSSimpleCar::RegainAI() {
    auto* box = GetComponent<engine::BoxCollider>();
    // Without a saved value, as when called by name with no horn before, the box is left alone.
    if (box && boxWasTrigger_) box->SetIsTrigger(*boxWasTrigger_);
    boxWasTrigger_.reset();
    if (trafficAI) {
        trafficAI->playerTag = "Player";
        trafficAI->playerLayerMask = kPlayerMask;
    }
    // Horns sounded during the 10 s do not count towards the next fifth.
    count = 0;
}

}  // namespace world
