#pragma once
#include "engine/core/behaviour.h"

namespace services {

// Placed in scenes by the build tools; nothing to do at run time.
class FindAdsPluginFolder : public engine::Behaviour {};

}  // namespace services
