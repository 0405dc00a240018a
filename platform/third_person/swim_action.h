#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "platform/third_person/third_person_input.h"

namespace third_person {

// Swimming in water volumes (trigger colliders tagged `waterTag`, the surface at their top):
// the character swims once its centre reaches the surface, floats there, dives with the
// down input, and counts as under water deeper than `underWaterDepth`. Under water it
// spends stamina, then health once stamina is gone.
class SwimAction : public engine::Behaviour {
public:
    std::string waterTag = "Water";
    InputBinding swimUpInput{"Space"};
    InputBinding swimDownInput{"LeftControl"};
    float swimForwardSpeed = 3.0f;
    float swimUpSpeed = 2.0f;
    float swimRotationSpeed = 6.0f;
    // The centre floats this far below the surface.
    float heightOffset = 0.3f;
    float underWaterDepth = 0.5f;
    // Stamina per second under water; health per second once it has run out.
    float stamina = 15.0f;
    float healthConsumption = 10.0f;
    // The collider while under water.
    float colliderRadius = 0.4f;
    float colliderHeight = 0.8f;
    engine::SceneEvent<> OnEnterWater;
    engine::SceneEvent<> OnExitWater;
    engine::SceneEvent<> OnUnderWater;
    engine::SceneEvent<> OnAboveWater;

    template <class F> void Fields(F& f) {
        f("waterTag", waterTag);
        f("swimUpInput", swimUpInput);
        f("swimDownInput", swimDownInput);
        f("swimForwardSpeed", swimForwardSpeed);
        f("swimUpSpeed", swimUpSpeed);
        f("swimRotationSpeed", swimRotationSpeed);
        f("heightOffset", heightOffset);
        f("underWaterDepth", underWaterDepth);
        f("stamina", stamina);
        f("healthConsumption", healthConsumption);
        f("colliderRadius", colliderRadius);
        f("colliderHeight", colliderHeight);
        f("OnEnterWater", OnEnterWater);
        f("OnExitWater", OnExitWater);
        f("OnUnderWater", OnUnderWater);
        f("OnAboveWater", OnAboveWater);
    }

    bool inTheWater = false;
    bool isSwimming = false;
    bool isUnderWater = false;
    engine::Ref<engine::GameObject> waterObject;
    float waterHeight = 0.0f;
    // Surface height minus the character's centre.
    float currentDepth = 0.0f;
    bool triggerUnderWater = false;
    bool triggerAboveWater = false;
    // Water rings shown at the surface so far.
    int waterRingCount = 0;

    ThirdPersonInput* tpInput() const { return tpInput_.get(); }
    // The centre of the character's capsule, in the world.
    engine::Vector3 characterCenter() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The per-frame water step: depth, the swim state and the under/above-water changes.
    virtual void UpdateSwimming();
    virtual void SwimmingMovement();
    virtual void StaminaConsumption();
    virtual void EnterSwimState();
    virtual void ExitSwimState();
    virtual void WaterRingEffect();
    // The top of the water object's collider, else its position.
    float SurfaceHeight() const;

protected:
    void GoUnderWater();
    void GoAboveWater();
    void ExitWater();

    engine::Ref<ThirdPersonInput> tpInput_;
};

}  // namespace third_person
