#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace platform {
class UIAnimator;
}

namespace gameplay {

class GameLevelCallHandler;
class ILevelGetData;
class TaskHandeler;

// The phone: rings with the offered quest and gives 10 s to answer. Accepting starts the
// mission; rejecting or letting it ring out files the offer until the next ring. Every end
// of a mission, won or lost, comes through `CompletePressed`, which offers the next quest.
// `QuestStarted` tells everyone whether a mission runs.
class GameLevelCallManager : public engine::Behaviour {
public:
    static constexpr float kAnswerTime = 10.0f;

    engine::Ref<engine::GameObject> QuestDialogDetail;
    engine::Ref<engine::GameObject> QuestRewarded;
    engine::Ref<engine::GameObject> started_mission_label;
    engine::Ref<engine::Text> DetailOfQuestText;
    float QuestCalledAfter = 30.0f;  // half the wait before a rejected offer rings again
    engine::Ref<GameLevelCallHandler> QGM;
    engine::Ref<engine::AudioClip> MessageQuestSound;
    int index = 0;
    float timeRemaining = 0.0f;
    bool timerIsRunning = false;
    bool QuestStarted = false;
    engine::Ref<platform::UIAnimator> start_anim;
    engine::Ref<engine::AudioSource> audioSource;

    template <class F> void Fields(F& f) {
        f("QuestDialogDetail", QuestDialogDetail);
        f("QuestRewarded", QuestRewarded);
        f("started_mission_label", started_mission_label);
        f("DetailOfQuestText", DetailOfQuestText);
        f("QuestCalledAfter", QuestCalledAfter);
        f("QGM", QGM);
        f("MessageQuestSound", MessageQuestSound);
        f("index", index);
        f("timeRemaining", timeRemaining);
        f("timerIsRunning", timerIsRunning);
        f("QuestStarted", QuestStarted);
    }
    template <class M> static void Methods(M& m) {
        using C = GameLevelCallManager;
        m("YesButtonPressed", &C::YesButtonPressed);
        m("ResetQuestDialog", &C::ResetQuestDialog);
        m("IgnoreMethod", &C::IgnoreMethod);
        m("StartQuestAfter", &C::StartQuestAfter);
        m("StopMethodRun", &C::StopMethodRun);
        m("ActivateAfterTimeline", &C::ActivateAfterTimeline);
        m("DisableStartMission", &C::DisableStartMission);
        m("CompletePressed", &C::CompletePressed);
        m("PlayQuestRadioSound", &C::PlayQuestRadioSound);
        m("SpeedJumpFunction", &C::SpeedJumpFunction);
        m("SpeedJumpDialogDeactive", &C::SpeedJumpDialogDeactive);
    }

    void Update() override;

    void StartQuest(const std::string& QuestDetaill, int questIndex);
    void SetQuest(const std::string& QuestDetaill, int questIndex);
    void YesButtonPressed();
    void ResetQuestDialog();
    void IgnoreMethod();
    void StartQuestAfter(float time);
    void StopMethodRun();
    void ActivateAfterTimeline(float delay);
    void DisableStartMission();
    void CompletePressed();
    void PlayQuestRadioSound();
    void SpeedJumpFunction();
    void SpeedJumpDialogDeactive();

    // The quest offered or running now, its data and its task list; null when there is none.
    engine::Transform* CurrentQuest() const;
    ILevelGetData* CurrentQuestData() const;
    TaskHandeler* CurrentTasks() const;

private:
    void Ring();
    void RingedOut();
    void SetDialogShown(bool shown);
    engine::Routine AcceptRoutine();
};

}  // namespace gameplay
