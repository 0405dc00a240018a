/*
 * Implements a rigid body component on top of a Bullet body. While the component has no record in
 * the physics world, velocities are kept in its own fields and moves go straight to the transform;
 * once it has joined, the same calls read and write the Bullet body or leave values in the record.
 * Most setters follow one path: refuse values that are not finite, ask joined() for the record,
 * change the body, wake it where needed, then call Touch() so the world watches the record.
 * Constraints are read from data as bits or as names.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody);

using physics_detail::FromBt;
using physics_detail::ShapeMath;
using physics_detail::ToBt;

namespace {

// Each axis has its own bit, and the last three entries are sums of them: 2 + 4 + 8 = 14 for
// position, 16 + 32 + 64 = 112 for rotation, and 14 + 112 = 126 for all. A new bit would also need
// the upper limit in Read raised.
constexpr std::array<std::pair<std::string_view, int>, 10> kConstraintNames{{
    {"None", 0},
    {"FreezePositionX", 2},
    {"FreezePositionY", 4},
    {"FreezePositionZ", 8},
    {"FreezeRotationX", 16},
    {"FreezeRotationY", 32},
    {"FreezeRotationZ", 64},
    {"FreezePosition", 14},
    {"FreezeRotation", 112},
    {"FreezeAll", 126},
}};

}  // namespace

void FieldCodec<RigidbodyConstraints>::Read(const json& v, RigidbodyConstraints& out, FieldReader& r,
                                            std::string_view f) {
    if (v.is_number_integer()) {
        const auto bits = FittingInteger<int>(v);
        // The code counts on Fail not returning: the next line reads the number without another
        // check, and the list branch below does the same with its search result.
        if (!bits || *bits < 0 || *bits > 126) r.Fail(f, "expected constraint bits from 0 to 126");
        out = static_cast<RigidbodyConstraints>(*bits);
        return;
    }
    if (!v.is_array()) r.Fail(f, "expected a number or a list of constraint names");
    // An empty list leaves this at 0, the same as "None".
    int bits = 0;
    for (const json& name : v) {
        // An entry that is not a string matches nothing, so it is reported like a misspelt name.
        const auto found = std::find_if(kConstraintNames.begin(), kConstraintNames.end(), [&](const auto& entry) {
            return name.is_string() && entry.first == name.get<std::string>();
        });
        if (found == kConstraintNames.end()) r.Fail(f, "unknown constraint " + name.dump());
        // Names combine and repeats do no harm: "FreezePositionX" with "FreezePositionZ" gives 2 |
        // 8 = 10.
        bits |= found->second;
    }
    out = static_cast<RigidbodyConstraints>(bits);
}

// Writes the number whichever form was read, so a list holding "FreezeRotation" comes back as 112,
// which Read accepts.
json FieldCodec<RigidbodyConstraints>::Write(RigidbodyConstraints v) { return static_cast<int>(v); }

// The pointer is null for a body that has no world, and then there is nothing to tell.
Rigidbody::~Rigidbody() {
    if (world_) world_->Forget(*this);
}

void Rigidbody::OnEnable() { Engine::Current().Module<PhysicsWorld>().bullet().Join(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Leave(*this);
}

// Does nothing without a record, so callers need not check first; WakeUp relies on that.
void Rigidbody::Touch() const {
    if (record_) world_->Watch(*record_);
}

// Lets the world finish pending joins before the record is read, so a call made while this body is
// still waiting reaches the Bullet body and not just the stored fields. Null means not joined. Go
// through here instead of reading record_ directly.
physics_detail::BodyRecord* Rigidbody::joined() const {
    if (coming_) world_->JoinComing();
    return record_;
}

// Returns null when the values are usable. The isfinite tests are needed because NaN makes every
// comparison false and would slip past the range checks. A drag of 0 is allowed, a mass of 0 is
// not.
const char* Rigidbody::InvalidReason() const {
    if (!std::isfinite(mass_) || mass_ <= 0.0f) return "mass must be greater than zero";
    if (!std::isfinite(drag_) || !std::isfinite(angularDrag_) || drag_ < 0.0f || angularDrag_ < 0.0f)
        return "drag and angularDrag must be zero or more";
    return nullptr;
}

// True means the caller must return without changing anything.
bool Rigidbody::Refuse(const char* call, bool finite) const {
    if (finite) return false;
    Debug::LogError(
        fmt::format("Rigidbody.{} on '{}': the value is not finite; the call is ignored", call, gameObject()->name));
    return true;
}

Vector3 Rigidbody::velocity() const { return joined() ? FromBt(joined()->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (Refuse("SetVelocity", ShapeMath::Finite(velocity))) return;
    if (!joined()) {
        velocity_ = velocity;
        return;
    }
    btRigidBody& body = *joined()->body;
    // The factor holds back frozen axes: (3, 4, 0) with a factor of (0, 1, 1) becomes (0, 4, 0).
    body.setLinearVelocity(ToBt(velocity) * body.getLinearFactor());
    // Setting zero does not wake a sleeping body.
    if (velocity != Vector3(0.0f)) body.activate(true);
    Touch();
}

Vector3 Rigidbody::angularVelocity() const {
    return joined() ? FromBt(joined()->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (Refuse("SetAngularVelocity", ShapeMath::Finite(velocity))) return;
    if (!joined()) {
        angularVelocity_ = velocity;
        return;
    }
    btRigidBody& body = *joined()->body;
    // As for the linear velocity, axes with a factor of 0 get no spin.
    body.setAngularVelocity(ToBt(velocity) * body.getAngularFactor());
    if (velocity != Vector3(0.0f)) body.activate(true);
    Touch();
}

// A centre set by hand wins, joined or not. Otherwise the record's value is used, after Prepare()
// has brought it up to date; without a record there is nothing to compute from and the answer is
// zero.
Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMass_) return *centerOfMass_;
    if (!joined()) return Vector3(0.0f);
    world_->Prepare();
    return joined()->centerOfMass;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (Refuse("SetCenterOfMass", ShapeMath::Finite(local))) return;
    centerOfMass_ = local;
    // Only marks the record as out of date; the value itself is already readable from
    // centerOfMass().
    if (joined()) world_->Invalidate(*joined());
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    if (joined()) world_->Invalidate(*joined());
}

// Turns the local centre by the rotation and adds the position. The transform's scale is not
// applied.
Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform& t = *transform();
    return t.position() + t.rotation() * centerOfMass();
}

// The finite check comes first, so a bad value is logged even for a body that would ignore the
// force. Unjoined and kinematic bodies drop a valid force silently.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (Refuse("AddForce", ShapeMath::Finite(force)) || !joined() || joined()->kinematic) return;
    btRigidBody& body = *joined()->body;
    const float m = joined()->mass;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a
            // mass of 2 is applied as a force of 6. VelocityChange does the same with an impulse.
            body.applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(ToBt(force * m));
            break;
    }
    body.activate(true);
    Touch();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (Refuse("AddTorque", ShapeMath::Finite(torque)) || !joined() || joined()->kinematic) return;
    btRigidBody& body = *joined()->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // Summed in the record, not handed to Bullet here, so several calls before it is used
            // add up.
            joined()->pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // Added straight to the spin, so the body's inertia plays no part.
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor());
            break;
    }
    body.activate(true);
    Touch();
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (Refuse("AddForceAtPosition", ShapeMath::Finite(force) && ShapeMath::Finite(position)) || !joined() ||
        joined()->kinematic)
        return;
    btRigidBody& body = *joined()->body;
    // Bullet wants the point relative to the centre of mass, in world axes. With the centre at (1,
    // 0, 0), a push at (3, 0, 0) has an arm of (2, 0, 0); a zero arm gives no turning.
    const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
    const float m = joined()->mass;
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(ToBt(force * m), arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(ToBt(force * m), arm);
            break;
    }
    body.activate(true);
    Touch();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const bool finite = std::isfinite(force) && std::isfinite(radius) && std::isfinite(upwardsModifier);
    if (Refuse("AddExplosionForce", finite && ShapeMath::Finite(position)) || !joined()) return;
    // Must come before the centre of mass and the solids are read, as pending changes could alter
    // both.
    world_->Prepare();
    // The centre is the starting guess, and the loop swaps it for any nearer point on a solid. A
    // body without solids is thus pushed at its centre.
    Vector3 target = worldCenterOfMass();
    float distance = glm::distance(target, position);
    for (const physics_detail::ColliderRecord* solid : joined()->solids) {
        const Vector3 nearest = solid->collider->ClosestPoint(position);
        const float d = glm::distance(nearest, position);
        if (d < distance) {
            distance = d;
            target = nearest;
        }
    }
    // A radius of 0 or less means no limit and, below, no falloff.
    if (radius > 0.0f && distance > radius) return;
    // The modifier lowers the source for the direction only, which tilts the push upwards.
    // Distance and falloff still use the real position.
    Vector3 away = target - (position - Vector3(0.0f, upwardsModifier, 0.0f));
    // When the nearest point coincides with the source there is no direction to normalize, so the
    // centre of mass supplies one. If that is at the source too, no push is given.
    if (glm::length(away) < 1e-6f) away = worldCenterOfMass() - position;
    if (glm::length(away) < 1e-6f) return;
    // Linear, from 1 at the source to 0 at the radius: 4 away with a radius of 10 leaves 0.6 of
    // the force.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForceAtPosition(glm::normalize(away) * force * falloff, target, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (Refuse("MovePosition", ShapeMath::Finite(position))) return;
    if (!joined()) {
        transform()->SetPosition(position);
        return;
    }
    // Only the target is recorded, so the transform does not change within this call, unlike in
    // the unjoined case above.
    joined()->targetPosition = position;
    Touch();
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (Refuse("MoveRotation", ShapeMath::Finite(rotation))) return;
    if (!joined()) {
        transform()->SetRotation(rotation);
        return;
    }
    // Normalized because a rotation must have unit length, and callers may pass one that does not.
    joined()->targetRotation = glm::normalize(rotation);
    Touch();
}

void Rigidbody::Sleep() {
    if (!joined() || joined()->kinematic) return;
    btRigidBody& body = *joined()->body;
    // Both velocities are cleared first, so the body does not resume its old motion when it is
    // woken.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
    Touch();
}

void Rigidbody::WakeUp() {
    // Kinematic bodies are woken too, although Sleep() leaves them alone.
    if (joined()) joined()->body->activate(true);
    Touch();
}

bool Rigidbody::IsSleeping() const { return joined() && joined()->body->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine
