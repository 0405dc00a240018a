/*
 * Passes a body's motion calls on to the Box2DWorld that holds its record, and falls back on the
 * component while there is no record. Enabling joins the world, disabling leaves it, and
 * destruction makes the world forget the body. Setters refuse values that are not finite before
 * they look at the record.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/physics2d/detail/box2d_world.h"
#include "engine/physics2d/detail/physics2d_world.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody2D);

namespace {

bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Forget(*this);
}

void Rigidbody2D::OnEnable() { Engine::Current().Module<Physics2DWorld>().box2d().Join(*this); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->Leave(*this);
}

// Returns true when the caller must drop the value, so each setter can test it and return in one
// line.
bool Rigidbody2D::Refuse(const char* call, bool finite) const {
    if (finite) return false;
    Debug::LogError(fmt::format("Rigidbody2D.{} on '{}': the value is not finite and is ignored", call,
                                gameObject()->name));
    return true;
}

Vector2 Rigidbody2D::velocity() const { return record_ ? world_->Velocity(*record_) : velocity_; }

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    if (Refuse("velocity", Finite(velocity))) return;
    // Without a record the value waits in velocity_, which velocity() returns until a record
    // exists.
    if (!record_) {
        velocity_ = velocity;
        return;
    }
    world_->SetVelocity(*record_, velocity);
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    // Refuse runs first, so a bad force is logged even without a record. A finite force without a
    // record is dropped, not kept as a velocity is.
    if (Refuse("AddForce", Finite(force)) || !record_) return;
    world_->AddForce(*record_, force, mode);
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    if (Refuse("MovePosition", Finite(position)) || !record_) return;
    world_->MovePosition(*record_, position);
}

Vector2 Rigidbody2D::position() const {
    if (record_) return world_->Position(*record_);
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

const char* Rigidbody2D::InvalidReason() const {
    // This test comes first because NaN makes both comparisons below false and would pass as
    // valid.
    if (!std::isfinite(mass) || !std::isfinite(gravityScale) || !std::isfinite(drag))
        return "mass, gravityScale and drag must be finite";
    if (mass <= 0.0f) return "mass must be greater than zero";
    if (drag < 0.0f) return "drag must not be negative";
    return nullptr;
}

}  // namespace engine
