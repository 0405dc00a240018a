#pragma once
#include <vector>

#include "engine/animation/playable_store.h"
#include "engine/core/ref.h"
#include "engine/engine_module.h"

namespace engine {

class Animator;

// Per-run animation: steps every live animator after Update, then the playing graphs.
class AnimationSystem final : public EngineModule {
public:
    static AnimationSystem& Current();
    // The running engine's system, without making one.
    static AnimationSystem* Find();

    void Track(Animator& animator);
    PlayableStore& playables() { return playables_; }
    const PlayableStore& playables() const { return playables_; }
    void AfterUpdate() override;

private:
    std::vector<Ref<Animator>> animators_;
    PlayableStore playables_;
};

}  // namespace engine
