/*
 * Creates the 2D world together with the module and passes each fixed step on to it.
 */
#include "engine/physics2d/detail/physics2d_world.h"

#include "engine/physics2d/detail/box2d_world.h"

namespace engine {

Physics2DWorld::Physics2DWorld() : box2d_(std::make_unique<physics2d_detail::Box2DWorld>()) {}

// Defaulted here, where Box2DWorld is complete, because unique_ptr has to delete it.
Physics2DWorld::~Physics2DWorld() = default;

void Physics2DWorld::AfterFixedStep(float fixedDeltaTime) { box2d_->Step(fixedDeltaTime); }

}  // namespace engine
