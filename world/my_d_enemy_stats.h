#pragma once
#include "gameplay/placed_enemy_group.h"
#include "world/point_holder.h"

namespace world {

// The enemy spawner's record of a placed idle gangster group: its point comes free 25 s after
// the group goes, and the group's zone takes it back through `myDeath`.
class myDEnemyStats : public PointHolder, public gameplay::PlacedEnemyGroup {
public:
    static constexpr float kReleaseAfter = 25.0f;

    myDEnemyStats();
    void myDeath() override { PointHolder::myDeath(); }
};

}  // namespace world
