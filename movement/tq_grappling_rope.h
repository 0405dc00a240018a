/*
 * Holds the settings, live state and overridable steps of the rope action. Scene data fills the
 * settings through Fields, while animation marks and scene events reach the action through the
 * names in Methods. The virtual steps are where the layers join in: they extend FindComponents and
 * SetAimingMode and call the base version first. The live state is public and shared by the frame,
 * physics and animation paths, so a change to one flag has to be followed through all three.
 */
#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene_event.h"
#include "engine/schedule/routine.h"
#include "movement/eph_types.h"
#include "movement/tq_spring_rope.h"
#include "platform/third_person/head_track.h"
#include "platform/third_person/input_binding.h"

namespace com::quillon::games {

class tqGrapplingRopeUI;
class tqScreenCrosshair;
class tqThirdPersonController;
class tqThirdPersonInput;

// The numbers 0 to 3 go to the animator and the names are listed again at the end, so keep the
// order in all places.
enum class GrapplingRopeStateType { None, Aiming, Throw, GrapplingMove };

// The web-swing: aim at a point, throw the rope there 0.2 s later by itself, be pulled along
// a curved path and let go on arrival. The hub may suspend it (`IsAvailable`) and stop it
// (`Interrupt`). The concrete layers decide which combat inputs it locks while aiming.
class tqGrapplingRope : public engine::Behaviour {
public:
    third_person::InputBinding aimInput{"T"};
    third_person::InputBinding throwInput{"Mouse0"};
    third_person::InputBinding cancelInput{"Y"};
    // When set, letting go of aimInput leaves aiming mode.
    bool aimHoldingButton = false;
    std::string cameraState = "GrapplingRope";
    std::string aimingCameraState = "Aiming";
    // Vertical speed given to the body in the Throw state; exactly 1 turns this off.
    float gravityMultiplier = 0.5f;
    engine::Ref<tqSpringRope> springRope;
    // While set, ropeAmount is neither checked nor spent.
    bool useUnlimitedRope = true;
    int ropeAmount = 0;
    // Respected by the pick-up and shown in the UI; SetAmount does not enforce it.
    int ropeMaxAmount = 10;
    bool noDamageOnAction = true;
    bool noRagdollOnAction = true;
    engine::LayerMask targetLayerMask{1};
    // Read over the pull's progress from 0 to 1; it scales how far each step reaches ahead of the
    // even path.
    engine::AnimationCurve moveSpeedCurve{{{0.0f, 1.0f}, {0.95f, 1.5f}, {1.0f, 1.0f}}};
    // Height added to the path over the same progress. It passes 0.06 at 0.65 and is back to 0 at
    // 1, so the pull ends on the target itself.
    engine::AnimationCurve offsetYCurve{{{0.0f, 0.0f, 0.0f, 0.35f}, {0.65f, 0.06f}, {1.0f, 0.0f}}};
    // The maximum is the length of the aim ray.
    FloatMinMax distanceLimit{1.0f, 20.0f};
    // Units per second; the pull lasts the start distance divided by this.
    float moveSpeed = 10.0f;
    // Handed to the controller in each physics step of the pull. Zero turns off both the cost and
    // the checks for an empty bar.
    float grapplingStamina = 20.0f;
    float staminaRecoveryDelay = 1.5f;
    bool canMoveOnAiming = true;
    engine::Ref<engine::AudioClip> acThrowRope;
    engine::Ref<engine::AudioClip> acStartGrappling;
    float pitchRange = 0.2f;
    bool allowFromFreeFlying = true;
    bool allowFromFreeClimb = true;
    bool allowFromWaterSurface = true;
    // Largest angle in degrees between the aim and the hero's forward while hanging on a wall.
    float maxAimingAngleOnFreeClimb = 100.0f;
    // Holds the forward input during the pull, so the hero arrives pushing ahead.
    bool autoTransitToFreeClimb = true;

    engine::SceneEvent<> OnStartAction;
    engine::SceneEvent<> OnCancelAction;
    engine::SceneEvent<> OnMoving;
    engine::SceneEvent<> OnFinishAction;
    engine::SceneEvent<int> OnRopeCollected;
    engine::SceneEvent<> OnRopeEmpty;

    template <class F> void Fields(F& f) {
        f("aimInput", aimInput);
        f("throwInput", throwInput);
        f("cancelInput", cancelInput);
        f("aimHoldingButton", aimHoldingButton);
        f("cameraState", cameraState);
        f("aimingCameraState", aimingCameraState);
        f("gravityMultiplier", gravityMultiplier);
        f("springRope", springRope);
        f("useUnlimitedRope", useUnlimitedRope);
        f("ropeAmount", ropeAmount);
        f("ropeMaxAmount", ropeMaxAmount);
        f("noDamageOnAction", noDamageOnAction);
        f("noRagdollOnAction", noRagdollOnAction);
        f("targetLayerMask", targetLayerMask);
        f("moveSpeedCurve", moveSpeedCurve);
        f("offsetYCurve", offsetYCurve);
        f("distanceLimit", distanceLimit);
        f("moveSpeed", moveSpeed);
        f("grapplingStamina", grapplingStamina);
        f("staminaRecoveryDelay", staminaRecoveryDelay);
        f("canMoveOnAiming", canMoveOnAiming);
        f("acThrowRope", acThrowRope);
        f("acStartGrappling", acStartGrappling);
        f("pitchRange", pitchRange);
        f("allowFromFreeFlying", allowFromFreeFlying);
        f("allowFromFreeClimb", allowFromFreeClimb);
        f("allowFromWaterSurface", allowFromWaterSurface);
        f("maxAimingAngleOnFreeClimb", maxAimingAngleOnFreeClimb);
        f("autoTransitToFreeClimb", autoTransitToFreeClimb);
        f("OnStartAction", OnStartAction);
        f("OnCancelAction", OnCancelAction);
        f("OnMoving", OnMoving);
        f("OnFinishAction", OnFinishAction);
        f("OnRopeCollected", OnRopeCollected);
        f("OnRopeEmpty", OnRopeEmpty);
        // Checked only when reading. Zero would break the division for the pull's duration, and
        // the negated comparison also refuses a NaN.
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!(moveSpeed > 0.0f)) f.Fail("moveSpeed", "must be above zero");
    }

