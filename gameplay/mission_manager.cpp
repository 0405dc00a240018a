/*
 * Opens a mission as a chain of timed callbacks around the shared hub. StartMission sets up the
 * screens and takes the hero out of a vehicle, StartMissionAt follows 3 or 5 s later and sends
 * that vehicle to the pool, AtMission raises the play event, and EnableEnemies comes 2 s after
 * that. Summoning is a separate path that places a vehicle and keeps it in `DD`. Steps that use
 * the hub fetch it again, because it can be gone when a delay ends.
 */
#include "gameplay/mission_manager.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/trace.h"
#include "engine/ui/text.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/level_fight_manager.h"
#include "gameplay/mission_banner.h"
#include "gameplay/mission_event.h"
#include "gameplay/my_wave_system.h"
#include "gameplay/vehicle_spawner_view.h"
#include "shell/nx_sound_center.h"

namespace gameplay {

using engine::Debug;
using engine::GameObject;

namespace {

constexpr const char* kObjective = "打败全部敌人";
// Seconds from StartMission to StartMissionAt, the longer one when the hero must first leave a
// vehicle. With kEnemiesAfter added, the enemies appear 5 s after the start on foot and 7 s after
// it from a vehicle.
constexpr float kOnFoot = 3.0f;
constexpr float kFromVehicle = 5.0f;
constexpr float kEnemiesAfter = 2.0f;
constexpr float kSummonAfterExit = 3.0f;

GameplayScript_Handler* Hub() { return GameplayScript_Handler::instance.get(); }

// An unset reference is skipped, so a scene may leave out any object passed here.
void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The accept timer of the quest running now.
void HideAcceptTimer(GameplayScript_Handler& hub) {
    // The cast gives null for a quest of another type; such a quest, like a missing call manager,
    // leaves nothing to hide.
    GameLevelCallManager* calls = hub.CallManager();
    auto* quest = calls ? dynamic_cast<LevelFightManager*>(calls->CurrentQuestData()) : nullptr;
    if (quest) SetShown(quest->mission_timer_script, false);
}

}  // namespace

ENGINE_COMPONENT(MissionManager);

void MissionManager::StartMission() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    // Enabling the wave system resets its counters and writes the enemy count to the hub's label,
    // so it comes before the count bar is shown.
    if (wave_system) wave_system->gameObject()->SetActive(true);
    SetShown(hub->phoneCallButtonOpen, false);
    HideAcceptTimer(*hub);
    SetShown(hub->EnemyCountBar, true);
    SetShown(hub->missionAcceptedScreen, true);
    Invoke("DisableAcceptedScreen", 3.0f, [this] { DisableAcceptedScreen(); });

    hub->ShowFadeAtOnce();
    // BannerRoutine shows the buttons again once the banner has played out.
    hub->hideButtons();
    SetShown(hub->MissionDes_StartAnim, true);
    StartCoroutine(BannerRoutine());
    if (hub->MissionDes_Text) {
        hub->MissionDes_Text->text.clear();
        hub->MissionDes_Text->text = kObjective;
    }
    engine::Trace::Emit("mission starts");
    if (!hub->UsedAICar) {
        Invoke("StartMissionAt", kOnFoot, [this] { StartMissionAt(); });
        return;
    }
    // Copied before the exit, because the hub's own reference is empty once the hero is out and
    // StartMissionAt still needs the vehicle.
    oj = hub->UsedAICar;
    hub->TakeHeroOutOfVehicle();
    hub->SetVehicleEntryTrigger(false);
    Invoke("StartMissionAt", kFromVehicle, [this] { StartMissionAt(); });
}

engine::Routine MissionManager::BannerRoutine() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) co_return;
    co_await MissionBanner::PlayOut(hub->MissionDes_StartAnim, start_anim);
    co_await engine::WaitForSeconds{0.5f};
    if ((hub = Hub())) hub->showButtons();
}

void MissionManager::StartMissionAt() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    if (oj) hub->SendVehicleToPool(oj.get());
    hub->DeActivateBlendImage();
    AtMission();
}

void MissionManager::AtMission() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    if (shell::NX_SoundCenter* sound = shell::NX_SoundCenter::instance.get()) {
        hub->isPlayRadio = false;
        sound->ChangeBGMusic("O");
    }
    SetShown(hub->phoneCallButtonOpen, false);
    // Raise reads the count of missions won from the store, so the level in the name is current: 3
    // enemies and 0 missions won give "Enemies_3_Level_1_play".
    MissionEvent::Raise(MissionStep::Play);
    hub->HideVehicleButtons();
    Invoke("EnableEnemies", kEnemiesAfter, [this] { EnableEnemies(); });
}

void MissionManager::EnableEnemies() {
    for (const engine::Ref<GameObject>& enemy : EnemyObject) SetShown(enemy, true);
    engine::Trace::Emit("mission enemies out");
}

void MissionManager::DisableAcceptedScreen() {
    if (GameplayScript_Handler* hub = Hub()) SetShown(hub->missionAcceptedScreen, false);
}

void MissionManager::DisableMissionFailPanel() {
    if (GameplayScript_Handler* hub = Hub()) SetShown(hub->missionFailScreen, false);
    // The event goes out when the panel closes, not when it opens.
    MissionEvent::Raise(MissionStep::FailRange);
}

// ---------------------------------------------------------------- summons

void MissionManager::InstantiateSportsCar(engine::Transform* value) { Summon(value, kStuntCar, CarSpawner); }

void MissionManager::InstantiateHeli(engine::Transform* value) { Summon(value, kHelicopter, HeliSpawner); }

// At most one vehicle per mission: once `DD` holds one, summons do nothing. A summon that
// fails (no spawner, nothing placed) is dropped; the mission runs on without it.
void MissionManager::Summon(engine::Transform* value, int type, const engine::Ref<GameObject>& spawner) {
    try {
        GameplayScript_Handler* hub = Hub();
        if (hub && hub->UsedAICar) {
            oj = hub->UsedAICar;
            hub->TakeHeroOutOfVehicle();
            hub->SetVehicleEntryTrigger(false);
            StartCoroutine(SummonAfterExit(value, type, spawner));
            return;
        }
        if (!DD) SummonNow(value, type, spawner);
    } catch (const std::exception&) {
    }
}

// The references are held by value because the coroutine outlives the call that started it; a
// borrowed pointer could dangle after the wait.
engine::Routine MissionManager::SummonAfterExit(engine::Ref<engine::Transform> value, int type,
                                                engine::Ref<GameObject> spawner) {
    co_await engine::WaitForSeconds{kSummonAfterExit};
    // Checked after the wait, as another summon may have filled `DD` during the 3 s.
    if (DD) co_return;
    // An exception thrown after the wait no longer passes through the try block in Summon, so the
    // coroutine needs its own.
    try {
        SummonNow(value.get(), type, spawner);
        if (GameplayScript_Handler* hub = Hub()) hub->SetVehicleEntryTrigger(true);
    } catch (const std::exception&) {
    }
}

void MissionManager::SummonNow(engine::Transform* value, int type, const engine::Ref<GameObject>& spawner) {
    Debug::Log("CorrectCode3");
    auto* placer = spawner ? spawner->GetComponent<VehicleSpawnerView>() : nullptr;
    // Throwing before `DD` is assigned leaves it empty, so a later summon can still succeed.
    if (!placer || !value) throw std::runtime_error("no vehicle spawner for the summon");
    GameObject* marker = engine::Engine::Current().CreateGameObject("SummonMarker");
    marker->transform()->SetPosition(value->position());
    DD = placer->SpawnNewCar(marker->transform(), type);
}

}  // namespace gameplay
