#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// A target of a mission: destroying it leaves its wreck and advances the task list; the
// third destroyed clears the level.
class MissionTaskTarget : public engine::Behaviour {
public:
    static constexpr int kTargets = 3;

    engine::Ref<engine::GameObject> destroyed_car;  // the wreck template

    template <class F> void Fields(F& f) { f("destroyed_car", destroyed_car); }
    template <class M> static void Methods(M& m) { m("GameTargetDestroy", &MissionTaskTarget::GameTargetDestroy); }

    void GameTargetDestroy();
};

}  // namespace gameplay
