#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"
#include "gameplay/level_task.h"

namespace engine {
class GameObject;
}

namespace platform {
class UIAnimator;
class WeaponController;
}  // namespace platform

namespace gameplay {

// A mission's task list: one task shown at a time with its caption; each next task is
// announced on the mission banner before its markers show.
class TaskHandeler : public engine::Behaviour {
public:
    std::vector<LevelTask> levelTask;
    int taskNo = 0;
    engine::Ref<platform::WeaponController> weapon;  // the helicopter's, while a mission switched it
    engine::Ref<engine::GameObject> oj;              // the vehicle the hero was taken out of
    engine::Ref<platform::UIAnimator> start_anim;

    template <class F> void Fields(F& f) {
        f("levelTask", levelTask);
        f("taskNo", taskNo);
        f("weapon", weapon);
        f("oj", oj);
    }
    template <class M> static void Methods(M& m) {
        m("StartNewTask", &TaskHandeler::StartNewTask);
        m("StartMissionAt", &TaskHandeler::StartMissionAt);
        m("HeliSpawnOntask", &TaskHandeler::HeliSpawnOntask);
    }

    void OnEnable() override;
    void OnDisable() override;

    void StartNewTask(float delay);
    void StartMissionAt();
    void HeliSpawnOntask();

    // The task shown now, or null past the end of the list.
    LevelTask* CurrentTask();

private:
    void ShowCaption(const LevelTask& task);
    engine::Routine NextTaskRoutine(float delay);
};

}  // namespace gameplay
