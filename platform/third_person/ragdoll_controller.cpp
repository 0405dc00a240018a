/*
 * Swaps the animator for the ragdoll and back, with a timer between the two. While active_ is set,
 * a further hit neither raises the event again nor prolongs the fall.
 */
#include "platform/third_person/ragdoll_controller.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(RagdollController);

void RagdollController::Start() {
    character_ = GetComponent<Character>();
    // `this` is passed as owner so that OnDestroy can remove the lambda, which must not outlive
    // it.
    if (character_) character_->onActiveRagdoll.Subscribe([this](const Damage&) { ActivateRagdoll(); }, this);
}

void RagdollController::OnDestroy() {
    if (character_) character_->onActiveRagdoll.UnsubscribeOwner(this);
}

void RagdollController::ActivateRagdoll() {
    if (active_ || !character_) return;
    active_ = true;
    character_->ragdolled = true;
    if (engine::Animator* anim = character_->animator()) anim->enabled = false;
    onActiveRagdoll.Invoke();
    // A direct StandUp leaves its timer running; without this it would cut the next fall short.
    CancelInvoke("StandUp");
    Invoke("StandUp", timeToStandUp, [this] { StandUp(); });
}

void RagdollController::StandUp() {
    if (!active_ || !character_ || character_->isDead()) return;
    active_ = false;
    character_->ragdolled = false;
    if (engine::Animator* anim = character_->animator()) anim->enabled = true;
    onStandUp.Invoke();
}

}  // namespace third_person
