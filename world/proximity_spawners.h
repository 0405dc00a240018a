#pragma once
#include "engine/core/ref.h"
#include "world/proximity_spawner.h"

namespace world {

// The six spawners of the city, one per pool of the hub; each row of the family is in the
// source. `inst` is the one enabled last.
#define WORLD_PROXIMITY_SPAWNER(Name)                                  \
    class Name : public ProximitySpawner {                             \
    public:                                                            \
        static inline engine::Ref<Name> inst;                          \
        Name();                                                        \
        void OnEnable() override { inst = this; }                      \
        void OnDestroy() override {                                    \
            if (inst.get() == this) inst = nullptr;                    \
        }                                                              \
    }

WORLD_PROXIMITY_SPAWNER(MPlayerCarSpawner);
WORLD_PROXIMITY_SPAWNER(MPlayerBikeSpawner);
WORLD_PROXIMITY_SPAWNER(MPlayerAmbulanceSpawner);
WORLD_PROXIMITY_SPAWNER(MHeliObjSpawner);
WORLD_PROXIMITY_SPAWNER(MStuntCarSpawner);
WORLD_PROXIMITY_SPAWNER(MEneemyObjSpawner);

#undef WORLD_PROXIMITY_SPAWNER

}  // namespace world
