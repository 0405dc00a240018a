#pragma once
#include <string>

#include "engine/core/fields.h"

namespace QORToolkit {

// One ability group of a character, as the weapon equip rules read it: its identity. The group
// part fills in the rest.
class AbilityGroup {
public:
    int groupID = 0;
    std::string groupName;

    template <class F> void Fields(F& f) {
        f("groupID", groupID);
        f("groupName", groupName);
    }
};

}  // namespace QORToolkit
