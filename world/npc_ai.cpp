/*
 * Switches one character between pedestrian and enemy by turning sets of components on and off and
 * changing its tag, layer and animator controller. Update polls the health and calls
 * onHealthMeterChanged, which runs AI_Disable, then EnemyEnable, and sets thisMethod; that flag
 * blocks a second turn until OnEnable clears it. OnCollisionEnter works apart from this: with the
 * hero on foot it is at most a voice clip, with him driving it is a fall that ends in DisableMe.
 */
#include "world/npc_ai.h"

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_state_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "gameplay/auto_hide_in_enemy.h"
#include "gameplay/enemy_death.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/play_random_audio.h"
#include "platform/traffic/pedestrian_ai.h"
#include "platform/traffic/pedestrian_controller.h"

namespace world {

using gameplay::GameplayScript_Handler;

namespace {

constexpr const char* kDisableMe = "DisableMe";
constexpr const char* kAgent = "EnableNavAgent";

GameplayScript_Handler* Hub() { return GameplayScript_Handler::instance.get(); }

// Without a hub this is false, so Update turns nobody hostile before the hub exists.
bool OnFoot() {
    GameplayScript_Handler* hub = Hub();
    return hub && !hub->UsedAICar;
}

// An empty reference is skipped, so a character that lacks one of the parts can still change mode.
template <class T> void Switch(const engine::Ref<T>& component, bool on) {
    if (component) component->enabled = on;
}

}  // namespace

ENGINE_COMPONENT(NPCai);

// A re-used pedestrian starts as a walker again; its last life's fall is not carried over.
void NPCai::OnEnable() {
    thisMethod = false;
    CancelInvoke(kDisableMe);
    // An agent start left over from the last life would otherwise switch the agent on under a
    // walking pedestrian.
    CancelInvoke(kAgent);
    PedestrianMode();
    Switch(_animator, true);
}

void NPCai::OnDisable() { PedestrianMode(); }

void NPCai::PedestrianMode() {
    Ai_Enable();
    EnemyDisable();
}

void NPCai::Ai_Enable() {
    gameObject()->tag = TrafficTag;
    gameObject()->SetLayer(LayerTraffic);
    if (_animator) _animator->SetRuntimeAnimatorController(aiAnimator.get());
    Switch(_pedestrianController, true);
    Switch(_tsAI, true);
}

void NPCai::AI_Disable() {
    Switch(_pedestrianController, false);
    Switch(_tsAI, false);
}

void NPCai::EnemyEnable() {
    gameObject()->tag = EnemyTag;
    gameObject()->SetLayer(LayerEnemy);
    Switch(qor_controller, true);
    if (GameplayScript_Handler* hub = Hub(); hub && hub->PlayerObject)
        transform()->LookAt(hub->PlayerObject->transform()->position());
    // If the character is enabled again within these 2 s, OnEnable cancels the call.
    Invoke(kAgent, 2.0f, [this] { EnableNavAgent(); });
    Switch(_autoHide, true);
}

void NPCai::EnemyDisable() {
    Switch(_agent, false);
    Switch(qor_controller, false);
    Switch(_autoHide, false);
}

void NPCai::EnableNavAgent() { Switch(_agent, true); }

// Hurt while the hero drives, it waits: it turns at the first frame he is on foot.
void NPCai::Update() {
    // The comparison makes exactly 100 count as unhurt, while 99 is enough to turn it.
    if (thisMethod || !qor_state || qor_state->currentHealth() >= kFullHealth || !OnFoot()) return;
    onHealthMeterChanged();
}

void NPCai::onHealthMeterChanged() {
    if (thisMethod) return;
    engine::Debug::Log("here----------thisMethod");
    if (_animator) _animator->SetRuntimeAnimatorController(enemyAnimator.get());
    // The target is set before EnemyEnable switches the watch on, so the watch already has the
    // hero when it starts.
    if (GameplayScript_Handler* hub = Hub(); hub && _autoHide) _autoHide->target = hub->PlayerObject;
    AI_Disable();
    EnemyEnable();
    thisMethod = true;
}

// The fall runs once per hit: a second hit before it came does not schedule another.
void NPCai::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->tag != "Player") return;
    auto* voice = GetComponent<gameplay::PlayRandomAudio>();
    if (OnFoot()) {
        // A character that has turned hostile makes no sound when bumped; below, one whose
        // EnemyDeath says Died stays silent too.
        if (thisMethod) return;
        engine::Debug::Log("here----------hasEntered");
        const auto* death = GetComponent<gameplay::EnemyDeath>();
        if (voice && !(death && death->Died)) voice->PlayRandomClip();
        return;
    }
    if (IsInvoking(kDisableMe)) return;
    if (_animator) _animator->Play("Death");
    if (voice) voice->PlayScreamClip();
    Invoke(kDisableMe, 5.0f, [this] { DisableMe(); });
}

void NPCai::DisableMe() {
    if (_tsAI) _tsAI->Disable(true, false);
}

}  // namespace world
