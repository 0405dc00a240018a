/*
 * While the engine is started and a body is set, each physics step turns the axes into stick input
 * and engine force, then into lift, yaw torque, forward push and tilt. Inputs comes first because
 * the other three use what it stores. Changes of engine force go through SetEngineForce, which
 * keeps the rotors, sound, panel and blur in step with it. The ground check after an exit runs
 * apart from this and ends by scheduling the freeze, while collision callbacks keep the set of
 * ground colliders behind IsOnGround.
 */
#include "world/helicopter_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"
#include "world/heli_rotor_controller.h"
#include "world/ui_view_controller.h"

namespace world {

ENGINE_COMPONENT(HelicopterController);

namespace {

using engine::Mathf;

constexpr float kLiftStep = 0.3f;
constexpr float kDropStep = 1.0f;
constexpr float kIdleForce = 8.0f;  // holding down never lowers the engine below this
constexpr float kLiftRay = 200.0f;

// An axis fed something that is not a number reads as centred.
float Axis(const std::string& name) {
    if (!std::isfinite(platform::TouchInput::GetAxisRaw(name))) return 0.0f;
    const float value = platform::TouchInput::GetAxis(name);
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

void HelicopterController::SetEngineForce(float force) {
    // The caps are reached at different forces: main rotor at 30, tail rotor at 50, sound pitch at
    // 60. A force of 40 gives 3000, 2400 and 1.0.
    if (MainRotorController) MainRotorController->SetRotarSpeed(Mathf::Clamp(force * 100.0f, 0.0f, 3000.0f));
    if (SubRotorController) SubRotorController->SetRotarSpeed(Mathf::Clamp(force * 60.0f, 0.0f, 3000.0f));
    if (HelicopterSound) HelicopterSound->pitch = Mathf::Clamp(force / 40.0f, 0.0f, 1.5f);
    UIViewController* panel = UIViewController::runtime.get();
    if (panel && panel->EngineForceView)
        panel->EngineForceView->text = fmt::format("Engine value [ {} ] ", static_cast<int>(force));
    engineForce_ = force;
    if (RotorAlpha) RotorAlpha->SetActive(force > 0.0f);
}

void HelicopterController::OnEnable() {
    isStartEngine = false;
    SetEngineForce(0.0f);
}

void HelicopterController::FixedUpdate() {
    // Lift, Move and Tilt dereference HelicopterModel without a test of their own, so this one has
    // to stay.
    if (isStartEngine && HelicopterModel) {
        Inputs();
        Lift();
        Move();
        Tilt();
    }
    // Kept outside the engine test, so the landing check goes on with the engine stopped.
    if (checkGroundOnExit) GroundCheck();
}

void HelicopterController::Inputs() {
    if (!IsOnGround) hMove = engine::Vector2(Axis(horizontalAxis), Axis(verticalAxis));
    const float lift = Axis(jumpButton);
    // The limit is tested before the step, so the force can pass it by part of one step: 99.9
    // becomes 100.2 and then holds.
    if (lift > 0.0f && EngineForce() <= EffectiveHeight) {
        SetEngineForce(EngineForce() + kLiftStep);
    } else if (lift < 0.0f && EngineForce() > kIdleForce) {
        SetEngineForce(EngineForce() - kDropStep);
    }
}

void HelicopterController::Lift() {
    engine::RaycastHit hit;
    const engine::Vector3 down = engine::Vec::Normalize(-transform()->up());
    // The ray follows the helicopter's own down, so a tilted one measures along a slant. On a miss
    // the last distance and point are kept.
    if (engine::Physics::Raycast(transform()->position(), down, hit, kLiftRay, GroundMaskLayer)) {
        distanceToGround = hit.distance;
        pointToGround = hit.point;
    }
    engine::Rigidbody& body = *HelicopterModel;
    const float height = body.transform()->position().y;
    // Full lift at or below world height 0, none from EffectiveHeight up. At height 50 of 100,
    // force 40 on 10 kg pushes with 0.5 * 40 * 10 = 200, an acceleration of 20 whatever the mass.
    const float up = 1.0f - Mathf::Clamp(height / EffectiveHeight, 0.0f, 1.0f);
    body.AddRelativeForce(engine::Vector3(0.0f, up * EngineForce() * body.mass(), 0.0f));
}

void HelicopterController::Move() {
    const float dt = engine::Time::deltaTime;
    // Forward input trades turn for speed: with the defaults, full turn alone gives 3 * 1 = 3, and
    // with full forward 3 * (1.5 - 1) = 1.5. Backward input leaves the turn whole.
    const float turn = TurnForce * Mathf::Lerp(hMove.x, hMove.x * (turnTiltForcePercent - Mathf::Abs(hMove.y)),
                                               Mathf::Clamp(Mathf::Max(hMove.y, 0.0f), 0.0f, 1.0f));
    hTurn = Mathf::Lerp(hTurn, turn, Mathf::Clamp(dt * TurnForce, 0.0f, 1.0f));
    engine::Rigidbody& body = *HelicopterModel;
    const engine::Transform& frame = *body.transform();
    body.AddTorque(frame.TransformDirection(engine::Vector3(0.0f, hTurn * body.mass(), 0.0f)));
    body.AddRelativeForce(engine::Vector3(0.0f, 0.0f, Mathf::Max(ForwardForce * hMove.y * body.mass(), 0.0f)));
}

void HelicopterController::Tilt() {
    // The time step itself is the blend factor, so about 63% of the remaining tilt is closed in a
    // second.
    const float t = Mathf::Clamp(engine::Time::deltaTime, 0.0f, 1.0f);
    hTilt.x = Mathf::Lerp(hTilt.x, hMove.x * TurnTiltForce, t);
    hTilt.y = Mathf::Lerp(hTilt.y, hMove.y * ForwardTiltForce, t);
    engine::Transform& model = *HelicopterModel->transform();
    // Yaw is read back from the model because the torque in Move turns it; writing a stored angle
    // would undo that turn.
    model.SetLocalEulerAngles(engine::Vector3(hTilt.y, model.localEulerAngles().y, -hTilt.x));
}

void HelicopterController::GroundCheck() {
    engine::Debug::Log("checking ground");
    const engine::Transform* from = groundCheckTransform ? groundCheckTransform.get() : transform();
    // With the defaults the ray is 0.5 + 0.1 = 0.6 long and points down in the world, however the
    // helicopter leans.
    isGrounded = engine::Physics::Raycast(from->position(), engine::Vector3(0.0f, -1.0f, 0.0f),
                                          groundCheckRadius + GroundedRayOffset, GroundMaskLayer,
                                          engine::QueryTriggerInteraction::Ignore);
    if (!isGrounded) return;
    Invoke("OnKinematic", 1.0f, [this] { OnKinematic(); });
    engine::Debug::Log("found ground");
    // Cleared in the step that finds ground, so the freeze is scheduled once and not again on each
    // later step.
    checkGroundOnExit = false;
}

// Boarded again within the second: the engine runs, so the body must stay free.
void HelicopterController::OnKinematic() {
    if (isStartEngine || !HelicopterModel) return;
    HelicopterModel->SetIsKinematic(true);
}

bool HelicopterController::IsGround(const engine::Collision& collision) const {
    // The mask holds one bit per layer: layer 0 is bit value 1, which the default mask of 1
    // accepts.
    return collision.gameObject && ((1 << collision.gameObject->layer()) & GroundMaskLayer.value) != 0;
}

void HelicopterController::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsGround(collision)) return;
    // Keyed by collider, so a repeated enter adds nothing. Contacts without a collider share the
    // key 0.
    groundContacts_.insert(collision.collider ? collision.collider->GetInstanceID() : 0);
    IsOnGround = true;
}

// Still touching another piece of ground, it stays on the ground.
void HelicopterController::OnCollisionExit(const engine::Collision& collision) {
    if (!IsGround(collision)) return;
    groundContacts_.erase(collision.collider ? collision.collider->GetInstanceID() : 0);
    if (groundContacts_.empty()) IsOnGround = false;
}

}  // namespace world
