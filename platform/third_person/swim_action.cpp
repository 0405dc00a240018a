/*
 * Turns contact with a water volume into swimming. The trigger callbacks record which volume the
 * character is in; Update then compares the surface height with the capsule's centre each frame
 * and switches the swim and under-water states, while FixedUpdate sets the body's velocity as long
 * as isSwimming holds. The two trigger flags are latches that let each change of side raise its
 * event and resize the capsule once. ExitWater undoes whatever is still active before it announces
 * the exit.
 */
#include "platform/third_person/swim_action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/schedule/time.h"

namespace third_person {

ENGINE_COMPONENT(SwimAction);

using engine::Vec;
using engine::Vector3;

void SwimAction::Start() { tpInput_ = GetComponent<ThirdPersonInput>(); }

Vector3 SwimAction::characterCenter() const {
    const ThirdPersonController* cc = tpInput_ ? tpInput_->cc() : nullptr;
    const engine::CapsuleCollider* capsule = cc ? cc->capsuleCollider() : nullptr;
    // Without a controller or capsule, a point 0.9 above the character's origin stands in for the
    // centre.
    const Vector3 local = capsule ? capsule->center() : Vector3(0.0f, 0.9f, 0.0f);
    return transform()->TransformPoint(local);
}

float SwimAction::SurfaceHeight() const {
    engine::GameObject* water = waterObject.get();
    // With no water object the last stored height is the answer.
    if (!water) return waterHeight;
    if (const auto* collider = water->GetComponent<engine::Collider>()) return collider->bounds().max().y;
    return water->transform()->position().y;
}

void SwimAction::OnTriggerEnter(engine::Collider& other) {
    // The first volume touched is kept: entering a second one while still in the water changes
    // nothing.
    if (other.gameObject()->tag != waterTag || inTheWater) return;
    inTheWater = true;
    // This must be set before SurfaceHeight, which reads it.
    waterObject = other.gameObject();
    waterHeight = SurfaceHeight();
    // With both latches clear, the next water step raises either the above or the under event,
    // even when the character enters at the surface.
    triggerUnderWater = false;
    triggerAboveWater = false;
    OnEnterWater.Invoke();
}

void SwimAction::OnTriggerExit(engine::Collider& other) {
    // Leaving any other collider is ignored; only the recorded volume ends the contact.
    if (!inTheWater || other.gameObject() != waterObject.get()) return;
    ExitWater();
}

void SwimAction::ExitWater() {
    if (isSwimming) ExitSwimState();
    // Restores the standing capsule, so OnAboveWater comes before OnExitWater when the character
    // leaves from below.
    if (isUnderWater) GoAboveWater();
    inTheWater = false;
    isUnderWater = false;
    waterObject = nullptr;
    triggerUnderWater = false;
    triggerAboveWater = false;
    OnExitWater.Invoke();
}

void SwimAction::Update() {
    ThirdPersonController* cc = tpInput_ ? tpInput_->cc() : nullptr;
    if (!cc || !cc->isInitialized()) return;
    // A volume that no longer exists cannot match in OnTriggerExit, so the empty reference ends
    // the contact here.
    if (inTheWater && !waterObject) {
        ExitWater();
        return;
    }
    UpdateSwimming();
}

void SwimAction::UpdateSwimming() {
    if (!inTheWater) return;
    const float centre = characterCenter().y;
    if (waterObject) {
        waterHeight = SurfaceHeight();
        currentDepth = waterHeight - centre;
    }
    // Starting at the surface but stopping only 0.2 above it keeps small bobbing from flipping the
    // state. With the surface at 0, swimming starts at centre 0, continues at 0.15 and ends above
    // 0.2.
    if (!isSwimming && centre <= waterHeight) EnterSwimState();
    if (isSwimming && centre > waterHeight + 0.2f) ExitSwimState();
    // With the defaults a floating character has depth 0.3, below the 0.5 limit, so resting at the
    // surface counts as above water.
    const bool under = waterObject && currentDepth > underWaterDepth;
    if (under) {
        StaminaConsumption();
        GoUnderWater();
        return;
    }
    WaterRingEffect();
    GoAboveWater();
}

void SwimAction::GoUnderWater() {
    isUnderWater = true;
    // The capsule and the event are handled on the first frame only; later frames just keep
    // isUnderWater set.
    if (triggerUnderWater) return;
    if (engine::CapsuleCollider* capsule = tpInput_->cc()->capsuleCollider()) {
        // At the default radius 0.4 and height 0.8 the capsule is a sphere.
        capsule->SetRadius(colliderRadius);
        capsule->SetHeight(colliderHeight);
    }
    triggerUnderWater = true;
    triggerAboveWater = false;
    OnUnderWater.Invoke();
}

void SwimAction::GoAboveWater() {
    isUnderWater = false;
    if (triggerAboveWater) return;
    ThirdPersonController* cc = tpInput_->cc();
    if (engine::CapsuleCollider* capsule = cc->capsuleCollider()) {
        capsule->SetCenter(cc->colliderCenterDefault);
        capsule->SetRadius(cc->colliderRadiusDefault);
        capsule->SetHeight(cc->colliderHeightDefault);
    }
    triggerAboveWater = true;
    triggerUnderWater = false;
    OnAboveWater.Invoke();
}

void SwimAction::WaterRingEffect() {
    // Adds one for each frame with input longer than 0.1 (squared, 0.01).
    if (isSwimming && Vec::SqrMagnitude(tpInput_->cc()->input) > 0.01f) ++waterRingCount;
}

void SwimAction::StaminaConsumption() {
    ThirdPersonController* cc = tpInput_->cc();
    if (cc->currentStamina > 0.0f) {
        cc->ReduceStamina(stamina, true);
        // Restarted on every frame that spends stamina. Health is untouched until stamina reaches
        // zero.
        cc->currentStaminaRecoveryDelay = cc->staminaRecoveryDelay;
        return;
    }
    // At 10 per second, a frame of 0.02 seconds takes 0.2 health.
    const float loss = healthConsumption * engine::Time::deltaTime;
    cc->currentHealth -= loss;
    if (cc->currentHealth <= 0.0f) cc->TakeDamage(SilentDamage(1));
}

void SwimAction::EnterSwimState() {
    ThirdPersonController* cc = tpInput_->cc();
    isSwimming = true;
    // Both swim transitions restart the reached height from the present position, so time in the
    // water does not count as a fall.
    cc->heightReached = transform()->position().y;
    cc->isSprinting = false;
    cc->isJumping = false;
    cc->isCrouching = false;
    cc->isGrounded = false;
    // Ground checks and the ordinary movement and rotation stay off until ExitSwimState releases
    // them; SwimmingMovement steers the body meanwhile.
    cc->disableCheckGround = true;
    cc->lockMovement = true;
    cc->lockRotation = true;
    if (engine::Rigidbody* body = cc->rigidbody()) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f));
    }
    if (engine::Animator* anim = cc->animator(); anim && anim->runtimeAnimatorController()) {
        anim->SetBool("IsSwimming", true);
        anim->CrossFadeInFixedTime("Swimming", 0.25f);
    }
}

