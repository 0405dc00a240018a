#include "platform/third_person/input_binding.h"
#include "engine/core/fields_json.h"

#include "platform/touch_input/touch_input.h"

namespace third_person {

using platform::TouchInput;

InputBinding::InputBinding(std::string name) : name_(std::move(name)), key_(platform::KeyCodeFromName(name_)) {}

bool InputBinding::GetButtonDown() const {
    if (!inUse()) return false;
    return TouchInput::GetButtonDown(name_) || (key_ && TouchInput::GetKeyDown(*key_));
}

bool InputBinding::GetButton() const {
    if (!inUse()) return false;
    return TouchInput::GetButton(name_) || (key_ && TouchInput::GetKey(*key_));
}

bool InputBinding::GetButtonUp() const {
    if (!inUse()) return false;
    return TouchInput::GetButtonUp(name_) || (key_ && TouchInput::GetKeyUp(*key_));
}

}  // namespace third_person

void engine::FieldCodec<third_person::InputBinding>::Read(const json& v, third_person::InputBinding& out,
                                                          FieldReader& r, std::string_view f) {
    if (!v.is_string()) r.Fail(f, "expected the name of a key or button");
    out = third_person::InputBinding(v.get<std::string>());
}

engine::json engine::FieldCodec<third_person::InputBinding>::Write(const third_person::InputBinding& v) {
    return v.name();
}
