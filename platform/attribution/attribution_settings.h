#pragma once
#include <string>

#include "platform/service_clock/setting_checks.h"

namespace platform {

// The script of the install-attribution stand-in.
struct AttributionSettings {
    std::string installId = "1767225600000-4242424242424242424";  // the id this install was given
    bool connects = true;

    template <class F> void Fields(F& f) {
        f("installId", installId);
        f("connects", connects);
    }
};

}  // namespace platform
