/*
 * Runs the hero's death as a sequence stepped from Update on frames where health is at or below 0.
 * DyingStep adds up TimeDissolveWait; once that reaches kWastedAfter, DissolveStep raises current
 * until it sets alive_bool, and that lets Update call Death. The latches isStartEffect, alive_bool
 * and Died are set here but not cleared here, so the steps keep this order and do not start over.
 */
#include "gameplay/health_system_manager.h"

#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "gameplay/camera_rotation_on_player_death.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/play_random_audio.h"
#include "platform/image_effects/black_and_white_effect.h"

namespace gameplay {

namespace {

constexpr float kWastedAfter = 2.0f;
constexpr float kBodyGone = 0.8f;
constexpr float kDissolveEdge = 0.1f;

// The black-and-white effect on the hero camera: child 0 of the hub's hero camera rig.
platform::BlackAndWhiteEffect* HeroCameraGrey(GameplayScript_Handler& hub) {
    if (!hub.Player_Camera || hub.Player_Camera->transform()->childCount() == 0) return nullptr;
    return hub.Player_Camera->transform()->GetChild(0)->gameObject()->GetComponent<platform::BlackAndWhiteEffect>();
}

}  // namespace

ENGINE_COMPONENT(HealthSystemManager);

void HealthSystemManager::OnEnable() { SetDissolve(0.0f, 0.0f); }

void HealthSystemManager::SetDissolve(float width, float amount) {
    for (const engine::Ref<engine::SkinnedMeshRenderer>& renderer : mat) {
        // Empty entries in mat and renderers without a material are skipped, so one gap does not
        // stop the others from dissolving.
        engine::Material* material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        material->SetFloat("_DissolveWidth", width);
        material->SetFloat("_DissolveAmount", amount);
    }
}

// Death is a health at or below 0, watched once: the latches keep every step to one run.
void HealthSystemManager::Update() {
    if (!state) return;
    const float health = state->currentHealth();
    if (health > 0.0f) return;
    if (!alive_bool) DyingStep(engine::Time::deltaTime);
    // Tested after DyingStep, so the frame that sets alive_bool also runs Death. Died is set
    // before the call and keeps later frames out.
    if (!Died && alive_bool) {
        Died = true;
        Death();
    }
}

void HealthSystemManager::DyingStep(float deltaTime) {
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (hub) {
        hub->hideButtons();
        if (platform::BlackAndWhiteEffect* grey = HeroCameraGrey(*hub)) grey->enabled = true;
    }
    if (!isStartEffect) StartEffects();
    TimeDissolveWait += deltaTime;
    // The wait gates both the Wasted screen and the dissolve: until it reaches 2 s, current stays
    // at 0 and the body whole.
    if (TimeDissolveWait < kWastedAfter) return;
    if (hub && hub->WastedScreen && !hub->WastedScreen->activeSelf()) {
        hub->WastedScreen->SetActive(true);
        engine::Trace::Emit("death screen shown");
    }
    DissolveStep(deltaTime);
}

void HealthSystemManager::StartEffects() {
    isStartEffect = true;
    if (PlayRandomAudio* voice = GetComponent<PlayRandomAudio>()) voice->PlayerDeathClip();
    if (!cameraRotationScript) return;
    cameraRotationScript->enabled = true;
    cameraRotationScript->EnableEffect();
}

// The body counts as gone by the dissolve itself, so a hero without renderers dies too.
void HealthSystemManager::DissolveStep(float deltaTime) {
    // Closes a deltaTime share of the gap to 1 each frame, so current nears 1 without reaching it,
    // hence the threshold at 0.8. At a steady 60 frames per second the gap shrinks by 59/60 a
    // frame and falls to 0.2 after 96 frames, about 1.6 s.
    current += (1.0f - current) * deltaTime;
    SetDissolve(kDissolveEdge, current);
    if (current < kBodyGone || alive_bool) return;
    alive_bool = true;
    engine::Debug::Log("Died-Player");
}

void HealthSystemManager::Death() {
    if (!state) return;
    // Health below 0 is brought to exactly 0 before the hub gets to see the state.
    state->currentHealth(0.0f);
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get())
        hub->CheckPlayerHealth(gameObject()->tag, state.get());
}

}  // namespace gameplay
