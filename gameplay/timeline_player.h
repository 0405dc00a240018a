#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace platform {
class PlayableDirector;
}

namespace gameplay {

// Swaps the level's objects for a cut scene's while its timeline plays, once each way; an
// end timeline shows its closing objects instead and hides the level when it stops.
class TimelinePlayer : public engine::Behaviour {
public:
    engine::Ref<platform::PlayableDirector> director;
    engine::Ref<engine::GameObject> CutSceneData;
    engine::Ref<engine::GameObject> LevelData;
    engine::Ref<engine::GameObject> CutSceneEndData;
    bool isEndTimeline = false;

    template <class F> void Fields(F& f) {
        f("CutSceneData", CutSceneData);
        f("LevelData", LevelData);
        f("CutSceneEndData", CutSceneEndData);
        f("isEndTimeline", isEndTimeline);
    }
    template <class M> static void Methods(M& m) { m("StartTimeline", &TimelinePlayer::StartTimeline); }

    void Awake() override;
    void OnDestroy() override;

    void StartTimeline();

private:
    void DirectorPlayed();
    void DirectorStopped();

    std::uint64_t played_ = 0;
    std::uint64_t stopped_ = 0;
};

}  // namespace gameplay
