#include "combat/core/qor_animator_parameter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "combat/core/qor_text.h"
#include "engine/animation/animator.h"
#include "engine/debug.h"

namespace QORToolkit {

bool QOR_AnimatorParameter::Start(engine::Animator* Animator, const std::string& Parameter, AnimatorParameterType Type,
                                  const std::string& Value) {
    if (!Animator || Parameter.empty()) return false;
    if (Type == AnimatorParameterType::Trigger) {
        Animator->SetTrigger(Parameter);
        return true;
    }
    return SetValue(*Animator, Parameter, Type, Value);
}

bool QOR_AnimatorParameter::End(engine::Animator* Animator, const std::string& Parameter, AnimatorParameterType Type,
                                const std::string& Value) {
    if (!Animator || Parameter.empty() || Type == AnimatorParameterType::Trigger) return false;
    return SetValue(*Animator, Parameter, Type, Value);
}

bool QOR_AnimatorParameter::SetValue(engine::Animator& Animator, const std::string& Parameter,
                                     AnimatorParameterType Type, const std::string& Value) {
    switch (Type) {
        case AnimatorParameterType::Float:
            if (auto value = Text::ParseNumber<float>(Value)) {
                Animator.SetFloat(Parameter, *value);
                return true;
            }
            return false;
        case AnimatorParameterType::integer:
            if (auto value = Text::ParseNumber<int>(Value)) {
                Animator.SetInteger(Parameter, *value);
                return true;
            }
            return false;
        case AnimatorParameterType::Bool:
            if (Value != "True" && Value != "False") engine::Debug::Log(kBadBoolText);
            if (auto value = Text::ParseBool(Value)) {
                Animator.SetBool(Parameter, *value);
                return true;
            }
            return false;
        case AnimatorParameterType::Trigger:
            break;
    }
    return false;
}

}  // namespace QORToolkit
