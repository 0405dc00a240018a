/*
 * Switches on the animator of the hub's player camera when enabled and leaves a timer to switch it
 * off; with no hub, camera or animator, both steps do nothing.
 */
#include "gameplay/cam_rotator.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "gameplay/hub_access.h"

namespace gameplay {

ENGINE_COMPONENT(CamRotator);

void CamRotator::OnEnable() {
    SetAnimator(true);
    Invoke("TurnOff", playSeconds, [this] { TurnOff(); });
}

void CamRotator::SetAnimator(bool on) {
    GameplayScript_Handler* hub = Hub();
    auto* animator = hub && hub->Player_Camera ? hub->Player_Camera->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->enabled = on;
}

}  // namespace gameplay
