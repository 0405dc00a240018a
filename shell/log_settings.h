#pragma once
#include "engine/core/behaviour.h"

namespace UM_Logger {

// Switches the event log on or off for the run when it is created.
class LogSettings : public engine::Behaviour {
public:
    bool isActive = true;

    template <class F> void Fields(F& f) { f("isActive", isActive); }

    void Awake() override;
};

}  // namespace UM_Logger
