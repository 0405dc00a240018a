/*
 * Reacts to a car's collisions with objects tagged Props by making their bodies dynamic and
 * playing a crash clip.
 */
#include "world/on_pole_detection.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/play_random_audio.h"

namespace world {

ENGINE_COMPONENT(OnPoleDetection);

void OnPoleDetection::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* prop = collision.gameObject;
    if (!prop || !prop->CompareTag("Props")) return;
    // A kinematic body ignores forces, so the prop would stand firm without this; one without a
    // body still gets the sound.
    if (auto* body = prop->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    PlayCarCrashSound();
}

// Without a PlayRandomAudio on the car, only the log line remains.
void OnPoleDetection::PlayCarCrashSound() {
    engine::Debug::Log("Played PlayCarCrashSound");
    if (auto* sounds = GetComponent<gameplay::PlayRandomAudio>()) sounds->PlayCrashedClip();
}

}  // namespace world
