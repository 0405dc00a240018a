#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace gameplay {

// Holds its animator's clips for a random pick; nothing picks one yet, so the named call it
// cancels on disable is never scheduled.
class RandomAnimatorController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::AnimationClip>> animationClips;

    template <class F> void Fields(F& f) { f("animator", animator); }
    template <class M> static void Methods(M& m) {
        m("PlayRandomAnimation", &RandomAnimatorController::PlayRandomAnimation);
    }

    void OnEnable() override;
    void OnDisable() override;
    void PlayRandomAnimation() {}
};

}  // namespace gameplay
