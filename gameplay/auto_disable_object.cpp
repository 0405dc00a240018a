/*
 * Schedules Disabler on every enabling, with t as the delay in seconds.
 */
#include "gameplay/auto_disable_object.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(AutoDisableObject);

void AutoDisableObject::OnEnable() {
    Invoke("Disabler", t, [this] { Disabler(); });
}

}  // namespace gameplay
