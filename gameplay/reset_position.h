#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"
#include "engine/schedule/routine.h"

namespace gameplay {

// Puts its object back at `playerPosition` (local) 0.2 s of game time after each enabling.
class ResetPosition : public engine::Behaviour {
public:
    engine::Vector3 playerPosition{0.0f};

    template <class F> void Fields(F& f) { f("playerPosition", playerPosition); }

    void OnEnable() override { StartCoroutine(ResetPlayerPosition()); }
    engine::Routine ResetPlayerPosition();
};

}  // namespace gameplay
