#pragma once
#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"

namespace gameplay {

// A mission marker: runs `init` when shown and `On_Complete` when the hero walks into it.
class AutoTaskStart : public engine::Behaviour {
public:
    engine::SceneEvent<> init;
    engine::SceneEvent<> On_Complete;

    template <class F> void Fields(F& f) {
        f("init", init);
        f("On_Complete", On_Complete);
    }

    void OnEnable() override { init.Invoke(); }
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay
