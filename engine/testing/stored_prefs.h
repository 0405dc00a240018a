#pragma once
#include <nlohmann/json.hpp>

#include "engine/testing/world.h"

namespace engine::testing {

// The preference entries as saved to disk (key to its "type" and "value"), read after one
// more frame lets the store save; an empty object while nothing is saved.
nlohmann::json StoredPrefs(World& world);

}  // namespace engine::testing
