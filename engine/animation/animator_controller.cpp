/*
 * Supplies the clips for a controller's states and checks the controller's data as it is read.
 * ClipOf resolves a state's motion name to a clip, either loaded from resources or made from the
 * state's own length and loop, and keeps the result in a cache that animationClips also fills.
 * Validate walks parameters, then layers with their states, transitions and state machines,
 * passing each transition to ValidateTransition. Problems go to the FieldReader with a path such
 * as layers[0].states[2].transitions[1].
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/core/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/resources.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(AnimatorController);

namespace {

// If and IfNot take a Bool or a Trigger, Greater and Less take a Float or an Int, and Equals and
// NotEqual take an Int alone, so Equals on a Float parameter is rejected.
bool Fits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    // Reached only by a value outside the enumerators, which then fits no type.
    return false;
}

}  // namespace

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
    for (const AnimatorControllerParameter& parameter : parameters)
        if (parameter.name == parameterName) return &parameter;
    return nullptr;
}

// The cache is keyed by motion name alone, so the first state to ask settles a made clip's length
// and loop. If two states name the motion "Run" with lengths 1 and 2 and no clip loads, both share
// a clip of length 1.
AnimationClip* AnimatorController::ClipOf(const AnimatorState& state) {
    if (state.motion.empty()) return nullptr;
    if (const auto known = clips_.find(state.motion); known != clips_.end()) return known->second;
    AnimationClip* clip = nullptr;
    // Checking for the file first means a motion without data never reaches Load; it falls through
    // to a made clip, as does a load that yields null.
    if (Engine::Current().DataFileExists("resources/" + state.motion + ".json"))
        clip = Resources::Load<AnimationClip>(state.motion);
    if (!clip) {
        auto made = std::make_unique<AnimationClip>();
        made->name = state.motion;
        made->length = state.length;
        made->loop = state.loop;
        clip = made.get();
        // madeClips_ owns the clip, while clips_ and callers hold raw pointers. Growing the vector
        // moves the unique_ptrs and not the clips, so those pointers stay valid.
        madeClips_.push_back(std::move(made));
    }
    clips_[state.motion] = clip;
    return clip;
}

std::vector<AnimationClip*> AnimatorController::animationClips() {
    std::vector<AnimationClip*> clips;
    // Clips come out in order of first use by layer and state. Asking for them also makes and
    // caches any that were not resolved before.
    for (const AnimatorControllerLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (AnimationClip* clip = ClipOf(state); clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
                clips.push_back(clip);
    return clips;
}

void AnimatorController::Validate(FieldReader& reader) const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = fmt::format("parameters[{}]", i);
        if (parameters[i].name.empty()) reader.Fail(where, "a parameter needs a name");
        // insert reports false in its second member when the name is already in the set, which
        // marks a duplicate.
        if (!names.insert(parameters[i].name).second)
            reader.Fail(where, fmt::format("parameter '{}' is listed twice", parameters[i].name));
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const AnimatorControllerLayer& layer = layers[l];
        const std::string at = fmt::format("layers[{}]", l);
        // State names need to be unique only within their layer, so the set starts empty for each
        // one.
        std::set<std::string> stateNames;
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            const std::string where = fmt::format("{}.states[{}]", at, s);
            if (state.name.empty()) reader.Fail(where, "a state needs a name");
            if (!stateNames.insert(state.name).second)
                reader.Fail(where, fmt::format("state '{}' is listed twice", state.name));
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // lengths.
            if (!(state.length > 0.0f)) reader.Fail(where, "a state's length must be above 0");
            for (std::size_t t = 0; t < state.transitions.size(); ++t)
                ValidateTransition(layer, state.transitions[t], reader, fmt::format("{}.transitions[{}]", where, t));
        }
        // An empty default passes, because defaultStateIndex then picks the first state.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            reader.Fail(at, fmt::format("default state '{}' is not a state of the layer", layer.defaultState));
        for (std::size_t t = 0; t < layer.anyStateTransitions.size(); ++t)
            ValidateTransition(layer, layer.anyStateTransitions[t], reader,
                               fmt::format("{}.anyStateTransitions[{}]", at, t));
        for (std::size_t m = 0; m < layer.stateMachines.size(); ++m) {
            const AnimatorStateMachine& machine = layer.stateMachines[m];
            const std::string where = fmt::format("{}.stateMachines[{}]", at, m);
            if (machine.name.empty()) reader.Fail(where, "a state machine needs a name");
            for (const std::string& state : machine.states)
                if (layer.FindState(state) < 0)
                    reader.Fail(where, fmt::format("state '{}' is not a state of the layer", state));
        }
    }
}

// Serves both state transitions and any-state transitions. The layer is needed because a
// destination is looked up only among that layer's own states.
void AnimatorController::ValidateTransition(const AnimatorControllerLayer& layer,
                                            const AnimatorStateTransition& transition, FieldReader& reader,
                                            const std::string& where) const {
    if (layer.FindState(transition.destination) < 0)
        reader.Fail(where, fmt::format("destination '{}' is not a state of the layer", transition.destination));
    if (transition.duration < 0.0f) reader.Fail(where, "a transition's duration cannot be negative");
    // One with neither would be taken every frame.
    if (!transition.hasExitTime && transition.conditions.empty())
        reader.Fail(where, "a transition needs a condition or an exit time");
    for (const AnimatorCondition& condition : transition.conditions) {
        const AnimatorControllerParameter* parameter = FindParameter(condition.parameter);
        if (!parameter) reader.Fail(where, fmt::format("condition on unknown parameter '{}'", condition.parameter));
        // The mode is checked against the declared type, so changing a parameter's type can
        // invalidate conditions that name it.
        if (!Fits(condition.mode, parameter->type))
            reader.Fail(
                where,
                fmt::format("condition {} does not fit parameter '{}' of type {}",
                            EnumNames<AnimatorConditionMode>::names[static_cast<int>(condition.mode)],
                            condition.parameter,
                            EnumNames<AnimatorControllerParameterType>::names[static_cast<int>(parameter->type)]));
    }
}

}  // namespace engine
