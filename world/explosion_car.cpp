/*
 * Blows a wreck's parts apart when its object is enabled. OnEnable gathers the child rigidbodies,
 * turns their colliders off and starts a routine, which waits for a fixed update and then calls
 * Explode to turn the colliders on and push the parts. Update separately counts the time until the
 * fire is put out.
 */
#include "world/explosion_car.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"

namespace world {

ENGINE_COMPONENT(ExplosionCar);

namespace {

constexpr float kEffectTime = 2.0f;

}  // namespace

void ExplosionCar::OnEnable() {
    carParts.clear();
    for (engine::Rigidbody* part : GetComponentsInChildren<engine::Rigidbody>(true)) carParts.emplace_back(part);
    SetPartColliders(false);
    StartCoroutine(ExplodeWhenPartsAreLive());
}

// The parts join the physics world after this object is enabled; a blast before that would
// move nothing.
engine::Routine ExplosionCar::ExplodeWhenPartsAreLive() {
    co_await engine::WaitForFixedUpdate{};
    Explode();
}

void ExplosionCar::Explode() {
    hasExploded = true;
    if (explosionEffect) explosionEffect->SetActive(true);
    SetPartColliders(true);
    const engine::Vector3 centre = transform()->position();
    for (const auto& part : carParts)
        if (part) part->AddExplosionForce(explosionForce, centre, explosionRadius, upwardsModifier);
    Invoke("CarReshape", 7.0f, [this] { CarReshape(); });
}

void ExplosionCar::CarReshape() { engine::Debug::Log("here"); }

void ExplosionCar::Update() {
    // Time is counted only while this is set, so a wreck without it keeps its fire.
    if (!alive_bool) return;
    TimeDissolveWait += engine::Time::deltaTime;
    if (TimeDissolveWait >= kEffectTime && explosionEffect) explosionEffect->SetActive(false);
}

void ExplosionCar::SetPartColliders(bool on) {
    // A part that is gone since it was gathered, or one without a collider, is passed over.
    for (const auto& part : carParts)
        if (part)
            if (auto* collider = part->GetComponent<engine::Collider>()) collider->enabled = on;
}

}  // namespace world
