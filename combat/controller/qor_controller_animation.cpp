// The controller's own animation states (crosshair override and AI navigation), the crosshair
// override graphic and the crosshair drawn in the interface pass.
#include <optional>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_graphic_placer.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_text.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/schedule/time.h"
#include "engine/ui/gui.h"

namespace QORToolkit {

namespace {

using State = QOR_Controller::ControllerAnimationState;

// One state's animation set, read from the controller's fields under the state's prefix.
struct AnimationSet {
    // The reference members point into the controller's own fields, so a set is meant for use
    // within one call and must not outlive the controller. Speed, delay and the other plain values
    // are copies.
    const QOR_AnimationClipReference& clip;
    const QOR_AvatarMaskReference& mask;
    float speed;
    float delay;
    const std::string& parameter;
    AnimatorParameterType parameterType;
    const std::string& onValue;
    const std::string& offValue;
    bool weaponOverrides;
};

// Pastes the prefix p onto fixed field names, so wander reads c.wanderAnimationRunnerClip and so
// on. It needs a controller named c in scope, and a new state needs fields with exactly these
// endings. The order of the values must match the members of AnimationSet.
#define QOR_ANIMATION_SET(p, overrides)                                                                         \
    AnimationSet {                                                                                              \
        c.p##AnimationRunnerClip, c.p##AnimationRunnerMask, c.p##AnimationRunnerClipSpeed,                     \
            c.p##AnimationRunnerClipDelay, c.p##AnimatorParameter, c.p##AnimatorParameterType, c.p##AnimatorOnValue, \
            c.p##AnimatorOffValue, overrides                                                                    \
    }

// A value outside the enum matches no case and gives an empty result, which callers must test
// before use. The crosshair state passes a plain false because weapon clips do not apply to it.
std::optional<AnimationSet> SetOf(const QOR_Controller& c, State S) {
    switch (S) {
        case State::CrossHairOverride: return QOR_ANIMATION_SET(crossHairOverride, false);
        case State::AINavWander: return QOR_ANIMATION_SET(wander, c.wanderAnimationRunnerEnableWeaponAnimationOverrides);
        case State::AINavMoveToDestination:
            return QOR_ANIMATION_SET(toDestination, c.toDestinationAnimationRunnerEnableWeaponAnimationOverrides);
        case State::AINavRotateAroundLeft:
            return QOR_ANIMATION_SET(rotateAroundLeft, c.rotateAroundLeftAnimationRunnerEnableWeaponAnimationOverrides);
        case State::AINavRotateAroundRight:
            return QOR_ANIMATION_SET(rotateAroundRight,
                                     c.rotateAroundRightAnimationRunnerEnableWeaponAnimationOverrides);
        case State::AINavMoveBack:
            return QOR_ANIMATION_SET(moveBack, c.moveBackAnimationRunnerEnableWeaponAnimationOverrides);
        case State::AINavMoveForward:
            return QOR_ANIMATION_SET(moveForward, c.moveForwardAnimationRunnerEnableWeaponAnimationOverrides);
        case State::AINavFalling:
            return QOR_ANIMATION_SET(aiFall, c.aiFallAnimationRunnerEnableWeaponAnimationOverrides);
    }
    return std::nullopt;
}

#undef QOR_ANIMATION_SET

// Relies on the order of the enum: the navigation states must stay together between AINavWander
// and AINavMoveForward, with the crosshair and falling states outside that range.
bool Navigating(State S) { return S >= State::AINavWander && S <= State::AINavMoveForward; }

}  // namespace

// Navigation states wait for a moving agent, falling for the air.
bool QOR_Controller::AnimationStateMayStart(ControllerAnimationState State) {
    // A character without an agent may start these states at any time; one with an agent has to
    // wait until it is no longer stopped. The crosshair state passes both tests unconditionally.
    if (Navigating(State)) {
        const engine::NavMeshAgent* agent = meNavAgent.get();
        return !agent || !agent->isStopped();
    }
    return State != ControllerAnimationState::AINavFalling || meEntity->isInTheAir();
}

// A weapon's own clip for the state, out of idle mode and where the state allows it.
const AnimatorClipRunnerOverride* QOR_Controller::WeaponOverrideOf(ControllerAnimationState State) {
    const std::optional<AnimationSet> set = SetOf(*this, State);
    if (!set || State == ControllerAnimationState::CrossHairOverride || !set->weaponOverrides || inIdleMode)
        return nullptr;
    const WeaponPtr weapon = CurrentEquippedWeapon();
    return weapon ? weapon->ConvertClipIntoOverrideClip(set->clip.AnimationClip()) : nullptr;
}

// Picks the clip, mask, speed and delay from the state or from the weapon's override, then works
// out how the runner is to treat whatever is playing. Calling it again for a navigation or falling
// state that is already playing changes nothing.
void QOR_Controller::StartAnimationRunner(ControllerAnimationState State, QOR_AnimationsRunner* AnimationRunner) {
    const std::optional<AnimationSet> set = SetOf(*this, State);
    if (!set || !AnimationRunner || !AnimationStateMayStart(State)) return;
    engine::AnimationClip* clip = set->clip.AnimationClip();
    engine::AvatarMask* mask = set->mask.AvatarMask();
    float speed = set->speed;
    float delay = set->delay;
    engine::AnimationClip* overridden = nullptr;
    const AnimatorClipRunnerOverride* weapon = WeaponOverrideOf(State);
    if (weapon) {
        mask = weapon->animationRunnerMask.AvatarMask();
        // Has to come before clip is replaced on the next line, as it hands on the state's own
        // clip. Without a mask on the override, no overridden clip is passed.
        if (mask) overridden = clip;
        clip = weapon->animationRunnerClip.AnimationClip();
        speed = weapon->animationRunnerClipSpeed;
        delay = weapon->animationRunnerClipDelay;
    }
    // Tested after the override is applied, since the state and the weapon's override can each
    // have no clip set.
    if (!clip) return;
    // Navigation states interrupt, and block only with a weapon clip; the crosshair does both.
    // Falling with a weapon clip blocks without interrupting, while falling with its own clip does
    // not block and interrupts only if an override clip is running.
    bool interrupt = true;
    bool block = State == ControllerAnimationState::CrossHairOverride || weapon;
    if (State == ControllerAnimationState::AINavFalling) {
        interrupt = weapon ? false : AnimationRunner->IsAnimationClipOverrideRunning();
        block = weapon != nullptr;
    }
    // The mask is compared as well, so the same clip under another mask counts as a new animation
    // and is started.
    const bool again = AnimationRunner->IsAnimationRunning(clip) && AnimationRunner->avatarMask.get() == mask;
    // The crosshair clip is exempt and starts over on each call.
    if (State != ControllerAnimationState::CrossHairOverride && again) return;
    AnimationRunner->StartAnimation(clip, delay, speed, mask, interrupt, block, false, overridden);
}

// The crosshair's end leaves a reload animation playing out.
void QOR_Controller::EndAnimationRunner(ControllerAnimationState State, QOR_AnimationsRunner* AnimationRunner,
                                        float Delay) {
    // Unlike the start, the end does not ask whether the state may start, so a navigation state
    // can be ended after the agent has stopped.
    const std::optional<AnimationSet> set = SetOf(*this, State);
    if (!set || !AnimationRunner) return;
    engine::AnimationClip* clip = set->clip.AnimationClip();
    if (State == ControllerAnimationState::CrossHairOverride) {
        if (!clip) return;
        // EndAnimation names the crosshair's clip and so leaves a reload clip alone, whereas
        // InterruptCurrentAnimation takes no clip and would cut the reload short.
        if (IsReloading())
            AnimationRunner->EndAnimation(clip, Delay);
        else
            AnimationRunner->InterruptCurrentAnimation(true);
        return;
    }
    // Makes the same choice as the start. Without it, the state's own clip would be ended while
    // the weapon's is the one playing.
    if (const AnimatorClipRunnerOverride* weapon = WeaponOverrideOf(State)) clip = weapon->animationRunnerClip.AnimationClip();
    if (clip) AnimationRunner->EndAnimation(clip, Delay);
}

void QOR_Controller::StartAnimation(ControllerAnimationState State, engine::Animator* Animator) {
    // Only switching on is subject to this test; EndAnimation sets the off value whatever the
    // agent or the character is doing.
    if (!AnimationStateMayStart(State)) return;
    SetStateParameter(State, Animator, true);
}

void QOR_Controller::EndAnimation(ControllerAnimationState State, engine::Animator* Animator) {
    SetStateParameter(State, Animator, false);
}

// A Bool value other than "True" or "False" is reported, then read ignoring case.
void QOR_Controller::SetStateParameter(ControllerAnimationState State, engine::Animator* Animator, bool On) {
    const std::optional<AnimationSet> set = SetOf(*this, State);
    // A state without a parameter name is skipped quietly, and so is an animator whose object is
    // inactive in the hierarchy.
    if (!set || set->parameter.empty() || !Animator || !Animator->gameObject()->activeInHierarchy()) return;
    const std::string& value = On ? set->onValue : set->offValue;
    if (set->parameterType != AnimatorParameterType::Bool) {
        On ? QOR_AnimatorParameter::Start(Animator, set->parameter, set->parameterType, value)
           : QOR_AnimatorParameter::End(Animator, set->parameter, set->parameterType, value);
        return;
    }
    // With "true" the text is logged and the parameter is still set; with "maybe" it is logged and
    // the parameter keeps its value, because parsing gives no result.
    if (value != "True" && value != "False") AddToDiagnosticLog(QOR_AnimatorParameter::kBadBoolText);
    if (const std::optional<bool> parsed = Text::ParseBool(value)) Animator->SetBool(set->parameter, *parsed);
}

// Gives null for any other graphic type and while no override graphic exists. Otherwise it returns
// the existing object after placing it, so repeated calls move the same graphic instead of adding
// new ones.
engine::GameObject* QOR_Controller::ActivateGraphic(ControllerGraphicType GraphicType) {
    engine::GameObject* graphic = CrossHairOverrideGraphic.get();
    if (GraphicType != ControllerGraphicType::CrossHairOverride || !graphic) return nullptr;
    // The position settings come from the crosshair override's fields, and the character's own
    // object is passed as the parent to fall back on. The name comes from indexing the enum's name
    // table, which the type check above keeps within range.
    GraphicPlacer{.startPosition = crossHairOverrideStartPosition,
                  .auxiliarySoftTarget = crossHairOverridePositionAuxiliarySoftTarget,
                  .onObject = &crossHairOverridePositionOnObject,
                  .onTag = crossHairOverridePositionOnTag,
                  .offset = crossHairOverrideAestheticsPositionOffset,
                  .forwardOffset = crossHairOverrideAestheticsPositionForwardOffset,
                  .rightOffset = crossHairOverrideAestheticsPositionRightOffset,
                  .graphicName = engine::EnumNames<ControllerGraphicType>::names[static_cast<int>(GraphicType)],
                  .selfParent = gameObject()}
        .Place(*meEntity, *graphic);
    return graphic;
}

// Centred on the crosshair point, counted from the top left, at the texture's own size.
void QOR_Controller::OnGUI() {
    // Nothing is drawn while the time scale is zero.
    if (engine::Time::timeScale == 0.0f || !crosshairEnabled) return;
    engine::Texture* shown = nullptr;
    engine::Texture* special = crossHairOverride.Texture();
    // The override texture needs both flags, and the plain one needs the override flag to be off.
    // If the override is asked for but showCrossHairOnKey is off or its texture is missing,
    // neither is drawn.
    if (showCrossHairOnKey && special && showCrossHairOverride)
        shown = special;
    else if (engine::Texture* plain = crosshair.Texture(); plain && !showCrossHairOverride)
        shown = plain;
    if (!shown) return;
    engine::RenderSystem& screen = engine::RenderSystem::Current();
    const engine::Vector2 size(float(shown->width), float(shown->height));
    // The vertical position is a fraction counted from the bottom, while drawing counts from the
    // top, hence the subtraction: 0.25 on a screen 1080 high gives 1080 - 270 = 810.
    const engine::Vector2 centre(crosshairPositionX * float(screen.screenWidth()),
                                 float(screen.screenHeight()) - crosshairPositionY * float(screen.screenHeight()));
    // The rectangle starts at its top left corner, so half the size is taken off: a 32 x 64
    // texture centred on (960, 540) starts at (944, 508).
    engine::GUI::DrawTexture(engine::Rect{centre - size * 0.5f, size}, shown);
}

}  // namespace QORToolkit
