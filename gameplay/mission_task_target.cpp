/*
 * Turns a destroyed target into mission progress. The count lives on the hub and is shared by the
 * targets, so they may fall in any order; it decides between the next task and the end of the
 * level.
 */
#include "gameplay/mission_task_target.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/trace.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/task_handeler.h"

namespace gameplay {

using engine::Debug;

ENGINE_COMPONENT(MissionTaskTarget);

void MissionTaskTarget::GameTargetDestroy() {
    if (destroyed_car) engine::Instantiate(*destroyed_car, transform()->position(), transform()->rotation());
    gameObject()->SetActive(false);
    engine::Trace::Emit("target destroyed " + gameObject()->name);
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub) return;
    ++hub->mission_target;
    // Counts 1 and 2 start the next task; 3 clears the level and then sets the count back to 0 for
    // the next mission.
    if (hub->mission_target < kTargets) {
        Debug::Log("R Less than 2");
        GameLevelCallManager* calls = hub->CallManager();
        if (TaskHandeler* tasks = calls ? calls->CurrentTasks() : nullptr) tasks->StartNewTask(0.0f);
        return;
    }
    Debug::Log("R Level cleared");
    hub->LevelCleared();
    hub->mission_target = 0;
}

}  // namespace gameplay
