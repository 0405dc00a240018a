#pragma once
#include <string>

#include "combat/controller/qor_controller.h"

namespace QORToolkit {

// An ability group as the weapon equip rules read it: its identity. The group part fills in
// the rest.
struct QOR_Controller::AbilityGroup {
    int groupID = 0;
    std::string groupName;

    template <class F> void Fields(F& f) {
        f("groupID", groupID);
        f("groupName", groupName);
    }
};

}  // namespace QORToolkit
