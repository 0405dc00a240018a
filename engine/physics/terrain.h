#pragma once
#include "engine/core/behaviour.h"

namespace engine {

class TerrainCollider;

// Marks its object as the scene's ground. The active terrain is the last one enabled in the
// loaded scenes; disabling or destroying it hands the part back to the one enabled before.
class Terrain final : public Behaviour {
public:
    template <class F> void Fields(F&) {}

    static Terrain* activeTerrain();

    void OnEnable() override;
    void OnDisable() override;

    // The collider on the terrain's object, if any.
    TerrainCollider* collider() const;
};

}  // namespace engine
