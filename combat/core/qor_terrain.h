#pragma once
// The scene's active terrain as the toolkit's steps compare with it: its object and its collider.
#include "engine/core/game_object.h"
#include "engine/physics/terrain.h"
#include "engine/physics/terrain_collider.h"

namespace QORToolkit {

inline engine::GameObject* ActiveTerrainObject() {
    engine::Terrain* terrain = engine::Terrain::activeTerrain();
    return terrain ? terrain->gameObject() : nullptr;
}

// Whether `object` is the active terrain's object; false with no active terrain.
inline bool IsActiveTerrain(const engine::GameObject* object) {
    const engine::GameObject* terrain = ActiveTerrainObject();
    return terrain && object == terrain;
}

inline engine::Collider* ActiveTerrainCollider() {
    engine::Terrain* terrain = engine::Terrain::activeTerrain();
    return terrain ? terrain->collider() : nullptr;
}

}  // namespace QORToolkit
