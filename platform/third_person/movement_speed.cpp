/*
 * Tells whether all six float settings are free of NaN and infinity; negative values pass.
 */
#include "platform/third_person/movement_speed.h"

#include <cmath>
#include <initializer_list>

namespace third_person {

bool MovementSpeed::IsFinite() const {
    for (float v : {movementSmooth, animationSmooth, rotationSpeed, walkSpeed, runningSpeed, sprintSpeed})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace third_person
