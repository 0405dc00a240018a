/*
 * Declares a spawner whose entries each pair an object with an optional effect and run their own
 * spawn routine.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// Places a chosen entity at random near the hero, shown a moment after its spawn effect.
class EntitySpawner : public engine::Behaviour {
public:
    struct SpawnableEntity {
        int spawnID = 0;
        engine::Ref<engine::GameObject> spawnObject;
        // Largest offset along each of the hero's forward and right axes, so corners lie farther
        // away than this.
        float spawnRadius = 0.0f;
        engine::Ref<engine::GameObject> spawnGraphic;

        template <class F> void Fields(F& f) {
            f("spawnID", spawnID);
            f("spawnObject", spawnObject);
            f("spawnRadius", spawnRadius);
            f("spawnGraphic", spawnGraphic);
        }
        engine::Routine Spawn() const;
    };

    static constexpr float showAfter = 0.2f;
    // Counted from the moment the entity shows, so the effect goes 0.2 + 2.0 = 2.2 s after it
    // appeared.
    static constexpr float effectLasts = 2.0f;

    // A one-shot request: Update clears it when it picks, but leaves it set while the list is
    // empty.
    bool randomSpawn = false;
    std::vector<SpawnableEntity> spawnableEntities;

    template <class F> void Fields(F& f) {
        f("randomSpawn", randomSpawn);
        f("spawnableEntities", spawnableEntities);
    }
    template <class M> static void Methods(M& m) { m("SpawnEntity", &EntitySpawner::SpawnEntity); }

    void Update() override;
    void SpawnEntity(int ID);
};

}  // namespace gameplay
