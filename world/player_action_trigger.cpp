/*
 * Turns the hero's contact with entry sensors into hub state and button visibility. The sensor's
 * tag picks the branch, and the vehicle is found by looking up the hierarchy from the sensor.
 * Entering hands that vehicle to the hub and shows the matching button; leaving hands over null
 * and hides the button. Both handlers do nothing without a hub or while this component is
 * disabled.
 */
#include "world/player_action_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/hub_access.h"
#include "world/car_enter_exit.h"

namespace world {

ENGINE_COMPONENT(PlayerActionTrigger);

namespace {

using gameplay::GameplayScript_Handler;
using gameplay::SetShown;

engine::GameObject* VehicleOf(const engine::Collider& sensor) {
    // The seat component is looked for above the sensor, and its object counts as the vehicle.
    // Without a seat the result is null, and the enter branches still show their button.
    CarEnterExit* seat = sensor.GetComponentInParent<CarEnterExit>(true);
    return seat ? seat->gameObject() : nullptr;
}

}  // namespace

void PlayerActionTrigger::OnTriggerEnter(engine::Collider& other) {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub || !enabled) return;
    const engine::GameObject& sensor = *other.gameObject();
    if (sensor.CompareTag("EnterCarSensor")) {
        hub->VehicleAtHand(VehicleOf(other));
        SetShown(hub->EnterButton, true);
        // Car and bike offers replace each other, so entering one sensor withdraws the other's
        // button; the helicopter button is left as it was.
        SetShown(hub->EnterBikeButton, false);
        engine::Debug::Log("EnterCarSensor ");
    }
    if (sensor.CompareTag("EnterHeliSensor") && other.enabled) {
        hub->VehicleAtHand(VehicleOf(other));
        SetShown(hub->EnterHeliButton, true);
        engine::Debug::Log("EnterHeliSensor");
    }
    if (sensor.CompareTag("EnterBikeSenser") && other.enabled) {
        hub->VehicleAtHand(VehicleOf(other));
        SetShown(hub->EnterBikeButton, true);
        SetShown(hub->EnterButton, false);
        engine::Debug::Log("EnterBikeSenser");
    }
}

void PlayerActionTrigger::OnTriggerExit(engine::Collider& other) {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub || !enabled) return;
    const engine::GameObject& sensor = *other.gameObject();
    if (sensor.CompareTag("EnterCarSensor")) {
        hub->VehicleAtHand(nullptr);
        SetShown(hub->EnterButton, false);
        engine::Debug::Log("Exit_EnterCarSensor");
    }
    if (sensor.CompareTag("EnterHeliSensor") && other.enabled) {
        hub->VehicleAtHand(nullptr);
        SetShown(hub->EnterHeliButton, false);
        engine::Debug::Log("Exit_EnterHeliSensor");
    }
    if (sensor.CompareTag("EnterBikeSenser") && other.enabled) {
        hub->VehicleAtHand(nullptr);
        SetShown(hub->EnterBikeButton, false);
        engine::Debug::Log("Exit_EnterBikeSenser");
    }
}

}  // namespace world
