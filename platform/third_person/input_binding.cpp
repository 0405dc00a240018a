/*
 * Answers button queries by trying the virtual button of the binding's name, then the key of that
 * name, then the gamepad button; one hit is enough. The key is looked up once, at construction, so
 * a binding is changed by assigning a new one. The codec at the end does so when it reads JSON.
 */
#include "platform/third_person/input_binding.h"
#include "engine/core/fields_json.h"

#include "platform/touch_input/touch_input.h"

namespace third_person {

using platform::TouchInput;

InputBinding::InputBinding(std::string name) : name_(std::move(name)), key_(platform::KeyCodeFromName(name_)) {}

InputBinding::InputBinding(std::string name, std::string joystick) : InputBinding(std::move(name)) {
    joystick_ = std::move(joystick);
}

bool InputBinding::JoystickButton(bool (*query)(const std::string&)) const {
    // Without a gamepad name the answer is false and the touch layer is not asked.
    return !joystick_.empty() && query(joystick_);
}

bool InputBinding::GetButtonDown() const {
    // An empty name switches off the gamepad button too, even if one is set.
    if (!inUse()) return false;
    return TouchInput::GetButtonDown(name_) || (key_ && TouchInput::GetKeyDown(*key_)) || JoystickButton(&TouchInput::GetButtonDown);
}

bool InputBinding::GetButton() const {
    if (!inUse()) return false;
    return TouchInput::GetButton(name_) || (key_ && TouchInput::GetKey(*key_)) || JoystickButton(&TouchInput::GetButton);
}

bool InputBinding::GetButtonUp() const {
    if (!inUse()) return false;
    return TouchInput::GetButtonUp(name_) || (key_ && TouchInput::GetKeyUp(*key_)) || JoystickButton(&TouchInput::GetButtonUp);
}

}  // namespace third_person

void engine::FieldCodec<third_person::InputBinding>::Read(const json& v, third_person::InputBinding& out,
                                                          FieldReader& r, std::string_view f) {
    // A bare name keeps the gamepad button the binding had.
    if (v.is_string()) {
        out = third_person::InputBinding(v.get<std::string>(), out.joystick());
        return;
    }
    const bool object = v.is_object() && v.contains("key") && v["key"].is_string() &&
                        (!v.contains("joystick") || v["joystick"].is_string());
    if (!object) r.Fail(f, "expected the name of a key or button, or {\"key\", \"joystick\"}");
    // Unlike the bare name above, an object without "joystick" clears the gamepad button the
    // binding had.
    out = third_person::InputBinding(v["key"].get<std::string>(), v.value("joystick", std::string()));
}

engine::json engine::FieldCodec<third_person::InputBinding>::Write(const third_person::InputBinding& v) {
    if (v.joystick().empty()) return v.name();
    return engine::json{{"key", v.name()}, {"joystick", v.joystick()}};
}
