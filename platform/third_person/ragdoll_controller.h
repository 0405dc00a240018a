#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "platform/third_person/character.h"

namespace third_person {

// Throws the character into its ragdoll when a hit asks for it, and stands it up again
// after `timeToStandUp` seconds unless it died.
class RagdollController : public engine::Behaviour {
public:
    float timeToStandUp = 2.0f;
    engine::SceneEvent<> onActiveRagdoll;
    engine::SceneEvent<> onStandUp;

    template <class F> void Fields(F& f) {
        f("timeToStandUp", timeToStandUp);
        f("onActiveRagdoll", onActiveRagdoll);
        f("onStandUp", onStandUp);
    }

    bool isActive() const { return active_; }

    void Start() override;
    void OnDestroy() override;
    void ActivateRagdoll();
    void StandUp();

private:
    engine::Ref<Character> character_;
    bool active_ = false;
};

}  // namespace third_person
