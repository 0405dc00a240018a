/*
 * Turns the object a little each frame, scaled by the frame time so that the speed does not depend
 * on the frame rate.
 */
#include "gameplay/move_obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"

namespace gameplay {

ENGINE_COMPONENT(moveObstacle);

void moveObstacle::Update() {
    transform()->Rotate(engine::Vector3{0.0f, 1.0f, 0.0f}, speed * engine::Time::deltaTime, engine::Space::Self);
}

}  // namespace gameplay