    // Scenes and animation marks call by these strings, so renaming one breaks the data that uses
    // it.
    template <class M> static void Methods(M& m) {
        m("ThrowRope", &tqGrapplingRope::ThrowRope);
        m("ReadyToGrappleRope", &tqGrapplingRope::ReadyToGrappleRope);
        m("Interrupt", &tqGrapplingRope::Interrupt);
        m("SetAmount", &tqGrapplingRope::SetAmount);
    }

    // From here on live state, left out of Fields and so not part of the scene data.
    bool isAvailable = false;
    // True from the start of the aim to the end of the pull or a cancel.
    bool isOnAction = false;
    // True only during the pull; FixedUpdate does nothing without it.
    bool isOnMoveAction = false;
    bool isAiming = false;
    bool isValidTarget = false;
    // Set when the wait ends and cleared when the pull begins; meanwhile no new aim is accepted.
    bool isThrowing = false;
    GrapplingRopeStateType grapplingRopeState = GrapplingRopeStateType::None;
    engine::Vector3 aimPosition{0.0f};
    engine::Vector3 startPosition{0.0f};
    // The hook plus lookAtOffset, fixed when the pull begins, so a hook that moves later is not
    // followed.
    engine::Vector3 targetPosition{0.0f};
    engine::Vector3 newPosition{0.0f};
    // Distance to targetPosition; the pull is over once it is no more than colliderRadius.
    float remainDistance = 0.0f;
    float targetDistance = 0.0f;
    float timer = 0.0f;
    float colliderRadius = 0.0f;
    engine::Vector3 lookAtOffset{0.0f};
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Camera position + camera forward × the reach.
    virtual engine::Vector3 AimPoint() const;
    virtual engine::Vector3 AimDirection() const;
    virtual bool IsAvailable() const { return isAvailable; }
    // Turning it off stops the input handling but not a pull in progress, which FixedUpdate
    // carries on; Interrupt ends that.
    virtual void IsAvailable(bool value) { isAvailable = value; }
    virtual bool GrapplingRopeAimingCondition();
    // Offered to scenes; the automatic throw does not ask it.
    virtual bool GrapplingRopeThrowCondition();
    virtual void CheckChainedAction();
    virtual void UpdateThrowInput();
    virtual void UpdateCancelInput();
    // An override must call the base version, which holds the state change and the events. It is
    // called for the end of a pull as well, not only for aiming.
    virtual void SetAimingMode(bool enable, bool isCancled);
    virtual void MoveAndRotate();
    virtual void UpdateAimPosition();
    // The throw animation's mark where the pull begins.
    virtual void ReadyToGrappleRope();
    virtual void ReleaseHook(bool immediate);
    virtual void FinishGrapplingMove(bool byForce);
    // Lets go of the rope at once, leaving the hero where it is.
    virtual void Interrupt();

    GrapplingRopeStateType GrapplingRopeState() const { return grapplingRopeState; }
    void GrapplingRopeState(GrapplingRopeStateType value);
    tqGrapplingRopeUI* GrapplingRopeUI();
    // The scene's crosshair, found and given the controller on first use.
    virtual tqScreenCrosshair* ScreenCrosshair();
    bool IsOnAction() const { return isOnAction; }
    // The throw animation's mark where the rope leaves the hand.
    void ThrowRope();
    // Adds ropes (no cap) and shows the count.
    void SetAmount(int value);

protected:
    tqGrapplingRope() = default;
    // The start after the first frame: finds what the rope needs; a layer takes its own input.
    virtual void FindComponents();
    tqThirdPersonInput* input() const;

private:
    engine::Routine StartRoutine();
    engine::Routine AutoThrowGrapple();
    engine::Routine CheckGroundAbility();
    engine::Routine EnableWebBtnControls();
    void StartButtonRoutines();
    void StopAutoThrow();
    void RestoreCharacter();
    bool HangsOnWall() const;
    bool HubPlayerHangsOnWall() const;
    bool SwimmingAllows() const;
    bool IsPartOfHero(const engine::Collider* collider) const;
    void PlayClip(engine::AudioClip* clip);
    void StopAudio();

    // Filled by FindComponents and empty before it.
    engine::Ref<tqThirdPersonInput> input_;
    engine::Ref<tqThirdPersonController> cc_;
    engine::Ref<third_person::HeadTrack> headTrack_;
    engine::Ref<engine::AudioSource> audioSource_;
    // Looked up on first use, as the UI belongs to the scene and not to the hero.
    engine::Ref<tqGrapplingRopeUI> ropeUI_;
    engine::Ref<tqScreenCrosshair> crosshair_;
    engine::Coroutine autoThrow_;
    // Tells whether autoThrow_ is still waiting; the handle itself is not cleared.
    bool autoThrowPending_ = false;
};

}  // namespace com::quillon::games

ENGINE_ENUM_NAMES(com::quillon::games::GrapplingRopeStateType, "None", "Aiming", "Throw", "GrapplingMove");
