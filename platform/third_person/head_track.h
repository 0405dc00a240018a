#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace third_person {

// Turns the character's head toward where the camera looks.
class HeadTrack : public engine::Behaviour {
public:
    float headWeight = 1.0f;
    float bodyWeight = 0.2f;
    float smooth = 8.0f;
    // How far ahead of the camera the head looks.
    float lookDistance = 10.0f;
    // Updated by the actions that own the head (climbing, aiming) instead of each frame.
    bool updateByExternal = false;
    engine::Ref<engine::Transform> lookTarget;

    template <class F> void Fields(F& f) {
        f("headWeight", headWeight);
        f("bodyWeight", bodyWeight);
        f("smooth", smooth);
        f("lookDistance", lookDistance);
        f("updateByExternal", updateByExternal);
        f("lookTarget", lookTarget);
    }

    float weight() const { return weight_; }

    void Start() override;
    void LateUpdate() override;
    void UpdateHeadTrack();

private:
    engine::Ref<engine::Animator> animator_;
    float weight_ = 0.0f;
};

}  // namespace third_person
