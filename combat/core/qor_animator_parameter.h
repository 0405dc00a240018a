#pragma once
#include <string>

#include "engine/core/fields.h"

namespace engine {
class Animator;
}

namespace QORToolkit {

// The kind of animator parameter a hit reaction or a death sets.
enum class AnimatorParameterType { Float = 0, integer = 1, Bool = 2, Trigger = 3 };

// Sets an animator parameter from its text value, read in invariant form. A value that does
// not read as the parameter's type sets nothing and gives false.
class QOR_AnimatorParameter {
public:
    static constexpr const char* kBadBoolText =
        "Animation unable to start for Boolean type - Make sure on and off are True/False values";

    // The on-value: triggers fire.
    static bool Start(engine::Animator* Animator, const std::string& Parameter, AnimatorParameterType Type,
                      const std::string& Value);
    // The off-value: a trigger has no end action.
    static bool End(engine::Animator* Animator, const std::string& Parameter, AnimatorParameterType Type,
                    const std::string& Value);

private:
    static bool SetValue(engine::Animator& Animator, const std::string& Parameter, AnimatorParameterType Type,
                         const std::string& Value);
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::AnimatorParameterType, "Float", "integer", "Bool", "Trigger");
