/*
 * Steps through a mission's tasks by index. StartNewTask moves the index and starts the
 * announcement; NextTaskRoutine waits it out, fires the task's event and shows its markers.
 * HeliSpawnOntask is a separate path: it takes the hero out of the vehicle and, after a pause,
 * StartMissionAt fires the current task's event without moving the index. The caption, buttons and
 * banner are reached through the hub, which may be absent and is looked up afresh by each method
 * that needs it.
 */
#include "gameplay/task_handeler.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/mission_banner.h"
#include "platform/tweens/tweens.h"
#include "platform/ui_animation/ui_animator.h"
#include "platform/weapon_switch/weapon_controller.h"

namespace gameplay {

using engine::Debug;
using engine::GameObject;

namespace {

constexpr float kCaptionTyping = 2.5f;
constexpr float kOutOfVehicle = 3.0f;

GameplayScript_Handler* Hub() { return GameplayScript_Handler::instance.get(); }

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null for a missing object or too few children, so calls can be chained without checks
// between them. The index must not be negative.
GameObject* ChildOf(GameObject* object, int index) {
    if (!object || object->transform()->childCount() <= index) return nullptr;
    return object->transform()->GetChild(index)->gameObject();
}

}  // namespace

ENGINE_COMPONENT(TaskHandeler);

// The pointer leads into levelTask, so it must not be kept across a change to the list.
LevelTask* TaskHandeler::CurrentTask() {
    if (taskNo < 0 || taskNo >= static_cast<int>(levelTask.size())) return nullptr;
    return &levelTask[static_cast<std::size_t>(taskNo)];
}

void TaskHandeler::ShowCaption(const LevelTask& task) {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !hub->MissionDes_Text) return;
    hub->MissionDes_Text->text.clear();
    hub->MissionDes_Text->text = task.TaskDiscription;
}

void TaskHandeler::OnEnable() {
    if (GameplayScript_Handler* hub = Hub()) SetShown(hub->MissionDesTask, true);
    LevelTask* task = CurrentTask();
    if (!task) {
        Debug::LogWarning(fmt::format("{} has no task {}", gameObject()->name, taskNo));
        return;
    }
    ShowCaption(*task);
    Debug::Log("Settings Text (MissionDes_Text) " + task->TaskDiscription);
    SetShown(task->Tasks, true);
}

// A list already at its last task says so and stays there.
void TaskHandeler::StartNewTask(float delay) {
    // With three tasks and taskNo at 2, 3 >= 3 stops here before any marker is hidden.
    if (taskNo + 1 >= static_cast<int>(levelTask.size())) {
        Debug::LogWarning(fmt::format("{} has no task after {}", gameObject()->name, taskNo));
        return;
    }
    // The old markers go before the index moves, since CurrentTask follows the index.
    SetShown(CurrentTask()->Tasks, false);
    ++taskNo;
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    hub->hideButtons();
    SetShown(hub->MissionDes_StartAnim, true);
    GameObject* announcement = ChildOf(hub->MissionDes_StartAnim, 2);
    if (announcement) announcement->SetActive(true);
    GameObject* line = ChildOf(announcement, 0);
    if (auto* text = line ? line->GetComponent<engine::Text>() : nullptr) {
        text->text.clear();
        platform::Tweens::Text(*text, CurrentTask()->TaskDiscription, kCaptionTyping);
    }
    StartCoroutine(NextTaskRoutine(delay));
}

engine::Routine TaskHandeler::NextTaskRoutine(float delay) {
    GameplayScript_Handler* hub = Hub();
    if (!hub) co_return;
    co_await MissionBanner::PlayOut(hub->MissionDes_StartAnim, start_anim, ChildOf(hub->MissionDes_StartAnim, 2));
    co_await engine::WaitForSeconds{delay};
    // Looked up after the waits, so the index as it stands now decides which task starts.
    LevelTask* task = CurrentTask();
    if (!task) co_return;
    task->On_TriggerEnter.Invoke();
    SetShown(task->Tasks, true);
    co_await engine::WaitForSeconds{0.5f};
    // Other code can run during the wait, so the hub and the task are fetched again before use.
    if (!(hub = Hub()) || !(task = CurrentTask())) co_return;
    hub->showButtons();
    // Off and on again, so that a panel already showing is enabled afresh.
    SetShown(hub->MissionDesTask, false);
    SetShown(hub->MissionDesTask, true);
    ShowCaption(*task);
}

void TaskHandeler::HeliSpawnOntask() {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !hub->UsedAICar) return;
    // Kept before the hero leaves, because StartMissionAt needs the vehicle 3 s later, when the
    // hub may no longer hold it as the one in use.
    oj = hub->UsedAICar;
    hub->TakeHeroOutOfVehicle();
    Invoke("StartMissionAt", kOutOfVehicle, [this] { StartMissionAt(); });
}

void TaskHandeler::StartMissionAt() {
    GameplayScript_Handler* hub = Hub();
    if (hub && oj) hub->SendVehicleToPool(oj.get());
    if (hub) hub->DeActivateBlendImage();
    if (LevelTask* task = CurrentTask()) task->On_TriggerEnter.Invoke();
}

// Switches the weapon once if a helicopter is in use; other vehicle kinds are left alone.
void TaskHandeler::OnDisable() {
    GameplayScript_Handler* hub = Hub();
    if (!hub || hub->UsedVehicleKind() != GameplayScript_Handler::VehicleKind::Helicopter) return;
    Debug::Log("Changing First Back tags of weaponController");
    weapon = hub->UsedAICar->GetComponentInChildren<platform::WeaponController>(true);
    if (weapon) weapon->SwitchWeapon();
}

}  // namespace gameplay
