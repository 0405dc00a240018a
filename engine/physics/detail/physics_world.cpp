/*
 * Keeps BulletWorld's full type out of the header: construction, destruction and stepping need it,
 * so they live here.
 */
#include "engine/physics/detail/physics_world.h"

#include "engine/physics/detail/bullet_world.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<physics_detail::BulletWorld>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float fixedDeltaTime) { bullet_->Step(fixedDeltaTime); }

}  // namespace engine
