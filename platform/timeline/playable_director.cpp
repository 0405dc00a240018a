/*
 * Runs a clock over frame time and reports its start and end through two events. Update ends a run
 * through Stop, so both ways of ending share one path.
 */
#include "platform/timeline/playable_director.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"

namespace platform {

ENGINE_COMPONENT(PlayableDirector);

void PlayableDirector::Start() {
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    time_ = 0.0;
    if (state_ == PlayState::Playing) return;
    // The state changes before the event, so a listener already sees the new state.
    state_ = PlayState::Playing;
    played.Invoke(*this);
}

void PlayableDirector::Stop() {
    time_ = 0.0;
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    stopped.Invoke(*this);
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    time_ += engine::Time::deltaTime;
    if (time_ >= duration) Stop();
}

void PlayableDirector::OnDisable() {
    if (!gameObject()->activeInHierarchy()) Stop();
}

}  // namespace platform
