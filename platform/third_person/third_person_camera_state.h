#pragma once
#include <string>

namespace third_person {

// One named framing of the third-person camera.
struct ThirdPersonCameraState {
    std::string Name = "Default";
    float defaultDistance = 2.5f;
    float height = 1.4f;
    // Side offset: positive to the right of the character.
    float right = 0.0f;
    float fov = 60.0f;
    // How fast the camera blends into this state when the change asks for smoothing.
    float smooth = 10.0f;
    float xMouseSensitivity = 3.0f;
    float yMouseSensitivity = 3.0f;
    float yMinLimit = -40.0f;
    float yMaxLimit = 80.0f;

    template <class F> void Fields(F& f) {
        f("Name", Name);
        f("defaultDistance", defaultDistance);
        f("height", height);
        f("right", right);
        f("fov", fov);
        f("smooth", smooth);
        f("xMouseSensitivity", xMouseSensitivity);
        f("yMouseSensitivity", yMouseSensitivity);
        f("yMinLimit", yMinLimit);
        f("yMaxLimit", yMaxLimit);
    }
};

}  // namespace third_person
