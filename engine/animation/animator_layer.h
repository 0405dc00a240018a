#pragma once
#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_layer_machines.h"
#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;
class AnimatorParameters;

// One layer's state machine at run time: the current state, the state a transition
// leads to, their times, and the layer's own state behaviours.
class AnimatorLayer {
public:
    struct Playback {
        int state = -1;
        double time = 0.0;  // normalized: loops of the state's length
        bool fresh = true;  // not advanced since it began, so its start counts as passed
    };

    AnimatorLayer(AnimatorController& controller, int index);

    int index() const { return index_; }
    float weight = 1.0f;

    const Playback& current() const { return current_; }
    const Playback& next() const { return next_; }
    bool inTransition() const { return next_.state >= 0; }

    // Advances by `deltaTime` seconds of animator time, fires the clips' events, takes a
    // transition that is due and runs the state behaviours.
    void Update(Animator& animator, AnimatorParameters& parameters, float deltaTime);
    // Switches at once; a negative infinite time keeps a state that already plays.
    void Play(Animator& animator, int state, float normalizedTime);
    void CrossFade(Animator& animator, int state, double seconds, double normalizedOffset);

    AnimatorStateInfo StateInfo(const Playback& playback) const;
    std::vector<AnimatorClipInfo> ClipInfo(const Playback& playback) const;
    double StateLength(int state) const;
    const AnimatorControllerLayer& data() const;
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& behaviours(int state) const {
        return behaviours_[static_cast<std::size_t>(state)];
    }
    int stateCount() const { return static_cast<int>(behaviours_.size()); }
    const AnimatorLayerMachines& machines() const { return machines_; }

private:
    enum class Call { Enter, Update, Exit };

    void EnsureEntered(Animator& animator);
    void Advance(Playback& playback, float deltaTime) const;
    void FireEvents(Animator& animator, const Playback& before, const Playback& after) const;
    bool TryTransitions(Animator& animator, AnimatorParameters& parameters, const Playback& before);
    bool Qualifies(const AnimatorStateTransition& transition, const AnimatorParameters& parameters,
                   const Playback& before) const;
    void StartTransition(Animator& animator, int state, double seconds, double normalizedOffset);
    void FinishTransition(Animator& animator);
    bool MoveMachines(Animator& animator, int state);
    void Notify(Animator& animator, Call call, const Playback& playback);
    float Weight(const Playback& playback) const;

    Ref<AnimatorController> controller_;
    int index_;
    Playback current_;
    Playback next_;
    double elapsed_ = 0.0;
    double duration_ = 0.0;
    bool entered_ = false;
    unsigned changes_ = 0;  // counts switches, so a callback that switched state ends the step
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    AnimatorLayerMachines machines_;
};

}  // namespace engine
