#pragma once
#include <memory>
#include <vector>

#include "combat/core/qor_forward.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// The swoosh behind a swung weapon model: while active it records the base and tip markers
// each frame and draws a ribbon through the recorded pairs that fades over their lifetime.
// The ribbon lives on its own object at the world origin, since its vertices are world points.
class QOR_WeaponTrail : public engine::Behaviour {
public:
    struct TrailPoint {
        float timeCreated = 0.0f;
        engine::Vector3 basePosition{0.0f};
        engine::Vector3 tipPosition{0.0f};
    };

    engine::Ref<engine::Transform> weaponBase;
    engine::Ref<engine::Transform> weaponTip;
    engine::Ref<engine::Material> trailMaterial;
    float trailLifeTime = 1.5f;
    // New (first) to old (last); none fades white to transparent.
    std::vector<engine::Color> trailColours;

    // Run-time state.
    bool Enabled = false;
    engine::Ref<engine::GameObject> weaponTrailObject;
    engine::Ref<engine::Mesh> weaponTrailMesh;
    engine::Vector3 previousPosition{0.0f};
    std::vector<TrailPoint> trailPoints;
    float lastActivateTime = 0.0f;

    template <class F> void Fields(F& f) {
        f("weaponBase", weaponBase);
        f("weaponTip", weaponTip);
        f("trailMaterial", trailMaterial);
        f("trailLifeTime", trailLifeTime);
        f("trailColours", trailColours);
    }

    // Makes the ribbon object when there is none, and parks it.
    void Setup();
    // Draws for the duration after the delay, both paused by the ability's hit stop; no colours
    // keeps the trail's own. A newer activation or an interruption takes over from this one.
    engine::Routine Activate(float Duration, float Delay, const std::vector<engine::Color>* TrailColours,
                             AbilityPtr ActivatedAbility);
    void InterruptTrail();
    void WeaponTrailManager();
    void RemoveOldTrailPoints();

    // The ramp's colour at age fraction T.
    static engine::Color TrailColour(const std::vector<engine::Color>& Ramp, float T);

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ParkRibbon();
    void RebuildMesh();

    std::unique_ptr<engine::Mesh> ownedMesh_;
    // Counts activations and interruptions: two in one frame share a time, not a number.
    int activationSerial_ = 0;
};

}  // namespace QORToolkit
