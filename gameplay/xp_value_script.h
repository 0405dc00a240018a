#pragma once
#include "engine/core/behaviour.h"

namespace gameplay {

// An experience value carried by an object.
class XPValueScript : public engine::Behaviour {
public:
    int value = 0;

    template <class F> void Fields(F& f) { f("value", value); }
};

}  // namespace gameplay
