#pragma once
#include "engine/core/behaviour.h"
#include "gameplay/enemy_kind.h"

namespace gameplay {

// Marks what a collectable is, or what a body drops.
class CollectableSpawner : public engine::Behaviour {
public:
    _dropper mydropper = _dropper::none;

    template <class F> void Fields(F& f) { f("mydropper", mydropper); }
};

}  // namespace gameplay
