#pragma once
#include "engine/core/fields.h"

namespace QORToolkit {

// One ability group of a character. The group part fills in its members; until then a
// controller's `AbilityGroups` stays empty.
class AbilityGroup {
public:
    template <class F> void Fields(F&) {}
};

}  // namespace QORToolkit
