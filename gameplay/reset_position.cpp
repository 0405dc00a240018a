/*
 * Suspends before it writes, so the object stays where it is until the wait ends, and the target
 * is read only then.
 */
#include "gameplay/reset_position.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"

namespace gameplay {

ENGINE_COMPONENT(ResetPosition);

engine::Routine ResetPosition::ResetPlayerPosition() {
    co_await engine::WaitForSeconds{0.2f};
    transform()->localPosition = playerPosition;
}

}  // namespace gameplay
