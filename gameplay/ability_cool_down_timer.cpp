/*
 * Hides the fill and enables the button if one is set, in a method registered by name as Filler.
 */
#include "gameplay/ability_cool_down_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "gameplay/hub_access.h"
#include "platform/touch_input/touch_button.h"

namespace gameplay {

ENGINE_COMPONENT(AbilityCoolDownTimer);

void AbilityCoolDownTimer::Filler() {
    SetShown(Fill, false);
    if (Button) Button->enabled = true;
}

}  // namespace gameplay
