#pragma once
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "platform/touch_input/key_code.h"

namespace third_person {

// An input of the touch-input layer named in data: a key name ("Space", "LeftShift") reads
// that key or the virtual button of the same name; any other name reads the button alone.
// A gamepad name ("RightStickClick") reads the virtual button of that name as well, never a
// key. An empty name is not in use and never pressed.
class InputBinding {
public:
    InputBinding() = default;
    // Implicit: code and data name inputs by their text.
    InputBinding(std::string name);
    InputBinding(std::string name, std::string joystick);

    const std::string& name() const { return name_; }
    const std::string& joystick() const { return joystick_; }
    bool inUse() const { return !name_.empty(); }
    bool GetButtonDown() const;
    bool GetButton() const;
    bool GetButtonUp() const;

private:
    bool JoystickButton(bool (*query)(const std::string&)) const;

    std::string name_;
    std::string joystick_;
    std::optional<platform::KeyCode> key_;
};

}  // namespace third_person

template <> struct engine::FieldCodec<third_person::InputBinding> {
    static void Read(const json& v, third_person::InputBinding& out, FieldReader& r, std::string_view f);
    static json Write(const third_person::InputBinding& v);
};
