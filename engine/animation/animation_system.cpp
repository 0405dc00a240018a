/*
 * Steps the tracked animators and then the playable graphs once a frame. Animators join through
 * Track and are held by Ref, so destroyed ones read as null and are swept out after the loop.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace engine {

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Module<AnimationSystem>(); }

AnimationSystem* AnimationSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindModule<AnimationSystem>() : nullptr;
}

void AnimationSystem::Track(Animator& animator) {
    const Ref<Animator> ref(&animator);
    // Compares ids, so tracking an animator twice still steps it once a frame.
    if (std::none_of(animators_.begin(), animators_.end(), [&](const Ref<Animator>& r) { return r.id() == ref.id(); }))
        animators_.push_back(ref);
}

void AnimationSystem::AfterUpdate() {
    // Animators made by a callback join from the next frame.
    const std::size_t count = animators_.size();
    // Goes by index because a Tick may add animators and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i].get(); animator && animator->isActiveAndEnabled())
            animator->Tick(Time::deltaTime);
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref; });
    playables_.AdvanceFrame(Time::deltaTime, Time::unscaledDeltaTime);
}

}  // namespace engine
