#include "combat/core/qor_reference.h"

#include <chrono>

#include <fmt/chrono.h>

namespace QORToolkit {

// The editor's stamp of a reference's last refresh, in UTC.
std::string QOR_ReferenceTimeText() {
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", now);
}

}  // namespace QORToolkit
