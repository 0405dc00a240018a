#pragma once
#include <vector>

#include "combat/core/qor_forward.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// The swoosh behind a swung weapon model, between its base and tip markers. The weapon sets
// the markers, material and colours; recording and drawing the ribbon come with the trail part.
class QOR_WeaponTrail : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> weaponBase;
    engine::Ref<engine::Transform> weaponTip;
    engine::Ref<engine::Material> trailMaterial;
    float trailLifeTime = 1.5f;
    std::vector<engine::Color> trailColours;

    template <class F> void Fields(F& f) {
        f("weaponBase", weaponBase);
        f("weaponTip", weaponTip);
        f("trailMaterial", trailMaterial);
        f("trailLifeTime", trailLifeTime);
        f("trailColours", trailColours);
    }

    // Starts recording for the duration after the delay; no colours keeps the trail's own.
    engine::Routine Activate(float Duration, float Delay, const std::vector<engine::Color>* TrailColours,
                             AbilityPtr ActivatedAbility);
    void InterruptTrail();
};

}  // namespace QORToolkit
