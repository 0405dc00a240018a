/*
 * Plays one layer by advancing normalized times, firing clip events, starting and finishing
 * transitions, and calling state behaviours. Update drives a step, while Play and CrossFade switch
 * from outside; both routes meet in StartTransition, Play and FinishTransition. A valid state in
 * next_ means a fade is running, and FinishTransition turns it into current_. Callbacks can switch
 * states or destroy the animator midway, so each switch raises changes_, and code that goes on
 * after a callback compares that counter or asks whether the animator is alive.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_parameters.h"
#include "engine/core/fault.h"

namespace engine {

namespace {

// How many of the marks `mark + k` (k = 0 only, or every k >= 0 when repeating) lie in
// the window from `from` (exclusive, unless `includeFrom`) to `to` (inclusive).
int Crossings(double from, double to, double mark, bool repeats, bool includeFrom) {
    // Time that ran backwards, as with a negative speed, crosses nothing.
    if (to < from) return 0;
    if (!repeats) return (includeFrom ? mark >= from : mark > from) && mark <= to ? 1 : 0;
    // Finds the first and last k whose mark lies in the window. From 0.9 to 2.3 with mark 0.5,
    // first is floor(0.4) + 1 = 1 and last is floor(1.8) = 1, so one mark is crossed, at 1.5.
    const double first = includeFrom ? std::ceil(from - mark) : std::floor(from - mark) + 1.0;
    const double last = std::floor(to - mark);
    // Raising first to 0 leaves out repeats before the mark itself, and the outer max turns an
    // empty range into 0.
    return static_cast<int>(std::max(0.0, last - std::max(first, 0.0) + 1.0));
}

// Lengths are used as divisors, so zero or less is replaced by 1.
double SafeLength(double length) { return length > 0.0 ? length : 1.0; }

}  // namespace

AnimatorLayer::AnimatorLayer(AnimatorController& controller, int index)
    : controller_(&controller), index_(index), machines_(controller.layers[static_cast<std::size_t>(index)]) {
    const AnimatorControllerLayer& layer = data();
    // The first layer starts at full weight whatever its data says.
    weight = index == 0 ? 1.0f : layer.weight;
    // Only the index is set here. Enter callbacks need an animator, so they wait for
    // EnsureEntered.
    current_.state = layer.defaultStateIndex();
    for (const AnimatorState& state : layer.states) {
        // Every state gets a list, even an empty one, so behaviours_ can be indexed by state.
        auto& list = behaviours_.emplace_back();
        for (const StateBehaviourEntry& entry : state.behaviours)
            if (auto made = entry.Instantiate()) list.push_back(std::move(made));
    }
}

const AnimatorControllerLayer& AnimatorLayer::data() const {
    return controller_->layers[static_cast<std::size_t>(index_)];
}

double AnimatorLayer::StateLength(int state) const {
    const AnimatorState& data = this->data().states[static_cast<std::size_t>(state)];
    const AnimationClip* clip = controller_->ClipOf(data);
    // A clip's length takes precedence over the state's own, which counts only for a state without
    // motion.
    return SafeLength(clip ? clip->length : data.length);
}

AnimatorStateInfo AnimatorLayer::StateInfo(const Playback& playback) const {
    if (playback.state < 0) return {};
    const AnimatorState& state = data().states[static_cast<std::size_t>(playback.state)];
    const AnimationClip* clip = controller_->ClipOf(state);
    AnimatorStateInfo info;
    info.fullPathHash = Animator::StringToHash(data().name + "." + state.name);
    info.shortNameHash = Animator::StringToHash(state.name);
    info.tagHash = Animator::StringToHash(state.tag);
    info.normalizedTime = static_cast<float>(playback.time);
    info.length = static_cast<float>(StateLength(playback.state));
    info.speed = state.speed;
    info.speedMultiplier = state.speedMultiplier;
    info.loop = clip ? clip->loop : state.loop;
    return info;
}

std::vector<AnimatorClipInfo> AnimatorLayer::ClipInfo(const Playback& playback) const {
    if (playback.state < 0) return {};
    AnimationClip* clip = controller_->ClipOf(data().states[static_cast<std::size_t>(playback.state)]);
    if (!clip) return {};
    return {AnimatorClipInfo{clip, Weight(playback)}};
}

// During a cross-fade the two states share the layer by the fade's progress.
float AnimatorLayer::Weight(const Playback& playback) const {
    if (!inTransition()) return 1.0f;
    const double progress = duration_ > 0.0 ? std::clamp(elapsed_ / duration_, 0.0, 1.0) : 1.0;
    // The playback is recognised by address, so a copy of next_ would get the outgoing weight. At
    // 0.1 s into a 0.4 s fade, next_ weighs 0.25 and current_ 0.75.
    return static_cast<float>(&playback == &next_ ? progress : 1.0 - progress);
}

// ---------------------------------------------------------------- stepping

void AnimatorLayer::Update(Animator& animator, AnimatorParameters& parameters, float deltaTime) {
    EnsureEntered(animator);
    if (current_.state < 0) return;
    // The counter and both playbacks are saved before advancing: the counter reveals a switch made
    // by a callback, and the playbacks mark where this step's time windows begin.
    const unsigned changes = changes_;
    const Playback before = current_;
    const Playback nextBefore = next_;
    Advance(current_, deltaTime);
    if (inTransition()) {
        Advance(next_, deltaTime);
        elapsed_ += deltaTime;
    }
    FireEvents(animator, before, current_);
    if (changes != changes_) return;
    // Only a fade already running when the step began has a window to fire events for.
    if (nextBefore.state >= 0 && nextBefore.state == next_.state) FireEvents(animator, nextBefore, next_);
    if (changes != changes_) return;
    Playback window = before;
    if (inTransition() && elapsed_ >= duration_) {
        // Once the fade finishes, current_ is the former next_, so exit times must be measured
        // from where that playback stood before the step.
        window = nextBefore;
        FinishTransition(animator);
        // FinishTransition raises the counter once itself; any further change came from an Exit
        // callback.
        if (changes + 1 != changes_) return;
    }
    // A transition taken here ends the step, so no Update callback follows until the next one.
    if (!inTransition() && TryTransitions(animator, parameters, window)) return;
    const unsigned settled = changes_;
    Notify(animator, Call::Update, current_);
    if (settled == changes_ && inTransition()) Notify(animator, Call::Update, next_);
}

void AnimatorLayer::Advance(Playback& playback, float deltaTime) const {
    const AnimatorState& state = data().states[static_cast<std::size_t>(playback.state)];
    // Seconds become loops of the state: 0.1 s at speed 2 in a state 0.5 s long adds 0.4.
    playback.time += static_cast<double>(deltaTime) * state.speed / StateLength(playback.state);
    playback.fresh = false;
}

void AnimatorLayer::FireEvents(Animator& animator, const Playback& before, const Playback& after) const {
    const AnimationClip* clip = controller_->ClipOf(data().states[static_cast<std::size_t>(after.state)]);
    if (!clip || clip->events.empty()) return;
    // Copies, as a receiver may change the clip or this animator.
    std::vector<AnimationEvent> events = clip->events;
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    const std::string clipName = clip->name;
    const double length = SafeLength(clip->length);
    const bool loop = clip->loop;
    for (const AnimationEvent& event : events) {
        // Event times are in seconds and playback times in loops, so an event at 0.5 s in a 2 s
        // clip has its mark at 0.25. A long step over a looping clip can fire the same event
        // several times.
        const int times = Crossings(before.time, after.time, event.time / length, loop, before.fresh);
        for (int i = 0; i < times && animator.alive(); ++i) animator.SendAnimationEvent(event, clipName);
    }
}

bool AnimatorLayer::Qualifies(const AnimatorStateTransition& transition, const AnimatorParameters& parameters,
                              const Playback& before) const {
    if (!parameters.Holds(transition)) return false;
    if (!transition.hasExitTime) return true;
    // An exit time below 1 comes round in every loop, while one of 1 or more passes once: 0.75 is
    // met at 0.75, 1.75 and so on, but 1.5 only at 1.5. Conditions must hold in the very step that
    // crosses it.
    return Crossings(before.time, current_.time, transition.exitTime, transition.exitTime < 1.0f, before.fresh) > 0;
}

bool AnimatorLayer::TryTransitions(Animator& animator, AnimatorParameters& parameters, const Playback& before) {
    const AnimatorControllerLayer& layer = data();
    auto take = [&](const AnimatorStateTransition& transition) {
        parameters.Consume(transition);
        // A duration that is not fixed is a fraction of the current state's length, so 0.25 in a 2
        // s state fades for 0.5 s.
        const double seconds =
            transition.hasFixedDuration ? transition.duration : transition.duration * StateLength(current_.state);
        StartTransition(animator, layer.FindState(transition.destination), seconds, transition.offset);
        return true;
    };
    // Any-state transitions are tried before the state's own, and within each list the first that
    // qualifies wins.
    for (const AnimatorStateTransition& transition : layer.anyStateTransitions) {
        if (!transition.canTransitionToSelf && layer.FindState(transition.destination) == current_.state) continue;
        if (Qualifies(transition, parameters, before)) return take(transition);
    }
    const AnimatorState& state = layer.states[static_cast<std::size_t>(current_.state)];
    for (const AnimatorStateTransition& transition : state.transitions)
        if (Qualifies(transition, parameters, before)) return take(transition);
    return false;
}

// ---------------------------------------------------------------- switching

void AnimatorLayer::EnsureEntered(Animator& animator) {
    if (entered_) return;
    // Set before any callback runs, so a Play made from one does not enter the initial state
    // again.
    entered_ = true;
    if (!MoveMachines(animator, current_.state)) return;
    if (current_.state >= 0) Notify(animator, Call::Enter, current_);
}

// A state behaviour may destroy the animator from any callback: each step after one checks.
void AnimatorLayer::Play(Animator& animator, int state, float normalizedTime) {
    EnsureEntered(animator);
    // Negative infinity asks to keep a state already playing alone; if a switch is needed after
    // all, the new state starts at 0.
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
    if (!animator.alive() || (keep && current_.state == state && !inTransition())) return;
    ++changes_;
    // next_ is emptied before its Exit callback, so the layer no longer counts as fading while the
    // callback runs. Both states of an interrupted fade receive Exit.
    if (inTransition()) Notify(animator, Call::Exit, std::exchange(next_, Playback{}));
    if (current_.state >= 0) Notify(animator, Call::Exit, current_);
    if (!animator.alive()) return;
    current_ = Playback{state, keep ? 0.0 : normalizedTime, true};
    if (!MoveMachines(animator, state)) return;
    Notify(animator, Call::Enter, current_);
}

void AnimatorLayer::CrossFade(Animator& animator, int state, double seconds, double normalizedOffset) {
    EnsureEntered(animator);
    // Asking again for the state being faded to is ignored, so repeated calls do not restart the
    // fade.
    if (!animator.alive() || (inTransition() && next_.state == state)) return;
    if (seconds <= 0.0) return Play(animator, state, static_cast<float>(normalizedOffset));
    // A fade to another state first completes the running one, making its target the state to fade
    // from.
    if (inTransition()) FinishTransition(animator);
    if (!animator.alive()) return;
    StartTransition(animator, state, seconds, normalizedOffset);
}

void AnimatorLayer::StartTransition(Animator& animator, int state, double seconds, double normalizedOffset) {
    if (seconds <= 0.0) return Play(animator, state, static_cast<float>(normalizedOffset));
    ++changes_;
    next_ = Playback{state, normalizedOffset, true};
    elapsed_ = 0.0;
    duration_ = seconds;
    // State machines follow the destination when the fade begins, not when it ends, and hear of it
    // before the state's Enter.
    if (!MoveMachines(animator, state)) return;
    Notify(animator, Call::Enter, next_);
}

void AnimatorLayer::FinishTransition(Animator& animator) {
    ++changes_;
    // The inner exchange empties next_ and the outer one moves its playback into current_, time
    // included. Both are done before Exit is sent, so the callback sees the finished switch.
    const Playback leaving = std::exchange(current_, std::exchange(next_, Playback{}));
    Notify(animator, Call::Exit, leaving);
}

// False when a group's behaviour switched state or ended the animator: the switch is over.
bool AnimatorLayer::MoveMachines(Animator& animator, int state) {
    const unsigned changes = changes_;
    machines_.MoveTo(animator, state);
    return changes == changes_ && animator.alive();
}

void AnimatorLayer::Notify(Animator& animator, Call call, const Playback& playback) {
    if (!animator.alive()) return;
    auto& list = behaviours_[static_cast<std::size_t>(playback.state)];
    if (list.empty()) return;
    // Taken once before the loop, so later behaviours are told of the same state even if an
    // earlier one switches the layer.
    const AnimatorStateInfo info = StateInfo(playback);
    // The order must match the enumerators of Call, which index it.
    static constexpr const char* kNames[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    const char* name = kNames[static_cast<int>(call)];
    for (const auto& behaviour : list) {
        if (!animator.alive()) return;
        StateMachineBehaviour* target = behaviour.get();
        RunGuarded(fmt::format("StateMachineBehaviour.{} on '{}'", name, animator.gameObject()->name), [&] {
            const Playable controller;
            if (call == Call::Enter) {
                target->OnStateEnter(animator, info, index_);
                // Each behaviour receives both overloads, the one with a Playable second and only
                // if the animator survived the first.
                if (animator.alive()) target->OnStateEnter(animator, info, index_, controller);
            }
            if (call == Call::Update) {
                target->OnStateUpdate(animator, info, index_);
                if (animator.alive()) target->OnStateUpdate(animator, info, index_, controller);
            }
            if (call == Call::Exit) {
                target->OnStateExit(animator, info, index_);
                if (animator.alive()) target->OnStateExit(animator, info, index_, controller);
            }
        });
    }
}

}  // namespace engine
