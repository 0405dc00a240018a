#pragma once

namespace gameplay {

// What an idle gangster zone asks of the proximity spawner's record of its placed group: to
// take the group back. The open world's enemy spawner fills it.
class PlacedEnemyGroup {
public:
    virtual void myDeath() = 0;

protected:
    ~PlacedEnemyGroup() = default;
};

}  // namespace gameplay
