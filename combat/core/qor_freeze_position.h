#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// Holds an entity where it is while enabled; the effect components fill in the holding.
class QOR_FreezePosition : public engine::Behaviour {
public:
    bool enableFreezePosition = false;

    template <class F> void Fields(F& f) { f("enableFreezePosition", enableFreezePosition); }
};

}  // namespace QORToolkit
