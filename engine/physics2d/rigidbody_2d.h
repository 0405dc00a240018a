#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "engine/physics/field_checks.h"

namespace engine {

namespace physics2d_detail {
class Box2DWorld;
struct BodyRecord2D;
}  // namespace physics2d_detail

// Dynamic bodies move under gravity and forces; kinematic ones move only by velocity or
// transform and push dynamic ones; static ones stay. The type may change at any time.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// A force acts over the next step; an impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

// A body in the 2D world carrying the 2D colliders on its object and below it (down to the
// next Rigidbody2D). Positions, velocities and forces are in world units; the project's
// "physics2d.unitsPerMeter" scales them for the solver. A moved transform moves the body.
class Rigidbody2D final : public Behaviour {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;

    template <class F> void Fields(F& f) {
        f("bodyType", bodyType);
        f("mass", mass);
        f("gravityScale", gravityScale);
        f("drag", drag);
        physics_detail::RefuseInvalid(f, *this);
    }

    ~Rigidbody2D() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector2 velocity() const;
    void SetVelocity(const Vector2& velocity);
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    // At the next step: a kinematic body travels there, pushing what it meets; the others
    // are placed there.
    void MovePosition(const Vector2& position);
    Vector2 position() const;

    const char* InvalidReason() const;

private:
    friend class physics2d_detail::Box2DWorld;
    bool Refuse(const char* call, bool finite) const;

    physics2d_detail::Box2DWorld* world_ = nullptr;
    physics2d_detail::BodyRecord2D* record_ = nullptr;
    Vector2 velocity_{0.0f};  // kept while out of the world
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::RigidbodyType2D, "Dynamic", "Kinematic", "Static");
ENGINE_ENUM_NAMES(engine::ForceMode2D, "Force", "Impulse");
