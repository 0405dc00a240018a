/*
 * Tracks the enabled terrains of each engine in a list whose last live entry is the active one.
 * Enabling puts a terrain at the back and disabling takes it out, so the one before it takes over.
 */
#include "engine/physics/terrain.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/register_type.h"
#include "engine/engine.h"
#include "engine/engine_module.h"
#include "engine/physics/terrain_collider.h"

namespace engine {

ENGINE_COMPONENT(Terrain);

namespace {

// The enabled terrains of this engine, in the order they were enabled.
class TerrainList final : public EngineModule {
public:
    std::vector<Ref<Terrain>> enabled;
};

std::vector<Ref<Terrain>>& Enabled() { return Engine::Current().Module<TerrainList>().enabled; }

}  // namespace

Terrain* Terrain::activeTerrain() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    // Only dead references at the back are dropped here; those further down wait until they reach
    // the back or a terrain is enabled or disabled.
    auto& list = engine->Module<TerrainList>().enabled;
    while (!list.empty() && !list.back()) list.pop_back();
    return list.empty() ? nullptr : list.back().get();
}

void Terrain::OnEnable() {
    auto& list = Enabled();
    // Removing its own entry first keeps a terrain listed once: enabling A again turns [A, B] into
    // [B, A].
    std::erase_if(list, [this](const Ref<Terrain>& t) { return !t || t.get() == this; });
    list.push_back(this);
}

void Terrain::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Terrain>& t) { return !t || t.get() == this; });
}

TerrainCollider* Terrain::collider() const { return GetComponent<TerrainCollider>(); }

}  // namespace engine
