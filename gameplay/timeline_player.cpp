/*
 * Follows a director found on the same object: Awake subscribes to its played and stopped events,
 * and their handlers switch the level and cut-scene objects, with isEndTimeline choosing the set.
 * Each handler then drops its own subscription, so a replay switches nothing and logs nothing
 * more.
 */
#include "gameplay/timeline_player.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "platform/timeline/playable_director.h"

namespace gameplay {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_COMPONENT(TimelinePlayer);

void TimelinePlayer::Awake() {
    director = GetComponent<platform::PlayableDirector>();
    if (!director) return;
    played_ = director->played.Subscribe([this](platform::PlayableDirector&) { DirectorPlayed(); }, this);
    stopped_ = director->stopped.Subscribe([this](platform::PlayableDirector&) { DirectorStopped(); }, this);
}

void TimelinePlayer::OnDestroy() {
    if (!director) return;
    // Both lambdas capture `this`, so no subscription may outlive the component. Removal by owner
    // needs no id and also covers a handler that has not fired yet.
    director->played.UnsubscribeOwner(this);
    director->stopped.UnsubscribeOwner(this);
}

void TimelinePlayer::StartTimeline() {
    if (director) director->Play();
}

void TimelinePlayer::DirectorPlayed() {
    if (isEndTimeline) {
        SetShown(CutSceneEndData, true);
        SetShown(LevelData, true);
    } else {
        SetShown(LevelData, false);
        SetShown(CutSceneData, true);
    }
    engine::Debug::Log("Director_Played");
    if (director) director->played.Unsubscribe(played_);
}

void TimelinePlayer::DirectorStopped() {
    if (isEndTimeline) {
        SetShown(LevelData, false);
        SetShown(CutSceneEndData, false);
    } else {
        SetShown(LevelData, true);
        SetShown(CutSceneData, false);
    }
    engine::Debug::Log("Director_Stopped");
    if (director) director->stopped.Unsubscribe(stopped_);
}

}  // namespace gameplay
