/*
 * Moves an upright capsule through the world by shape sweeps and reports how far it got and what
 * it touched. Move frees the capsule from overlaps, then has Try lift it, slide it across and
 * lower it again, with a second attempt without the step if the first lands badly. The queries
 * share filter_, whose context points at a local of Move, so the helpers that query work only
 * while Move runs. The controller's transform is read but not written here, while Push does change
 * the velocity of bodies in the way.
 */
#include "engine/physics/detail/character_motor.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/schedule/time.h"

namespace engine::physics_detail {

namespace {

// Left between the skin and what it touches, so that the next move starts clear.
constexpr float kGap = 1e-3f;
// How far below the end of a move the controller looks for ground to stand on.
constexpr float kProbe = 0.02f;
const Vector3 kUp(0.0f, 1.0f, 0.0f);

struct Context {
    const BulletWorld* world;
    const CharacterController* controller;
};

// Runs for the candidates of the motor's queries; false lets the capsule pass through. Colliders
// under the controller's own transform must be let through, or the capsule would collide with its
// own character.
bool Blocks(const void* context, const ColliderRecord& record) {
    const auto& c = *static_cast<const Context*>(context);
    if (record.collider->transform()->IsChildOf(c.controller->transform())) return false;
    if (record.role == Role::Controller && !record.detectCollisions) return false;
    return !c.world->PairIgnored(*c.controller, *record.collider);
}

}  // namespace

CharacterMotor::CharacterMotor(BulletWorld& world, CharacterController& controller)
    : world_(world), controller_(controller) {
    const Vector3 scale = glm::abs(controller.transform()->lossyScale());
    // A capsule has one radius, so the larger horizontal scale wins. The skin is added unscaled,
    // and a height below twice the radius clamps the segment to zero, leaving a sphere. At scale
    // 1, height 2, radius 0.5 and skin 0.08 give radius 0.58 and half segment 0.5.
    const float r = controller.radius * std::max(scale.x, scale.z);
    const float h = controller.height * scale.y;
    shape_ = {SolidShape::Kind::Capsule, Vector3(0.0f), r + controller.skinWidth, std::max(0.0f, h * 0.5f - r)};
    filter_.layerMask = world.CollidingLayers(controller.gameObject()->layer());
    filter_.hitTriggers = false;
    filter_.accept = &Blocks;
    // The small allowance keeps a slope exactly at the limit walkable despite rounding: 45 degrees
    // gives about 0.7070 instead of 0.7071.
    minWalkableY_ = std::cos(controller.slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

CharacterMotor::Result CharacterMotor::Move(const Vector3& motion) {
    const Context context{&world_, &controller_};
    filter_.context = &context;
    const Transform& t = *controller_.transform();
    SolidShape solid;
    Pose offset;
    controller_.Solid(t.lossyScale(), solid, offset);
    const Vector3 start = (Pose{t.position(), t.rotation()} * offset).position;
    const Vector3 centre = Depenetrate(start);
    const float vertical = motion.y;
    const Vector3 across(motion.x, 0.0f, motion.z);
    const bool walking = glm::length(across) > 1e-6f;
    // Without horizontal motion there is no step to climb, so the lift is left out.
    Attempt attempt = Try(centre, across, vertical, walking ? controller_.stepOffset : 0.0f);
    // A step that lands on ground too steep to stand on is no step: walk on at this height.
    if (!attempt.valid) attempt = Try(centre, across, vertical, 0.0f);
    filter_.context = nullptr;
    // Measured from the centre before depenetration, so the push out of overlaps is part of the
    // displacement.
    return {attempt.centre - start, attempt.flags};
}

// Lifts by step plus upward motion, slides, then takes back the step part of the lift along with
// any downward motion. With step 0.3 and vertical 0.2 the capsule rises 0.5 and falls 0.3, a net
// 0.2; with vertical -0.1 it rises 0.3 and falls 0.4.
CharacterMotor::Attempt CharacterMotor::Try(Vector3 centre, const Vector3& across, float vertical, float step) {
    Attempt out;
    // The highest ground this attempt may end on: its step above where it starts.
    const float reach = centre.y - shape_.halfSegment - shape_.radius + step + 0.02f;
    const float upward = std::max(vertical, 0.0f);
    const float rise = step + upward;
    float risen = 0.0f;
    if (rise > 0.0f) {
        const auto ceiling = Sweep(centre, kUp, rise);
        risen = ceiling ? std::max(0.0f, ceiling->distance - kGap) : rise;
        // Only a ceiling that cuts into the requested upward motion counts; one that merely
        // shortens the step lift sets no flag.
        if (ceiling && upward > 0.0f && ceiling->distance < upward + kGap) out.flags |= CollisionFlags::Above;
        centre += kUp * risen;
    }
    centre = Slide(centre, across, out.flags);
    const float fall = std::max(0.0f, risen - upward) + std::max(-vertical, 0.0f);
    // The sweep reaches kProbe past the fall, so level walking still finds its floor and settles
    // onto it. With no ground found, only the fall itself is applied.
    const auto ground = Sweep(centre, -kUp, fall + kProbe);
    if (!ground) {
        out.centre = centre - kUp * fall;
        return out;
    }
    centre -= kUp * std::max(0.0f, ground->distance - kGap);
    if (Walkable(ground->normal) || StandsOnEdge(centre, *ground, reach)) {
        out.flags |= CollisionFlags::Below;
    } else if (step > 0.0f) {
        out.valid = false;
    }
    out.centre = centre;
    return out;
}

// Walls and slopes too steep to walk turn the move along them, level; walkable slopes
// turn it along their incline.
Vector3 CharacterMotor::Slide(Vector3 centre, Vector3 motion, CollisionFlags& flags) {
    for (int bounce = 0; bounce < 4; ++bounce) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        const Vector3 direction = motion / length;
        const auto hit = Sweep(centre, direction, length);
        if (!hit) {
            centre += motion;
            break;
        }
        const float travel = std::max(0.0f, hit->distance - kGap);
        centre += direction * travel;
        // Given the length still to go before this hit, which Push turns into a speed.
        Push(*hit, direction, length);
        Vector3 normal = hit->normal;
        if (!Walkable(normal)) {
            flags |= CollisionFlags::Sides;
            // Flattening a steep normal keeps the slide from climbing the slope. A nearly vertical
            // one, as under an overhang, leaves no level direction to slide along, so the move
            // ends.
            normal.y = 0.0f;
            if (glm::length(normal) < 1e-4f) break;
            normal = glm::normalize(normal);
        }
        motion = direction * (length - travel);
        // Removes the part of the remaining motion that runs into the surface: (1, 0, 0) against
        // normal (-0.707, 0, 0.707) becomes (0.5, 0, 0.5).
        motion -= normal * glm::dot(motion, normal);
    }
    return centre;
}

// Resolves the deepest overlap first and queries again, since one push can clear or create others;
// at most four passes. Depths up to half of kGap are ignored.
Vector3 CharacterMotor::Depenetrate(Vector3 centre) {
    for (int pass = 0; pass < 4; ++pass) {
        const std::vector<Penetration> touching =
            world_.queries().Penetrations(shape_, Pose{centre, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)}, filter_);
        const Penetration* deepest = nullptr;
        for (const Penetration& touch : touching)
            if (touch.depth > kGap * 0.5f && (!deepest || touch.depth > deepest->depth)) deepest = &touch;
        if (!deepest) break;
        centre += deepest->normal * (deepest->depth + kGap);
    }
    return centre;
}

std::optional<QueryHit> CharacterMotor::Sweep(const Vector3& centre, const Vector3& direction, float distance) {
    const std::vector<QueryHit> hits = world_.queries().Sweep(shape_, Pose{centre, Quaternion(1.0f, 0.0f, 0.0f, 0.0f)},
                                                              direction, distance, filter_, SweepMode::Blocking);
    if (hits.empty()) return std::nullopt;
    // Callers take this as the nearest hit, so they rely on the query returning hits in order of
    // distance.
    return hits.front();
}

void CharacterMotor::Push(const QueryHit& hit, const Vector3& direction, float distance) {
    const BodyRecord* body = hit.record->body;
    if (!controller_.pushDynamicBodies || !body || body->kinematic || Time::deltaTime <= 0.0f) return;
    Vector3 along(direction.x, 0.0f, direction.z);
    if (glm::length(along) < 1e-6f) return;
    along = glm::normalize(along);
    btRigidBody& rb = *body->body;
    // Raises the body's speed along the push to the character's, whatever its mass, and never
    // lowers it: 0.1 left in a 0.02 s frame is speed 5, so a body already doing 2 gains 3.
    const float speed = distance / Time::deltaTime;
    const float now = glm::dot(FromBt(rb.getLinearVelocity()), along);
    if (now >= speed) return;
    rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(along * (speed - now)));
    rb.activate(true);
    // Unwatched bodies are skipped by the passes around a step, so the new velocity has to be
    // announced.
    world_.Watch(*body);
}

bool CharacterMotor::Walkable(const Vector3& normal) const { return normal.y >= minWalkableY_; }

// Met on an edge, the contact's normal leans however the capsule meets the corner; what
// counts is the face just past it, looked for with a short ray.
bool CharacterMotor::StandsOnEdge(const Vector3& centre, const QueryHit& hit, float reach) {
    Vector3 outward(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
    if (glm::length(outward) < 1e-6f) return false;
    outward = glm::normalize(outward) * 0.01f;
    // Starts 0.05 above the contact and 0.01 outside it, reaching 0.05 below. The height check
    // stops an edge from carrying the character above its step.
    const auto face = world_.queries().Raycast(hit.point + outward + kUp * 0.05f, -kUp, 0.1f, filter_);
    return face && Walkable(face->normal) && face->point.y <= reach;
}

}  // namespace engine::physics_detail
