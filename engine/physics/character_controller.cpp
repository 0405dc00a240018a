/*
 * Carries out a character's move: CharacterMotor works out how far it gets, the transform takes
 * that displacement, the physics world is told, and the outcome is kept for the getters. It also
 * builds the controller's capsule and checks its fields, which are public and can be written
 * without any check.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/character_motor.h"
#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/shape_math.h"
#include "engine/schedule/time.h"

namespace engine {

ENGINE_COMPONENT(CharacterController);

using physics_detail::ShapeMath;

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // The world is reached through the record, so this test must come before the dereference
    // below. A refused call returns None but leaves the stored flags, grounded state and velocity
    // of the last completed move.
    if (!record()) {
        Debug::LogError(
            fmt::format("CharacterController.Move on '{}': the controller is not active", gameObject()->name));
        return CollisionFlags::None;
    }
    if (!ShapeMath::Finite(motion)) {
        Debug::LogError(fmt::format("CharacterController.Move on '{}': the motion is not finite; the call is ignored",
                                    gameObject()->name));
        return CollisionFlags::None;
    }
    physics_detail::BulletWorld& world = *record()->world;
    physics_detail::CharacterMotor motor(world, *this);
    const physics_detail::CharacterMotor::Result result = motor.Move(motion);
    Transform& t = *transform();
    t.SetPosition(t.position() + result.displacement);
    world.Moved(*record());
    flags_ = result.flags;
    grounded_ = (flags_ & CollisionFlags::Below) == CollisionFlags::Below;
    // Uses the distance covered, not the one asked for: 0.05 in a sixtieth of a second reads as 3.
    // A zero frame time gives zero velocity instead of a division by zero.
    velocity_ = Time::deltaTime > 0.0f ? result.displacement / Time::deltaTime : Vector3(0.0f);
    return flags_;
}

bool CharacterController::Solid(const Vector3& scale, physics_detail::SolidShape& shape,
                                physics_detail::Pose& offset) const {
    if (InvalidReason()) return false;
    const Vector3 size = glm::abs(scale);
    // The wider horizontal scale sets the radius and Y alone the height: radius 0.5 and height 2
    // at scale (1, 2, 1) leave a half length of 1.5.
    const float r = radius * std::max(size.x, size.z);
    shape = {physics_detail::SolidShape::Kind::Capsule, Vector3(0.0f), r, std::max(0.0f, height * size.y * 0.5f - r)};
    // Always upright, whichever way the object turns.
    offset = {center * scale, glm::inverse(transform()->rotation())};
    return true;
}

const char* CharacterController::InvalidReason() const {
    const bool finite = ShapeMath::Finite(center) && std::isfinite(radius) && std::isfinite(height) &&
                        std::isfinite(skinWidth) && std::isfinite(stepOffset) && std::isfinite(slopeLimit);
    if (!finite) return "its sizes and limits must be finite";
    if (radius <= 0.0f || height <= 0.0f) return "radius and height must be greater than zero";
    if (skinWidth < 0.0f || stepOffset < 0.0f) return "skinWidth and stepOffset must be zero or more";
    if (slopeLimit < 0.0f || slopeLimit > 180.0f) return "slopeLimit must be from 0 to 180 degrees";
    return nullptr;
}

}  // namespace engine