void SwimAction::ExitSwimState() {
    ThirdPersonController* cc = tpInput_->cc();
    isSwimming = false;
    cc->heightReached = transform()->position().y;
    cc->disableCheckGround = false;
    cc->lockMovement = false;
    cc->lockRotation = false;
    if (engine::Rigidbody* body = cc->rigidbody()) body->SetUseGravity(true);
    if (engine::Animator* anim = cc->animator(); anim && anim->runtimeAnimatorController()) {
        anim->SetBool("IsSwimming", false);
        anim->CrossFadeInFixedTime("Free Locomotion", 0.25f);
    }
}

void SwimAction::FixedUpdate() {
    if (isSwimming) SwimmingMovement();
}

void SwimAction::SwimmingMovement() {
    ThirdPersonController* cc = tpInput_->cc();
    engine::Rigidbody* body = cc ? cc->rigidbody() : nullptr;
    if (!body) return;
    // Height is dropped and the length capped at 1, so a diagonal is no faster than straight
    // ahead.
    Vector3 move = Vec::ClampMagnitude(Vector3(cc->moveDirection.x, 0.0f, cc->moveDirection.z), 1.0f);
    Vector3 velocity = move * swimForwardSpeed;
    const float target = waterHeight - heightOffset;
    const float centre = characterCenter().y;
    if (swimUpInput.GetButton()) {
        // The up input wins when both are held, and it stops lifting at the floating height, so it
        // cannot push the character out of the water.
        velocity.y = centre < target ? swimUpSpeed : 0.0f;
    } else if (swimDownInput.GetButton()) {
        velocity.y = -swimUpSpeed;
    } else {
        // Drifts to the floating height, slowing as it gets near: 0.2 below gives 0.8 up, while 1
        // below would give 4 and is capped at the default 2.
        velocity.y = engine::Mathf::Clamp((target - centre) * 4.0f, -swimUpSpeed, swimUpSpeed);
    }
    // A non-finite component leaves the body's velocity as it was.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) return;
    body->SetVelocity(velocity);
    if (Vec::SqrMagnitude(move) > 0.0001f) cc->RotateToDirection(move, swimRotationSpeed);
}

}  // namespace third_person
