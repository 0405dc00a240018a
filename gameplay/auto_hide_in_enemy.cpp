/*
 * Measures the distance to the target every frame and, at the limit, switches the enemy off and
 * hands it to the pool. If a mission is running it is then failed in two stages: waves, tasks and
 * quest end at once with the fail screen up, and the range failure is raised when a delayed call
 * takes the screen down. Beside this a coroutine, started on enabling and stopped on disabling,
 * keeps switching the navigation agent on.
 */
#include "gameplay/auto_hide_in_enemy.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/vec.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/mission_event.h"
#include "gameplay/mission_manager.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/pool_manager_enemy.h"
#include "gameplay/task_handeler.h"

namespace gameplay {

using engine::Debug;

ENGINE_COMPONENT(AutoHideInEnemy);

void AutoHideInEnemy::OnEnable() {
    isCheck = true;
    routine_ = StartCoroutine(MyRoutine());
}

void AutoHideInEnemy::OnDisable() {
    isCheck = false;
    StopCoroutine(routine_);
}

engine::Routine AutoHideInEnemy::MyRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds{kAgentEvery};
        if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->enabled = true;
        Debug::Log("Calling Routine here to enable nav mesh agent");
    }
}

void AutoHideInEnemy::Update() {
    if (!isCheck || !target) return;
    DistancetoHide = engine::Vec::Distance(target->transform()->position(), transform()->position());
    // The limit itself counts as out of range: with 100, an enemy at 99.9 stays and one at 100.0
    // goes.
    if (DistancetoHide >= MaxDisFromPlayer) Hide();
}

// Outside a mission the enemy only goes back to its pool; in one, the first enemy out of
// range fails it, and the end, once, finds the next one with no mission left to fail.
void AutoHideInEnemy::Hide() {
    // Stops further checks until OnEnable sets it again, when the enemy next comes out of the
    // pool.
    isCheck = false;
    gameObject()->SetActive(false);
    if (PoolManagerEnemy* pool = PoolManagerEnemy::Instance()) pool->ReturnToPool(transform());
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub || !hub->MissionRunning()) return;
    Debug::Log("Auto hide fired");
    if (hub->EnemyCountBar) hub->EnemyCountBar->SetActive(false);
    Debug::Log("On_AllWavesClear Fired");
    FailMission();
}

void AutoHideInEnemy::FailMission() {
    // Reached only through Hide, which has already found the hub and a running mission.
    GameplayScript_Handler& hub = *GameplayScript_Handler::instance;
    GameLevelCallManager& calls = *hub.CallManager();
    engine::Transform* quest = calls.CurrentQuest();
    // The mission is the quest's first child. With no quest, or one without children, this is null
    // and only the wave event is skipped; the rest of the failure still runs.
    engine::GameObject* mission = quest && quest->childCount() > 0 ? quest->GetChild(0)->gameObject() : nullptr;
    auto* manager = mission ? mission->GetComponent<MissionManager>() : nullptr;
    if (manager && manager->wave_system) manager->wave_system->On_AllWavesClear.Invoke();
    if (TaskHandeler* tasks = calls.CurrentTasks()) {
        tasks->taskNo = 0;
        tasks->enabled = false;
    }
    calls.CompletePressed();
    Debug::Log("missionFailed");
    if (hub.missionFailScreen) hub.missionFailScreen->SetActive(true);
    // The enemy is already switched off and back in the pool here, so this relies on delayed calls
    // still firing on an inactive object.
    Invoke("DisableMissionFailPanel", kFailPanelShown, [this] { DisableMissionFailPanel(); });
}

void AutoHideInEnemy::DisableMissionFailPanel() {
    // The hub is looked up again because it may have gone in the two seconds since the failure.
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (hub && hub->missionFailScreen) hub->missionFailScreen->SetActive(false);
    MissionEvent::Raise(MissionStep::FailRange);
}

}  // namespace gameplay
