/*
 * Turns text into a typed value and hands it to the animator. Start and End check the animator and
 * the name and deal with triggers themselves; the other types go through SetValue, which parses
 * first and touches the animator only if the text reads fully. The result tells whether something
 * was set.
 */
#include "combat/core/qor_animator_parameter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/debug.h"

namespace QORToolkit {

namespace {

// The whole text must be used up: "12" reads as an int, but "1.5" stops at the point and gives
// nothing, as does empty text. from_chars ignores the locale, so the decimal mark is a point
// everywhere.
template <class T> std::optional<T> ReadNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<bool> ReadBool(std::string text) {
    // Takes unsigned char because tolower is undefined for negative values, which a plain char may
    // hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

}  // namespace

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
    // For a trigger, false means there was nothing to do.
    if (!Animator || Parameter.empty() || Type == AnimatorParameterType::Trigger) return false;
    return SetValue(*Animator, Parameter, Type, Value);
}

bool QOR_AnimatorParameter::SetValue(engine::Animator& Animator, const std::string& Parameter,
                                     AnimatorParameterType Type, const std::string& Value) {
    switch (Type) {
        case AnimatorParameterType::Float:
            if (auto value = ReadNumber<float>(Value)) {
                Animator.SetFloat(Parameter, *value);
                return true;
            }
            return false;
        case AnimatorParameterType::integer:
            if (auto value = ReadNumber<int>(Value)) {
                Animator.SetInteger(Parameter, *value);
                return true;
            }
            return false;
        case AnimatorParameterType::Bool:
            // Only the exact spellings pass without a message; "true" is logged and still sets the
            // parameter, since ReadBool ignores case.
            if (Value != "True" && Value != "False") engine::Debug::Log(kBadBoolText);
            if (auto value = ReadBool(Value)) {
                Animator.SetBool(Parameter, *value);
                return true;
            }
            return false;
        // Start and End deal with triggers before calling, so none arrives here.
        case AnimatorParameterType::Trigger:
            break;
    }
    return false;
}

}  // namespace QORToolkit
