/*
 * Registers InputField; SetText stores a differing text before telling listeners, and ignores an
 * equal one.
 */
#include "engine/ui/input_field.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(InputField);

void InputField::SetText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    onValueChanged.Invoke(text_);
}

}  // namespace engine
