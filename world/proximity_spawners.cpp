/*
 * Turns the one shared spawner class into six kinds by giving each constructor its own constant
 * row, then registers the six so that scenes can create them by type name.
 */
#include "world/proximity_spawners.h"

#include "engine/core/register_type.h"

namespace world {

namespace {

using Hold = SpawnerKind::Hold;

//                                   pool                          limit scan  despawn hold        on demand
constexpr SpawnerKind kCars{PoolName::PlayerCarPool, 5, 2.0f, 1.8f, Hold::Seat, "Car_{}_generated", false};
constexpr SpawnerKind kBikes{PoolName::bikePool, 5, 2.0f, 1.8f, Hold::Seat, "Bike_{}_generated", false};
// A null event means that no ambulance is placed on demand.
constexpr SpawnerKind kAmbulances{PoolName::playerAmbulancePool, 3, 2.0f, 1.8f, Hold::Seat, nullptr, false};
constexpr SpawnerKind kHelicopters{PoolName::HeliPool, 3, 2.5f, 2.0f, Hold::Seat, "helicopter_Generated", true};
// A limit of 3 lets a fourth ramp out, since placing stops only once the counter is above it.
constexpr SpawnerKind kStunts{PoolName::playerStuntsPool, 3, 1.7f, 1.3f, Hold::Stunt, nullptr, false};
constexpr SpawnerKind kEnemies{PoolName::enemyHivePool, 3, 2.5f, 2.0f, Hold::Enemy, nullptr, false};

}  // namespace

// The base keeps a reference to the row, not a copy, so a row must live as long as its spawners;
// these constants last for the whole program.
MPlayerCarSpawner::MPlayerCarSpawner() : ProximitySpawner(kCars) {}
MPlayerBikeSpawner::MPlayerBikeSpawner() : ProximitySpawner(kBikes) {}
MPlayerAmbulanceSpawner::MPlayerAmbulanceSpawner() : ProximitySpawner(kAmbulances) {}
MHeliObjSpawner::MHeliObjSpawner() : ProximitySpawner(kHelicopters) {}
MStuntCarSpawner::MStuntCarSpawner() : ProximitySpawner(kStunts) {}
MEneemyObjSpawner::MEneemyObjSpawner() : ProximitySpawner(kEnemies) {}

ENGINE_COMPONENT(MPlayerCarSpawner);
ENGINE_COMPONENT(MPlayerBikeSpawner);
ENGINE_COMPONENT(MPlayerAmbulanceSpawner);
ENGINE_COMPONENT(MHeliObjSpawner);
ENGINE_COMPONENT(MStuntCarSpawner);
ENGINE_COMPONENT(MEneemyObjSpawner);

}  // namespace world
