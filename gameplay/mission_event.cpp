/*
 * Reports mission steps to the ads service, as a named event and, for some steps, also as an
 * attribution token. Raise reads the number of missions won from the player prefs and RaiseCached
 * takes the hub's copy; both go on to RaiseWith, which adds the current quest's enemy count and
 * sends. Row is the one table that ties a step to its name suffix and its tokens, so Name and
 * Token cannot disagree about a step.
 */
#include "gameplay/mission_event.h"

#include <array>

#include <fmt/format.h>

#include "engine/store/player_prefs.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/i_level_get_data.h"
#include "services/my_ads_script.h"

namespace gameplay {

namespace {

constexpr const char* kMissionsWon = "total_mission_number";

using TokenTable = std::array<const char*, 10>;

// Placeholders until the attribution service issues its own identifiers.
constexpr TokenTable kAcceptedTokens{"ca0a00", "ca0a01", "ca0a02", "ca0a03", "ca0a04",
                                     "ca0a05", "ca0a06", "ca0a07", "ca0a08", "ca0a09"};
constexpr TokenTable kRejectedTokens{"cr0a00", "cr0a01", "cr0a02", "cr0a03", "cr0a04",
                                     "cr0a05", "cr0a06", "cr0a07", "cr0a08", "cr0a09"};
constexpr TokenTable kIgnoredTokens{"ci0a00", "ci0a01", "ci0a02", "ci0a03", "ci0a04",
                                    "ci0a05", "ci0a06", "ci0a07", "ci0a08", "ci0a09"};
constexpr TokenTable kPlayTokens{"pl0a00", "pl0a01", "pl0a02", "pl0a03", "pl0a04",
                                 "pl0a05", "pl0a06", "pl0a07", "pl0a08", "pl0a09"};
constexpr TokenTable kCompleteTokens{"co0a00", "co0a01", "co0a02", "co0a03", "co0a04",
                                     "co0a05", "co0a06", "co0a07", "co0a08", "co0a09"};
constexpr TokenTable kDeathTokens{"fd0a00", "fd0a01", "fd0a02", "fd0a03", "fd0a04",
                                  "fd0a05", "fd0a06", "fd0a07", "fd0a08", "fd0a09"};
constexpr TokenTable kWaterTokens{"fw0a00", "fw0a01", "fw0a02", "fw0a03", "fw0a04",
                                  "fw0a05", "fw0a06", "fw0a07", "fw0a08", "fw0a09"};
constexpr TokenTable kRangeTokens{"fr0a00", "fr0a01", "fr0a02", "fr0a03", "fr0a04",
                                  "fr0a05", "fr0a06", "fr0a07", "fr0a08", "fr0a09"};
constexpr TokenTable kTimeTokens{"ft0a00", "ft0a01", "ft0a02", "ft0a03", "ft0a04",
                                 "ft0a05", "ft0a06", "ft0a07", "ft0a08", "ft0a09"};

// A null `tokens` marks a step that is sent by name only, as the three pause steps are.
struct StepRow {
    const char* suffix;
    const TokenTable* tokens;
};

// A new step needs a case here, and a table of ten tokens if it is to reach attribution.
StepRow Row(MissionStep step) {
    switch (step) {
        case MissionStep::CallAccepted: return {"_call_accepted", &kAcceptedTokens};
        case MissionStep::CallRejected: return {"_call_btn_rejected", &kRejectedTokens};
        case MissionStep::CallIgnored: return {"_call_ignored", &kIgnoredTokens};
        case MissionStep::Play: return {"_play", &kPlayTokens};
        case MissionStep::Complete: return {"_complete", &kCompleteTokens};
        case MissionStep::FailDeath: return {"_fail_death", &kDeathTokens};
        case MissionStep::FailWater: return {"_fail_water", &kWaterTokens};
        case MissionStep::FailRange: return {"_fail_range", &kRangeTokens};
        case MissionStep::AcceptTimeFail: return {"_call_accept_time_fail", &kTimeTokens};
        case MissionStep::Pause: return {"_Pause_clk", nullptr};
        case MissionStep::PauseRestart: return {"_Pause_Restart", nullptr};
        case MissionStep::PauseHome: return {"_Pause_Home", nullptr};
    }
    // A value without a case gets an empty suffix and no tokens, so its event name ends after the
    // level number.
    return {"", nullptr};
}

// The enemy count of the quest offered or running now; 0 when there is none.
int CurrentEnemies() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    GameLevelCallManager* calls = hub ? hub->CallManager() : nullptr;
    ILevelGetData* quest = calls ? calls->CurrentQuestData() : nullptr;
    return quest ? quest->GetEnemyData() : 0;
}

// The named event goes out for each step once the service exists; the token follows only when the
// step has a table and the count lies inside it.
void RaiseWith(MissionStep step, int missionsWon) {
    services::MyAdsScript* ads = services::MyAdsScript::Instance();
    if (!ads) return;
    // The enemy count is asked for at the moment of sending, so the quest must still be the
    // current one when a step is raised.
    ads->CustomEvent(MissionEvent::Name(step, CurrentEnemies(), missionsWon));
    if (const char* token = MissionEvent::Token(step, missionsWon)) ads->AttributionCustomEvent(token);
}

}  // namespace

// Copies the stored count to the hub as well, which is what keeps later RaiseCached calls up to
// date. A player with nothing stored counts as 0.
int MissionEvent::RefreshMissionsWon() {
    const int won = engine::PlayerPrefs::GetInt(kMissionsWon, 0);
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) hub->total_mission_number = won;
    return won;
}

void MissionEvent::Raise(MissionStep step) { RaiseWith(step, RefreshMissionsWon()); }

// Uses the count as it was last written to the hub, so a win stored since then does not shift the
// level number. Without a hub the count is 0.
void MissionEvent::RaiseCached(MissionStep step) {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    RaiseWith(step, hub ? hub->total_mission_number : 0);
}

std::string MissionEvent::Name(MissionStep step, int enemies, int missionsWon) {
    // Levels are numbered from 1: with 5 enemies and 2 missions won, Complete gives
    // "Enemies_5_Level_3_complete".
    return fmt::format("Enemies_{}_Level_{}{}", enemies, missionsWon + 1, Row(step).suffix);
}

const char* MissionEvent::Token(MissionStep step, int missionsWon) {
    const TokenTable* tokens = Row(step).tokens;
    // The count of missions won is itself the index, from 0: 2 won picks the third token, 9 the
    // last, and from 10 on there is none.
    if (!tokens || missionsWon < 0 || missionsWon >= static_cast<int>(tokens->size())) return nullptr;
    return (*tokens)[static_cast<std::size_t>(missionsWon)];
}

}  // namespace gameplay
