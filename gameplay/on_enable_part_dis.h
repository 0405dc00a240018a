#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// Switches its object off 1.6 s after each enabling (an effect or a pop-up).
class OnEnablePartDis : public engine::Behaviour {
public:
    static constexpr float shownSeconds = 1.6f;

    template <class F> void Fields(F&) {}
    template <class M> static void Methods(M& m) { m("DestroyAfter3", &OnEnablePartDis::DestroyAfter3); }

    void OnEnable() override;
    void DestroyAfter3() { gameObject()->SetActive(false); }
};

}  // namespace gameplay
