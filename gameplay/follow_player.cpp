/*
 * Records the hero's position each frame and replays it after a delay.
 */
#include "gameplay/follow_player.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

ENGINE_COMPONENT(FollowPlayer);

void FollowPlayer::Update() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub || !hub->PlayerObject) return;
    target = hub->PlayerObject;
    const float now = engine::Time::time;
    trail_.push_back({now, target->transform()->position()});
    const float due = now - delay;
    // Until the oldest sample is `delay` old, the object stays put. After that the newest sample
    // not later than `due` becomes the front one.
    if (trail_.front().time > due) return;
    while (trail_.size() > 1 && trail_[1].time <= due) trail_.pop_front();
    transform()->SetPosition(trail_.front().position);
}

}  // namespace gameplay
