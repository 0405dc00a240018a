#pragma once
#include <string>

namespace gameplay {

// The steps of a mission that raise an analytics event, each with its name suffix and its
// table of attribution tokens.
enum class MissionStep {
    CallAccepted,
    CallRejected,
    CallIgnored,
    Play,
    Complete,
    FailDeath,
    FailWater,
    FailRange,
    AcceptTimeFail,
    // The pause screen's choices during a mission; these carry no token.
    Pause,
    PauseRestart,
    PauseHome,
};

// Names and raises the mission events: "Enemies_" + the current quest's enemy count +
// "_Level_" + (missions won + 1) + the step's suffix, through the advert facade, then the
// step's attribution token for 0 to 9 missions won and none from 10 on.
class MissionEvent {
public:
    // Refreshes the hub's count of missions won from the store first.
    static void Raise(MissionStep step);
    // Uses the count the hub holds (the water revive does).
    static void RaiseCached(MissionStep step);

    static std::string Name(MissionStep step, int enemies, int missionsWon);
    // Null when the count has no token.
    static const char* Token(MissionStep step, int missionsWon);
    // The hub's count of missions won, read again from the store.
    static int RefreshMissionsWon();
};

}  // namespace gameplay
