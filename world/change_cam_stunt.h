#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"

namespace platform {
class CarCamera;
}

namespace world {

// A stunt ramp: the hero's car driving onto it switches the car camera rig to its stunt view
// for 3 s, one stunt at a time.
class ChangeCamStunt : public engine::Behaviour {
public:
    engine::SceneEvent<> On_TriggerEnter;
    engine::SceneEvent<> On_TriggerExit;
    bool isStunt = false;
    engine::Ref<engine::GameObject> temp;  // what started the stunt
    engine::Ref<platform::CarCamera> cam;

    template <class F> void Fields(F& f) {
        f("On_TriggerEnter", On_TriggerEnter);
        f("On_TriggerExit", On_TriggerExit);
        f("isStunt", isStunt);
    }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CameraBack();

private:
    void SetStuntView(bool on);
};

}  // namespace world
