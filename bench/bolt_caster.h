#pragma once
// The caster the combat benchmarks fill their scenes with, so each spells out only its effect.
#include <nlohmann/json.hpp>

namespace bench {

// The controller component of a fighter with one bolt: thrown at a fixed speed, it passes
// through what it hits and hands each one `effect`.
inline nlohmann::json BoltCasterController(const nlohmann::json& effect) {
    nlohmann::json bolt = {{"name", "Bolt"},
                           {"travelPhysics", "Velocity"},
                           {"travelSpeed", 10},
                           {"duration", 0},
                           {"impactDestroy", "DontDestroy"}};
    bolt["effects"] = nlohmann::json::array({effect});
    return {{"type", "QOR_Controller"}, {"Abilities", nlohmann::json::array({bolt})}};
}

}  // namespace bench
