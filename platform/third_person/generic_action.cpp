/*
 * Runs scripted actions offered by trigger volumes. The trigger callbacks maintain the list of
 * volumes in reach, and Update either picks the nearest one and checks its input, or, while an
 * action plays, waits for its animation to end. TriggerAnimation takes control of the character by
 * setting customAction, and EndAction gives it back, so the two must stay paired.
 */
#include "platform/third_person/generic_action.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"

namespace third_person {

ENGINE_COMPONENT(GenericAction);

void GenericAction::Start() { tpInput_ = GetComponent<ThirdPersonInput>(); }

void GenericAction::Update() {
    if (!tpInput_ || !tpInput_->cc()) return;
    if (isPlayingAnimation) {
        CheckEnd();
        return;
    }
    CheckForTriggerAction();
}

void GenericAction::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.GetComponent<TriggerGenericAction>();
    if (!trigger) return;
    // Keeps a trigger in the list once, even if enter is reported again, and so raises
    // OnPlayerEnter once per stay.
    for (const auto& known : triggerActions)
        if (known.get() == trigger) return;
    triggerActions.emplace_back(trigger);
    trigger->OnPlayerEnter.Invoke();
}

void GenericAction::OnTriggerExit(engine::Collider& other) {
    auto* trigger = other.GetComponent<TriggerGenericAction>();
    if (!trigger) return;
    std::erase_if(triggerActions, [trigger](const auto& known) { return known.get() == trigger || !known; });
    // A playing action keeps its trigger after the character leaves the volume, because CheckEnd
    // needs its animation name and EndAction its events.
    if (triggerAction.get() == trigger && !isPlayingAnimation) triggerAction = nullptr;
    trigger->OnPlayerExit.Invoke();
}

TriggerGenericAction* GenericAction::Nearest() {
    // Disabled triggers are dropped, not skipped: one that is enabled again returns to the list
    // only through another OnTriggerEnter.
    std::erase_if(triggerActions, [](const auto& known) { return !known || !known->isActiveAndEnabled(); });
    TriggerGenericAction* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& known : triggerActions) {
        const float d = engine::Vec::Distance(known->transform()->position(), transform()->position());
        if (d < best) {
            best = d;
            nearest = known.get();
        }
    }
    return nearest;
}

void GenericAction::CheckForTriggerAction() {
    // An empty list is not enough to stop here: a trigger left behind during its animation is
    // still current and must reach the line below that clears it.
    if ((triggerActions.empty() && !triggerAction) || lockTriggerEvents) return;
    TriggerGenericAction* nearest = Nearest();
    // Comparing with the current trigger makes validation happen on a change, not on every frame
    // spent in the volume.
    if (!isPlayingAnimation && nearest && nearest != triggerAction.get()) {
        triggerAction = nearest;
        nearest->OnValidate.Invoke(gameObject());
        onEnterTriggerAction.Invoke(nearest);
    }
    if (!nearest && !isPlayingAnimation) triggerAction = nullptr;
    TriggerActionInput();
}

bool GenericAction::CanPerformAction() {
    const ThirdPersonController* cc = tpInput_->cc();
    return triggerAction && !cc->customAction && cc->isGrounded && !cc->isJumping && !cc->isRolling && !cc->isDead();
}

void GenericAction::TriggerActionInput() {
    if (!triggerAction || !CanPerformAction()) return;
    if (triggerAction->autoAction || triggerAction->actionInput.GetButtonDown()) TriggerAnimation();
}

void GenericAction::TriggerAnimation() {
    ThirdPersonController* cc = tpInput_->cc();
    isPlayingAnimation = true;
    animationStarted_ = false;
    cc->customAction = true;
    cc->input = engine::Vector3(0.0f);
    triggerAction->OnStartAnimation.Invoke();
    onStartAction.Invoke(triggerAction.get());
    engine::Animator* anim = cc->animator();
    if (anim && anim->runtimeAnimatorController() && !triggerAction->playAnimation.empty()) {
        anim->CrossFadeInFixedTime(triggerAction->playAnimation, 0.1f);
        animationStarted_ = true;
        return;
    }
    // Without an animation to wait for, the action starts and ends within this same call.
    EndAction();
}

void GenericAction::CheckEnd() {
    // If the trigger has vanished during play, EndAction still frees the character but has nothing
    // to raise events on.
    if (!triggerAction || !animationStarted_) {
        EndAction();
        return;
    }
    engine::Animator* anim = tpInput_->cc()->animator();
    if (!anim) {
        EndAction();
        return;
    }
    const auto info = anim->GetCurrentAnimatorStateInfo(0);
    const bool playing = info.IsName(triggerAction->playAnimation) && info.normalizedTime < 1.0f;
    // During the 0.1 second blend the layer may still report the old state, so a running
    // transition also keeps the action alive.
    if (!playing && !anim->IsInTransition(0)) EndAction();
}

void GenericAction::EndAction() {
    ThirdPersonController* cc = tpInput_->cc();
    // State is released before the events, so listeners find the character free. triggerAction
    // stays set, which avoids validating the same trigger again.
    isPlayingAnimation = false;
    animationStarted_ = false;
    if (cc) cc->customAction = false;
    TriggerGenericAction* ended = triggerAction.get();
    if (!ended) return;
    ended->OnEndAnimation.Invoke();
    onEndAction.Invoke(ended);
}

}  // namespace third_person
