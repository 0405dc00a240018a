/*
 * Ties a collider's life to the Box2D world: enabling joins it, disabling leaves with exit calls,
 * destruction forgets it silently. world_ is set only while joined.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/engine.h"
#include "engine/physics2d/detail/box2d_world.h"
#include "engine/physics2d/detail/physics2d_world.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->Forget(*this);
}

void Collider2D::OnEnable() { Engine::Current().Module<Physics2DWorld>().box2d().Join(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->Leave(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return world_ ? world_->AttachedBody(*this) : nullptr; }

}  // namespace engine
