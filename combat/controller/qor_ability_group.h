#pragma once
#include <string>

#include "combat/controller/qor_controller.h"

namespace QORToolkit {

// An ability group as the weapon equip rules and the AI rules read it: its identity and state. The group part fills in
// the rest.
struct QOR_Controller::AbilityGroup {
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
