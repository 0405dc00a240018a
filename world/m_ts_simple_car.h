#pragma once
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace platform {
class TrafficAI;
}

namespace world {

// The traffic car's driving: each update of the traffic AI becomes wheel steering and torques
// or, in the simplified mode, forces on the body. It keeps the gear and the engine pitch,
// brakes for the hero and for cover points (`addBrake`) and honks at a hero in the way; after
// the fifth horn it ignores him for 10 s. Switched off it lets go of its wheels.
class MTSSimpleCar : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::WheelCollider>> FrontWheels;  // steered
    std::vector<engine::Ref<engine::WheelCollider>> BackWheels;   // driven
    std::vector<engine::Ref<engine::WheelCollider>> aditionalBrakeWheels;
    std::vector<engine::Ref<engine::Transform>> frontWheels;  // visual, turned in the simplified mode
    std::vector<engine::Ref<engine::Transform>> rearWheels;
    engine::Ref<engine::Transform> CoM;
    bool playerControlled = false;
    bool engineAudioEnabled = true;
    std::vector<float> GearRatio{3.5f, 2.5f, 2.0f, 1.5f, 1.0f};
    float EngineTorque = 1500.0f;
    float MaxEngineRPM = 3000.0f;
    float MinEngineRPM = 1000.0f;
    float brakeTorque = 1500.0f;
    bool superSimplePhysics = false;
    float turnSpeed = 3.0f;
    float carGrip = 70.0f;
    float maxSpeed = 50.0f;
    float maxSpeedToTurn = 0.2f;
    float maxSteering = 55.0f;

    int CurrentGear = 0;
    float RPM = 0.0f;
    float EngineRPM = 0.0f;
    float brake = 0.0f;
    float steering = 0.0f;
    bool upSideDown = false;
    bool addBrake = false;  // held on the brakes: something stands in front
    float mySpeed = 0.0f;
    float speed = 0.0f;
    float lastSpeed = 0.0f;
    float myAccel = 0.0f;
    engine::Vector3 localspeed{0.0f};
    engine::Vector3 velo{0.0f}, flatVelo{0.0f}, flatDir{0.0f};
    float slideSpeed = 0.0f;
    engine::Vector3 engineForce{0.0f};
    float actualGrip = 0.0f;
    engine::Vector3 impulse{0.0f};
    float rotation = 0.0f;
    engine::Vector3 rotationAmount{0.0f};
    bool isToHorn = true;
    int count = 0;  // horns sounded since the last fifth
    engine::Ref<engine::Rigidbody> body;
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    engine::Ref<platform::TrafficAI> trafficAI;
    engine::Ref<engine::AudioSource> audioSource;

    template <class F> void Fields(F& f) {
        f("FrontWheels", FrontWheels);
        f("BackWheels", BackWheels);
        f("aditionalBrakeWheels", aditionalBrakeWheels);
        f("frontWheels", frontWheels);
        f("rearWheels", rearWheels);
        f("CoM", CoM);
        f("playerControlled", playerControlled);
        f("engineAudioEnabled", engineAudioEnabled);
        f("GearRatio", GearRatio);
        f("EngineTorque", EngineTorque);
        f("MaxEngineRPM", MaxEngineRPM);
        f("MinEngineRPM", MinEngineRPM);
        f("brakeTorque", brakeTorque);
        f("superSimplePhysics", superSimplePhysics);
        f("turnSpeed", turnSpeed);
        f("carGrip", carGrip);
        f("maxSpeed", maxSpeed);
        f("maxSpeedToTurn", maxSpeedToTurn);
        f("maxSteering", maxSteering);
        f("addBrake", addBrake);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (GearRatio.empty()) f.Fail("GearRatio", "a car needs at least one gear");
    }
    template <class M> static void Methods(M& m) {
        m("carHornDelay", &MTSSimpleCar::carHornDelay);
        m("RegainAI", &MTSSimpleCar::RegainAI);
        m("MTESTing", &MTSSimpleCar::MTESTing);
        m("PlayCarHorn", &MTSSimpleCar::PlayCarHorn);
        m("ShiftGears", &MTSSimpleCar::ShiftGears);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnAIUpdate(float steering, float brake, float throttle, bool isUpSideDown);
    engine::Vector3 UpdateCarSpeed();
    void ShiftGears();
    void RotateVisualWheels(float steer);
    void SuperSimplePhysicsUpdate(float throttle, float steering);
    void carHornDelay();
    void RegainAI();
    void MTESTing();
    void PlayCarHorn();

private:
    void ApplyCentreOfMass();
    void ReleaseWheels();
    void StopHorn();
    void LetTrafficGo(const char* log);
    void PlayerDrive();
    void SetPitch(float ratio);
    engine::Vector3 FrontPoint() const;

    std::uint64_t hook_ = 0;
    std::optional<bool> boxWasTrigger_;  // set while the car pushes through the hero
};

}  // namespace world
