/*
 * Switches the timer's object on before starting its clock; without a TimerObject the call does
 * nothing and isStartTimer keeps its value.
 */
#include "gameplay/level_model_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "gameplay/timer_script.h"

namespace gameplay {

ENGINE_COMPONENT(LevelModel_Handler);

void LevelModel_Handler::SetTime(int min, int sec) {
    if (!TimerObject) return;
    TimerObject->gameObject()->SetActive(true);
    isStartTimer = true;
    TimerObject->StartTime(min, sec);
}

}  // namespace gameplay
