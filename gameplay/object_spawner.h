#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// A scene marker with no behaviour of its own.
class ObjectSpawner : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}
};

}  // namespace gameplay
