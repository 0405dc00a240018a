/*
 * Turns the stored mission progress into a quest and hands its text and number to the call
 * manager. LoadQuest offers the quest and leads to a ring, LoadNext just sets it up, and
 * StartQuestIndex switches it on once the call is accepted. A routine repeats the offer while no
 * mission runs.
 */
#include "gameplay/game_level_call_handler.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/store/player_prefs.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/i_level_get_data.h"

namespace gameplay {

using engine::Debug;

namespace {

constexpr const char* kPerformedMission = "PerformedMission";
constexpr float kRenewal = 25.0f;

}  // namespace

ENGINE_COMPONENT(GameLevelCallHandler);

void GameLevelCallHandler::Awake() {
    if (static_cast<int>(Quest.size()) < kQuestsReached)
        Debug::LogError(fmt::format("GameLevelCallHandler on {} holds {} quests; the mission progress reaches {}",
                                    gameObject()->name, Quest.size(), kQuestsReached));
}

void GameLevelCallHandler::Start() { StartCoroutine(OfferRoutine()); }

engine::Routine GameLevelCallHandler::OfferRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds{kRenewal};
        // The wait comes first, so this loop makes its first offer 25 s after Start.
        if (QDM && !QDM->QuestStarted) LoadQuest();
    }
}

engine::Transform* GameLevelCallHandler::QuestAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Quest.size())) return nullptr;
    return Quest[static_cast<std::size_t>(index)].get();
}

ILevelGetData* GameLevelCallHandler::QuestData(int index) const {
    engine::Transform* quest = QuestAt(index);
    // Null both for a number outside the list and for a quest object without mission data.
    return quest ? quest->gameObject()->GetComponent<ILevelGetData>() : nullptr;
}

int GameLevelCallHandler::StoredQuest() const {
    const int stored = engine::PlayerPrefs::GetInt(kPerformedMission, 0);
    // A negative or too large number fails here as well. Quest 0 is returned without a check, so
    // callers still test its data.
    if (QuestData(stored)) return stored;
    Debug::LogWarning(fmt::format("{} {} names no quest of {}; quest 0 is offered", kPerformedMission, stored,
                                  gameObject()->name));
    return 0;
}

void GameLevelCallHandler::LoadQuest() {
    Debug::Log("LoadQuest");
    if (!QDM) return;
    if (QDM->timeRemaining > 0.0f) QDM->timeRemaining = 0.0f;
    const int quest = StoredQuest();
    // StartQuest schedules the ring; LoadNext calls SetQuest instead, which leaves the ring to its
    // caller or to the next renewal.
    if (ILevelGetData* data = QuestData(quest)) QDM->StartQuest(data->GetMissionData(), quest);
}

void GameLevelCallHandler::LoadNext() {
    Debug::Log(fmt::format("PerformedMission: {}", engine::PlayerPrefs::GetInt(kPerformedMission, 0)));
    if (!QDM) return;
    const int quest = StoredQuest();
    if (ILevelGetData* data = QuestData(quest)) QDM->SetQuest(data->GetMissionData(), quest);
}

void GameLevelCallHandler::StartQuestIndex(int index) {
    engine::Transform* quest = QuestAt(index);
    if (!quest) {
        Debug::LogWarning(fmt::format("{} has no quest {}", gameObject()->name, index));
        return;
    }
    // The callback target is set before the quest is activated, so it is there when the quest's
    // components are enabled.
    if (ILevelGetData* data = QuestData(index)) data->SetCallBackFunctoion(transform());
    quest->gameObject()->SetActive(true);
    // Remembered for SpeedJumpFunctionLaunch, which acts on the quest last started, not on the one
    // last offered.
    previousIndex = index;
}

void GameLevelCallHandler::SpeedJumpFunctionLaunch() {
    if (ILevelGetData* data = QuestData(previousIndex)) data->SpeedJumpPlayer();
}

void GameLevelCallHandler::SpeedJumpDialogDeactive() {
    if (QDM) QDM->SpeedJumpDialogDeactive();
}

}  // namespace gameplay
