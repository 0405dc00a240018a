#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// Switches its object off `t` seconds after each enabling.
class AutoDisableObject : public engine::Behaviour {
public:
    float t = 0.0f;

    template <class F> void Fields(F& f) { f("t", t); }
    template <class M> static void Methods(M& m) { m("Disabler", &AutoDisableObject::Disabler); }

    void OnEnable() override;
    void Disabler() { gameObject()->SetActive(false); }
};

}  // namespace gameplay
