/*
 * Declares the motor that turns a requested motion into a displacement and contact flags for one
 * controller. Capsule size, layer mask and slope limit are read once at construction, so later
 * changes to them need a new motor.
 */
#pragma once
#include <optional>

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/physics_queries.h"

namespace engine::physics_detail {

class BulletWorld;

// One move of a character controller: step up, slide across, settle down.
class CharacterMotor {
public:
    CharacterMotor(BulletWorld& world, CharacterController& controller);

    struct Result {
        Vector3 displacement{0.0f};
        CollisionFlags flags = CollisionFlags::None;
    };
    Result Move(const Vector3& motion);

private:
    struct Attempt {
        Vector3 centre{0.0f};
        CollisionFlags flags = CollisionFlags::None;
        // Cleared when a raised attempt ends on ground too steep to stand on, which makes Move try
        // again without the step.
        bool valid = true;
    };

    Attempt Try(Vector3 centre, const Vector3& across, float vertical, float step);
    Vector3 Slide(Vector3 centre, Vector3 motion, CollisionFlags& flags);
    Vector3 Depenetrate(Vector3 centre);
    std::optional<QueryHit> Sweep(const Vector3& centre, const Vector3& direction, float distance);
    void Push(const QueryHit& hit, const Vector3& direction, float distance);
    bool Walkable(const Vector3& normal) const;
    bool StandsOnEdge(const Vector3& centre, const QueryHit& hit, float reach);

    // Both references are kept, so the world and the controller must outlive the motor.
    BulletWorld& world_;
    CharacterController& controller_;
    SolidShape shape_;
    QueryFilter filter_;
    float minWalkableY_ = 0.0f;
};

}  // namespace engine::physics_detail
