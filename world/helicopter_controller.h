#pragma once
#include <set>
#include <string>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace world {

class HeliRotorController;

// Flies the helicopter the hero sits in, by forces on its body each physics step: a lift
// axis raises and lowers the engine force, whose upward push fades with height; the stick
// turns it, pushes it forward and tilts the model. The seat starts the engine at entry and,
// at exit, has it settle: once the landing ray finds ground the body freezes a second later.
class HelicopterController : public engine::Behaviour {
public:
    static constexpr float GroundedRayOffset = 0.1f;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string jumpButton = "DownSmooth";  // the lift axis: up above 0, down below
    engine::Ref<engine::AudioSource> HelicopterSound;
    engine::Ref<engine::Rigidbody> HelicopterModel;
    engine::Ref<HeliRotorController> MainRotorController;
    engine::Ref<HeliRotorController> SubRotorController;
    engine::Ref<engine::GameObject> RotorAlpha;  // the rotor blur, shown while the engine runs
    engine::LayerMask GroundMaskLayer = 1;
    float TurnForce = 3.0f;
    float ForwardForce = 10.0f;
    float ForwardTiltForce = 20.0f;  // degrees of pitch at full forward input
    float TurnTiltForce = 30.0f;     // degrees of roll at full turn input
    float EffectiveHeight = 100.0f;  // where lift fades out; the top of the engine force
    float turnTiltForcePercent = 1.5f;
    float turnForcePercent = 1.3f;
    float groundCheckRadius = 0.5f;
    engine::Ref<engine::Transform> groundCheckTransform;
    bool isStartEngine = false;
    bool checkGroundOnExit = false;

    template <class F> void Fields(F& f);

    // Flight state.
    float distanceToGround = 0.0f;
    engine::Vector3 pointToGround{0.0f};
    engine::Vector2 hMove{0.0f};  // x turn, y forward input
    engine::Vector2 hTilt{0.0f};  // x roll, y pitch, degrees
    float hTurn = 0.0f;           // yaw rate
    bool IsOnGround = true;
    bool isGrounded = false;

    float EngineForce() const { return engineForce_; }
    // Drives the rotors, the engine's pitch, the blur and the flight panel's text too.
    void SetEngineForce(float force);
    float DistanceToGround() const { return distanceToGround; }
    engine::Vector3 PointToGround() const { return pointToGround; }

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // A second after the settling helicopter found ground; nothing once it flies again.
    void OnKinematic();

private:
    void Inputs();
    void Lift();
    void Move();
    void Tilt();
    void GroundCheck();
    bool IsGround(const engine::Collision& collision) const;

    float engineForce_ = 0.0f;
    std::set<int> groundContacts_;  // ground colliders touching now
};

template <class F> void HelicopterController::Fields(F& f) {
    f("horizontalAxis", horizontalAxis);
    f("verticalAxis", verticalAxis);
    f("jumpButton", jumpButton);
    f("HelicopterSound", HelicopterSound);
    f("HelicopterModel", HelicopterModel);
    f("MainRotorController", MainRotorController);
    f("SubRotorController", SubRotorController);
    f("RotorAlpha", RotorAlpha);
    f("GroundMaskLayer", GroundMaskLayer);
    f("TurnForce", TurnForce);
    f("ForwardForce", ForwardForce);
    f("ForwardTiltForce", ForwardTiltForce);
    f("TurnTiltForce", TurnTiltForce);
    f("EffectiveHeight", EffectiveHeight);
    f("turnTiltForcePercent", turnTiltForcePercent);
    f("turnForcePercent", turnForcePercent);
    f("groundCheckRadius", groundCheckRadius);
    f("groundCheckTransform", groundCheckTransform);
    f("isStartEngine", isStartEngine);
    f("checkGroundOnExit", checkGroundOnExit);
    if constexpr (std::is_same_v<F, engine::FieldReader>)
        if (!(EffectiveHeight > 0.0f)) f.Fail("EffectiveHeight", "must be above zero");
}

}  // namespace world
