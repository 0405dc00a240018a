#pragma once
#include "platform/third_person/generic_action.h"

namespace com::quillon::games {

// The hero's generic actions. Taking up the nearest trigger, raising its validate and
// enter events, then reading its input is the package's own rule, kept as it is.
class tqGenericAction : public third_person::GenericAction {
public:
    template <class F> void Fields(F& f) { GenericAction::Fields(f); }
};

}  // namespace com::quillon::games
