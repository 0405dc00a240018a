#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace platform {
class TouchButton;
}

namespace gameplay {

// Ends the cooldown display of an ability button: the fill goes and the key press comes back.
class AbilityCoolDownTimer : public engine::Behaviour {
public:
    engine::Ref<platform::TouchButton> Button;
    engine::Ref<engine::GameObject> Fill;

    template <class F> void Fields(F& f) {
        f("Button", Button);
        f("Fill", Fill);
    }
    template <class M> static void Methods(M& m) { m("Filler", &AbilityCoolDownTimer::Filler); }

    void Filler();
};

}  // namespace gameplay
