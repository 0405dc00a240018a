#pragma once
#include "engine/core/generic_singleton_class.h"

namespace services {

// A run-long manager slot with nothing of its own yet.
class IdleMrecManager : public engine::GenericSingletonClass<IdleMrecManager> {};

}  // namespace services
