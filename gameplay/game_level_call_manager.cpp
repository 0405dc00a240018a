/*
 * Runs a mission call from the offer to the end of the mission. An offer sets the quest and
 * schedules a ring; the ring opens the dialog and a countdown, which ends in an accept, a
 * rejection or a timeout. Accepting sets QuestStarted, which holds back further rings and accepts
 * until CompletePressed clears it and asks the handler for the next quest. The handler owns the
 * quest list, and `index` tells both sides which quest is meant.
 */
#include "gameplay/game_level_call_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "engine/ui/text.h"
#include "gameplay/game_level_call_handler.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/i_level_get_data.h"
#include "gameplay/mission_banner.h"
#include "gameplay/mission_event.h"
#include "gameplay/task_handeler.h"
#include "shell/nx_sound_center.h"

namespace gameplay {

using engine::Debug;

namespace {

constexpr const char* kRing = "StartQuestAfter";
constexpr float kRingAfterOffer = 3.0f;
constexpr float kLabelShown = 4.0f;

GameplayScript_Handler* Hub() { return GameplayScript_Handler::instance.get(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_COMPONENT(GameLevelCallManager);

// Looked up through `index` on each call, so `index` must keep naming the running mission until
// CompletePressed has finished with it.
engine::Transform* GameLevelCallManager::CurrentQuest() const { return QGM ? QGM->QuestAt(index) : nullptr; }

ILevelGetData* GameLevelCallManager::CurrentQuestData() const { return QGM ? QGM->QuestData(index) : nullptr; }

TaskHandeler* GameLevelCallManager::CurrentTasks() const {
    engine::Transform* quest = CurrentQuest();
    // The tasks sit on the quest's first child; GetChild(0) needs the count checked first.
    if (!quest || quest->childCount() == 0) return nullptr;
    return quest->GetChild(0)->gameObject()->GetComponent<TaskHandeler>();
}

void GameLevelCallManager::SetDialogShown(bool shown) { SetShown(QuestDialogDetail, shown); }

// ---------------------------------------------------------------- offer and ring

void GameLevelCallManager::StartQuest(const std::string& QuestDetaill, int questIndex) {
    SetDialogShown(false);
    // Stops a countdown still running from an earlier ring, so it cannot time out during the 3 s
    // before the new one.
    timerIsRunning = false;
    SetQuest(QuestDetaill, questIndex);
    StartQuestAfter(kRingAfterOffer);
}

void GameLevelCallManager::SetQuest(const std::string& QuestDetaill, int questIndex) {
    if (DetailOfQuestText) DetailOfQuestText->text = "\" " + QuestDetaill + " \"";
    index = questIndex;
}

// Scheduled under the name that StopMethodRun cancels; the two must use the same one.
void GameLevelCallManager::StartQuestAfter(float time) { Invoke(kRing, time, [this] { Ring(); }); }

void GameLevelCallManager::StopMethodRun() { CancelInvoke(kRing); }

// A ring that falls due while a mission runs is dropped: the call could be accepted mid-mission.
void GameLevelCallManager::Ring() {
    if (QuestStarted) return;
    Debug::Log("Start Quest");
    engine::Trace::Emit("phone rings");
    PlayQuestRadioSound();
    SetDialogShown(true);
    // Each ring starts a full answer time; Update counts it down only while timerIsRunning is set.
    timeRemaining = kAnswerTime;
    timerIsRunning = true;
}

void GameLevelCallManager::PlayQuestRadioSound() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    // The clip has to be in place before Play.
    audioSource->clip = MessageQuestSound;
    audioSource->Play();
}

void GameLevelCallManager::Update() {
    if (!timerIsRunning || QuestStarted) return;
    timeRemaining -= engine::Time::deltaTime;
    if (timeRemaining > 0.0f) return;
    RingedOut();
}

void GameLevelCallManager::RingedOut() {
    IgnoreMethod();
    SetDialogShown(false);
    timeRemaining = 0.0f;
    timerIsRunning = false;
    // Prepares the quest without ringing; the handler's 25 s renewal brings the next call.
    if (QGM) QGM->LoadNext();
}

void GameLevelCallManager::IgnoreMethod() {
    Debug::Log("call ignored");
    MissionEvent::Raise(MissionStep::CallIgnored);
}

// The rejection path: unlike a timeout it tells the hub and schedules its own ring, after twice
// QuestCalledAfter.
void GameLevelCallManager::ResetQuestDialog() {
    timerIsRunning = false;
    SetDialogShown(false);
    if (GameplayScript_Handler* hub = Hub()) hub->OnRejectMission();
    if (QGM) QGM->LoadNext();
    StartQuestAfter(QuestCalledAfter * 2.0f);
}

// ---------------------------------------------------------------- accept

// One mission at a time: a call accepted while one runs changes nothing.
void GameLevelCallManager::YesButtonPressed() {
    if (QuestStarted) return;
    // Drops a ring that is still pending, and the next line stops the countdown, so the accepted
    // call cannot time out.
    StopMethodRun();
    timerIsRunning = false;
    SetDialogShown(false);
    SetShown(started_mission_label, true);
    // Set before the hub and the quest are told, so whatever they call already sees a running
    // mission.
    QuestStarted = true;
    GameplayScript_Handler* hub = Hub();
    if (hub) {
        hub->hideButtons();
        SetShown(hub->MissionDes_StartAnim, true);
    }
    StartCoroutine(AcceptRoutine());
    MissionEvent::RefreshMissionsWon();
    ILevelGetData* quest = CurrentQuestData();
    Debug::Log(fmt::format("Enemies: {}", quest ? quest->GetEnemyData() : 0));
    Invoke("DisableStartMission", kLabelShown, [this] { DisableStartMission(); });
    if (hub) hub->OnAcceptMission();
    Debug::Log("YesPressed");
    // The quest object goes active here, while its tasks wait for the banner in AcceptRoutine.
    if (QGM) QGM->StartQuestIndex(index);
}

// The time passed in is ignored; the wait depends on the banner.
void GameLevelCallManager::ActivateAfterTimeline(float) { StartCoroutine(AcceptRoutine()); }

engine::Routine GameLevelCallManager::AcceptRoutine() {
    GameplayScript_Handler* hub = Hub();
    engine::Ref<engine::GameObject> banner = hub ? hub->MissionDes_StartAnim : nullptr;
    co_await MissionBanner::PlayOut(banner, start_anim);
    // Looked up after the banner, so it follows `index` as it stands then.
    if (TaskHandeler* tasks = CurrentTasks()) tasks->enabled = true;
    co_await engine::WaitForSeconds{0.5f};
    // The hub is fetched again because it may have gone during the waits.
    if ((hub = Hub())) hub->showButtons();
}

void GameLevelCallManager::DisableStartMission() { SetShown(started_mission_label, false); }

// ---------------------------------------------------------------- end

// Acts once per accepted mission: a late end (a win's delayed end after a death, a second
// failure) finds none running.
void GameLevelCallManager::CompletePressed() {
    Debug::Log("CompletePressed");
    if (!QuestStarted) return;
    GameplayScript_Handler* hub = Hub();
    if (hub) {
        if (hub->MissionDes_Text) hub->MissionDes_Text->text.clear();
        SetShown(hub->MissionDesTask, false);
        hub->OnCompleteMission();
        hub->SetVehicleEntryTrigger(true);
        hub->mission_target = 0;
        if (shell::NX_SoundCenter* sound = shell::NX_SoundCenter::instance.get()) {
            hub->isPlayRadio = true;
            sound->PlayRadioSong();
        }
    }
    // The tasks are reset through the quest's child, ready to begin again at task 0 if the same
    // quest is played later.
    if (TaskHandeler* tasks = CurrentTasks()) {
        tasks->taskNo = 0;
        tasks->enabled = false;  // the next accept shows it after the banner, as the first did
    }
    // Switched off so that the next StartQuestIndex really enables it again.
    if (engine::Transform* quest = CurrentQuest()) quest->gameObject()->SetActive(false);
    timeRemaining = 0.0f;
    QuestStarted = false;
    engine::Trace::Emit("mission over");
    // Comes last because it overwrites `index`, which the lookups above rely on. The progress is
    // read afresh, and the next call rings 3 s later.
    if (QGM) QGM->LoadQuest();
}

// Goes through the handler to the quest last started, which moves the player.
void GameLevelCallManager::SpeedJumpFunction() {
    if (QGM) QGM->SpeedJumpFunctionLaunch();
}

void GameLevelCallManager::SpeedJumpDialogDeactive() { SetShown(QuestRewarded, false); }

}  // namespace gameplay
