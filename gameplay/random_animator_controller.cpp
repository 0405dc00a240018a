/*
 * Rebuilds the clip list from the animator's controller at each enabling, so it follows whichever
 * controller is set at that moment; without an animator or a controller the list stays empty.
 */
#include "gameplay/random_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(RandomAnimatorController);

void RandomAnimatorController::OnEnable() {
    animator = GetComponent<engine::Animator>();
    animationClips.clear();
    engine::AnimatorController* controller = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!controller) return;
    for (engine::AnimationClip* clip : controller->animationClips()) animationClips.emplace_back(clip);
}

void RandomAnimatorController::OnDisable() { CancelInvoke("PlayRandomAnimation"); }

}  // namespace gameplay
