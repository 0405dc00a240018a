#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "gameplay/i_level_get_data.h"
#include "gameplay/i_npc_call_back.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// A fight quest: its text, its reward and where it starts. Its enemy count is the length of
// the enemy list of the wave system its mission (child 0) runs.
class LevelFightManager : public engine::Behaviour, public INPCCallBack, public ILevelGetData {
public:
    std::string Mission = "Robbery";
    float RewardCoins = 1500.0f;
    engine::Ref<engine::Transform> GotoLocation;
    engine::Ref<engine::GameObject> mapPointer;
    engine::Ref<engine::Transform> CallBack;
    float mission_timer = 200.0f;
    engine::Ref<engine::GameObject> mission_timer_script;  // the accept timer's object
    int Enemies_mission = 0;

    template <class F> void Fields(F& f) {
        f("Mission", Mission);
        f("RewardCoins", RewardCoins);
        f("GotoLocation", GotoLocation);
        f("mapPointer", mapPointer);
        f("CallBack", CallBack);
        f("mission_timer", mission_timer);
        f("mission_timer_script", mission_timer_script);
        f("Enemies_mission", Enemies_mission);
    }

    std::string GetMissionData() override { return Mission; }
    int GetEnemyData() override;
    void SpeedJumpPlayer() override;
    void SetCallBackFunctoion(engine::Transform* callBack) override { CallBack = callBack; }

    void NPCDeadCall() override {}
    void NPCDeadCallFail() override {}
};

}  // namespace gameplay
