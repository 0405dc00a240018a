#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "platform/third_person/health_controller.h"
#include "platform/touch_input/key_code.h"

namespace com::quillon::games {

// Debug keys: reload the scene, and kill the character. For development scenes only.
class tqRestartScene : public engine::Behaviour {
public:
    platform::KeyCode restartKey = platform::KeyCode::Insert;
    platform::KeyCode breakKey = platform::KeyCode::Delete;
    platform::KeyCode deadKey = platform::KeyCode::Home;
    engine::Ref<third_person::HealthController> character;

    template <class F> void Fields(F& f) {
        f("restartKey", restartKey);
        f("breakKey", breakKey);
        f("deadKey", deadKey);
        f("character", character);
    }

    void Update() override;
};

}  // namespace com::quillon::games
