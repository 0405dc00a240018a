/*
 * Describes a controller parameter, with a type and a default value for each kind of storage, and
 * the modes a transition condition can test it with.
 */
#pragma once
#include <string>

#include "engine/core/fields.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

}  // namespace engine

// Names must follow the enumerators' order, because AnimatorController's error messages index them
// by the enum's integer value.
ENGINE_ENUM_NAMES(engine::AnimatorControllerParameterType, "Float", "Int", "Bool", "Trigger");
ENGINE_ENUM_NAMES(engine::AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");

namespace engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const;

    template <class F> void Fields(F& f) {
        f("name", name);
        f("type", type);
        f("defaultFloat", defaultFloat);
        f("defaultInt", defaultInt);
        f("defaultBool", defaultBool);
    }
};

}  // namespace engine
