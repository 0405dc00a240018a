#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// Plays the hero camera's animation for 4 s after each enabling.
class CamRotator : public engine::Behaviour {
public:
    static constexpr float playSeconds = 4.0f;

    template <class F> void Fields(F&) {}
    template <class M> static void Methods(M& m) { m("TurnOff", &CamRotator::TurnOff); }

    void OnEnable() override;
    void TurnOff() { SetAnimator(false); }

private:
    static void SetAnimator(bool on);
};

}  // namespace gameplay
