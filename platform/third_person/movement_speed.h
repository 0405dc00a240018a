#pragma once

namespace third_person {

// How the motor moves in one locomotion (free or strafing): speeds, turn rate, smoothing.
struct MovementSpeed {
    // How fast the smoothed input and the move speed follow their targets.
    float movementSmooth = 6.0f;
    // Damping time of the animator's input parameters.
    float animationSmooth = 0.2f;
    float rotationSpeed = 16.0f;
    bool walkByDefault = false;
    // Face the camera's forward even without input.
    bool rotateWithCamera = false;
    float walkSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float sprintSpeed = 6.0f;

    template <class F> void Fields(F& f) {
        f("movementSmooth", movementSmooth);
        f("animationSmooth", animationSmooth);
        f("rotationSpeed", rotationSpeed);
        f("walkByDefault", walkByDefault);
        f("rotateWithCamera", rotateWithCamera);
        f("walkSpeed", walkSpeed);
        f("runningSpeed", runningSpeed);
        f("sprintSpeed", sprintSpeed);
    }

    bool IsFinite() const;
};

}  // namespace third_person
