/*
 * Swaps the two cameras on the hub's DriveCam rig when the driven car enters a trigger tagged
 * "StuntStart", and swaps them back on a timer. Leaving the trigger only raises an event and does
 * not end the stunt.
 */
#include "world/change_cam_stunt.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"
#include "gameplay/gameplay_script_handler.h"
#include "platform/car_physics/c_camera.h"
#include "platform/car_physics/car_camera.h"

namespace world {

ENGINE_COMPONENT(ChangeCamStunt);

namespace {

using gameplay::GameplayScript_Handler;

// Needs a vehicle at hand in the hub as well as the "Player" tag, so contacts are ignored while
// UsedAICar is null.
bool Driving(const engine::Collider& other) {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    return hub && hub->UsedAICar && other.gameObject()->CompareTag("Player");
}

}  // namespace

void ChangeCamStunt::Start() {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (hub && hub->DriveCam) cam = hub->DriveCam->GetComponent<platform::CarCamera>();
}

void ChangeCamStunt::OnTriggerEnter(engine::Collider& other) {
    // The isStunt check keeps a second contact from raising the event again or scheduling another
    // CameraBack.
    if (!Driving(other) || !gameObject()->CompareTag("StuntStart") || isStunt) return;
    On_TriggerEnter.Invoke();
    isStunt = true;
    Invoke("CameraBack", 3.0f, [this] { CameraBack(); });
    engine::Debug::Log("StuntStart222");
    temp = other.gameObject();
    SetStuntView(true);
}

void ChangeCamStunt::OnTriggerExit(engine::Collider& other) {
    if (Driving(other)) On_TriggerExit.Invoke();
}

void ChangeCamStunt::CameraBack() {
    SetStuntView(false);
    temp = nullptr;
    isStunt = false;
}

void ChangeCamStunt::SetStuntView(bool on) {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    engine::GameObject* rig = hub ? hub->DriveCam.get() : nullptr;
    if (!rig) return;
    // The chase and stunt cameras get opposite states, so they don't both drive the rig.
    if (auto* chase = rig->GetComponent<platform::CarCamera>()) chase->enabled = !on;
    if (auto* stunt = rig->GetComponent<platform::C_Camera>()) stunt->enabled = on;
}

}  // namespace world
