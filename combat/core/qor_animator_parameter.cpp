#include "combat/core/qor_animator_parameter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "combat/core/qor_text.h"
#include "engine/animation/animator.h"
#include "engine/debug.h"

namespace QORToolkit {

void QOR_AnimatorParameter::Start(engine::Animator* Animator, const std::string& Parameter, AnimatorParameterType Type,
                                  const std::string& Value) {
    if (!Animator || Parameter.empty()) return;
    if (Type == AnimatorParameterType::Trigger) {
        Animator->SetTrigger(Parameter);
        return;
    }
    SetValue(*Animator, Parameter, Type, Value);
}

void QOR_AnimatorParameter::End(engine::Animator* Animator, const std::string& Parameter, AnimatorParameterType Type,
                                const std::string& Value) {
    if (!Animator || Parameter.empty() || Type == AnimatorParameterType::Trigger) return;
    SetValue(*Animator, Parameter, Type, Value);
}

void QOR_AnimatorParameter::SetValue(engine::Animator& Animator, const std::string& Parameter,
                                     AnimatorParameterType Type, const std::string& Value) {
    switch (Type) {
        case AnimatorParameterType::Float:
            if (auto value = Text::ParseNumber<float>(Value)) Animator.SetFloat(Parameter, *value);
            break;
        case AnimatorParameterType::integer:
            if (auto value = Text::ParseNumber<int>(Value)) Animator.SetInteger(Parameter, *value);
            break;
        case AnimatorParameterType::Bool:
            if (Value != "True" && Value != "False") engine::Debug::Log(kBadBoolText);
            if (auto value = Text::ParseBool(Value)) Animator.SetBool(Parameter, *value);
            break;
        case AnimatorParameterType::Trigger:
            break;
    }
}

}  // namespace QORToolkit
