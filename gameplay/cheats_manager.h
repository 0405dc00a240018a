#pragma once
#include <string>

namespace gameplay {

// One row of the phone's cheat table: the digits to dial and the vehicle they summon.
struct CheatsManager {
    std::string vehicleCode;
    std::string vehicleName;

    template <class F> void Fields(F& f) {
        f("vehicleCode", vehicleCode);
        f("vehicleName", vehicleName);
    }
};

}  // namespace gameplay
