/*
 * Ties a collider's life to the physics world and answers shape queries. Enabling joins the world,
 * disabling leaves it, destruction makes it forget the collider, and value changes are passed on
 * in between; a null world pointer means there is nobody to tell. The queries rebuild the solid
 * from the current transform on each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/detail/pose.h"
#include "engine/physics/detail/shape_math.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::Pose;
using physics_detail::ShapeMath;
using physics_detail::SolidShape;

Collider::~Collider() {
    if (world_) world_->Forget(*this);
}

void Collider::OnEnable() { Engine::Current().Module<PhysicsWorld>().bullet().Join(*this); }

void Collider::OnDisable() {
    if (world_) world_->Leave(*this);
}

void Collider::SetIsTrigger(bool value) { Change(isTrigger_, value); }

void Collider::ValuesChanged() {
    if (world_) world_->Unquiet(*record_);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (world_) return world_->AttachedBody(*this);
    // Without a world to ask, the nearest body found by the parent search counts only if it is
    // active and enabled.
    Rigidbody* body = GetComponentInParent<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

bool Collider::Solid(const Vector3&, SolidShape&, Pose&) const { return false; }

Bounds Collider::bounds() const {
    const Transform& t = *transform();
    SolidShape shape;
    Pose offset;
    if (!Solid(t.lossyScale(), shape, offset)) return Bounds(t.position(), Vector3(0.0f));
    // The offset goes on the right because it is expressed in the transform's frame; Solid has
    // already applied the scale.
    const Pose placed = Pose{t.position(), t.rotation()} * offset;
    return Bounds(placed.position, ShapeMath::BoundsExtents(shape, placed.rotation) * 2.0f);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const Transform& t = *transform();
    SolidShape shape;
    Pose offset;
    if (!Solid(t.lossyScale(), shape, offset)) return t.position();
    const Pose placed = Pose{t.position(), t.rotation()} * offset;
    // The search runs in the solid's own frame, so the point goes in through ToLocal and the
    // answer comes back through ToWorld.
    return placed.ToWorld(ShapeMath::ClosestPoint(shape, placed.ToLocal(position)));
}

}  // namespace engine
