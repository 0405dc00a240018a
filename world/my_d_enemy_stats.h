#pragma once
#include "engine/core/behaviour.h"
#include "gameplay/placed_enemy_group.h"

namespace world {

// The enemy spawner's record of a placed idle gangster group; taking it back parks it under
// the hub's enemy pool root.
class myDEnemyStats : public engine::Behaviour, public gameplay::PlacedEnemyGroup {
public:
    template <class F> void Fields(F&) {}

    void myDeath() override;
};

}  // namespace world
