/*
 * Turns parameter definitions into live values and decides whether a transition's conditions hold.
 * Reset comes first: Find goes from a name hash through byHash_ to an index into values_, and
 * another Reset rebuilds both, which makes earlier Value pointers stale. Holds leaves the
 * parameters as they are; using triggers up is the separate step Consume.
 */
#include "engine/animation/animator_parameters.h"

#include "engine/animation/animator.h"

namespace engine {

int AnimatorCondition::parameterHash() const {
    // A new condition pairs the empty name with hash 0, so hashing starts with the first real
    // name.
    if (parameter != hashedName_) {
        hash_ = Animator::StringToHash(parameter);
        hashedName_ = parameter;
    }
    return hash_;
}

void AnimatorParameters::Reset(const std::vector<AnimatorControllerParameter>& definitions) {
    values_.clear();
    byHash_.clear();
    for (const AnimatorControllerParameter& definition : definitions) {
        Value value{definition.type};
        if (definition.type == AnimatorControllerParameterType::Float) value.number = definition.defaultFloat;
        if (definition.type == AnimatorControllerParameterType::Int) value.integer = definition.defaultInt;
        if (definition.type == AnimatorControllerParameterType::Bool) value.flag = definition.defaultBool;
        byHash_[definition.nameHash()] = values_.size();
        values_.push_back(value);
    }
}

float AnimatorParameters::Value::AsNumber() const {
    return type == AnimatorControllerParameterType::Int ? static_cast<float>(integer) : number;
}

AnimatorParameters::Value* AnimatorParameters::Find(int hash) {
    const auto it = byHash_.find(hash);
    return it == byHash_.end() ? nullptr : &values_[it->second];
}

const AnimatorParameters::Value* AnimatorParameters::Find(int hash) const {
    return const_cast<AnimatorParameters*>(this)->Find(hash);
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Value* value = Find(condition.parameterHash());
    // An unknown parameter fails in any mode, IfNot and NotEqual included.
    if (!value) return false;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value->flag;
        case AnimatorConditionMode::IfNot:
            return !value->flag;
        case AnimatorConditionMode::Greater:
            return value->AsNumber() > condition.threshold;
        case AnimatorConditionMode::Less:
            return value->AsNumber() < condition.threshold;
        case AnimatorConditionMode::Equals:
            // The cast drops the fraction, so a threshold of 2.7 matches the integer 2.
            return value->integer == static_cast<int>(condition.threshold);
        case AnimatorConditionMode::NotEqual:
            return value->integer != static_cast<int>(condition.threshold);
    }
    return false;
}

bool AnimatorParameters::Holds(const AnimatorStateTransition& transition) const {
    // An empty list holds, which lets a transition with just an exit time pass.
    for (const AnimatorCondition& condition : transition.conditions)
        if (!Holds(condition)) return false;
    return true;
}

void AnimatorParameters::Consume(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        Value* value = Find(condition.parameterHash());
        // Bools share the flag field with triggers; the type check keeps a tested bool unchanged.
        if (value && value->type == AnimatorControllerParameterType::Trigger) value->flag = false;
    }
}

}  // namespace engine
