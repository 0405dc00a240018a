#pragma once
#include "engine/core/fields.h"

namespace gameplay {

// The kinds of character an enemy pool sorts by and an enemy death counts by.
enum class EnemyType {
    Pedestrian = 0,
    Type1Gangster = 1,
    Type2Gangster = 2,
    Type3Gangster = 3,
    Type4Gangster = 4,
    NPCDriver = 5,
    Pedestrian1 = 6,
    Pedestrian2 = 7,
    Pedestrian3 = 8,
    Pedestrian4 = 9,
};

// What a body drops.
enum class _dropper { none = 0, heart = 1, star = 2, diamond = 3 };

}  // namespace gameplay

ENGINE_ENUM_NAMES(gameplay::EnemyType, "Pedestrian", "Type1Gangster", "Type2Gangster", "Type3Gangster",
                  "Type4Gangster", "NPCDriver", "Pedestrian1", "Pedestrian2", "Pedestrian3", "Pedestrian4");
ENGINE_ENUM_NAMES(gameplay::_dropper, "none", "heart", "star", "diamond");
