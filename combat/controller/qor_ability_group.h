#pragma once
#include <string>

#include "engine/core/fields.h"

namespace QORToolkit {

// One ability group of a character, as the weapon equip rules and the AI rules read it: its
// identity and state. The group part fills in the rest.
class AbilityGroup {
public:
    int groupID = 0;
    std::string groupName;
    bool groupEnabled = false;

    template <class F> void Fields(F& f) {
        f("groupID", groupID);
        f("groupName", groupName);
        f("groupEnabled", groupEnabled);
    }
};

}  // namespace QORToolkit
