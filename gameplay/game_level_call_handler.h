#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Transform;
}

namespace gameplay {

class GameLevelCallManager;
class ILevelGetData;

// The quest list: the stored mission progress picks the quest, and while no mission runs
// the call manager is asked to ring for it every 25 s.
class GameLevelCallHandler : public engine::Behaviour {
public:
    static constexpr int kQuestsReached = 4;  // the progress runs 0 to 3

    std::vector<engine::Ref<engine::Transform>> Quest;
    engine::Ref<GameLevelCallManager> QDM;
    int previousIndex = 0;

    template <class F> void Fields(F& f) {
        f("Quest", Quest);
        f("QDM", QDM);
        f("previousIndex", previousIndex);
    }
    template <class M> static void Methods(M& m) {
        m("LoadQuest", &GameLevelCallHandler::LoadQuest);
        m("LoadNext", &GameLevelCallHandler::LoadNext);
        m("StartQuestIndex", &GameLevelCallHandler::StartQuestIndex);
        m("CallBackLevelComplete", &GameLevelCallHandler::CallBackLevelComplete);
        m("SpeedJumpFunctionLaunch", &GameLevelCallHandler::SpeedJumpFunctionLaunch);
        m("SpeedJumpDialogDeactive", &GameLevelCallHandler::SpeedJumpDialogDeactive);
    }

    void Awake() override;
    void Start() override;

    void LoadQuest();
    void LoadNext();
    void StartQuestIndex(int index);
    void CallBackLevelComplete() { LoadQuest(); }
    void SpeedJumpFunctionLaunch();
    void SpeedJumpDialogDeactive();

    // The quest of that number, or null when the list has none there.
    engine::Transform* QuestAt(int index) const;
    ILevelGetData* QuestData(int index) const;
    // The stored progress as a quest number; one outside the list reads as 0.
    int StoredQuest() const;

private:
    engine::Routine OfferRoutine();
};

}  // namespace gameplay
