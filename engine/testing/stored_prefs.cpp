/*
 * Steps the world one frame, then reads the preferences back from prefs.json in its save folder.
 */
#include "engine/testing/stored_prefs.h"

#include <fstream>

namespace engine::testing {

nlohmann::json StoredPrefs(World& world) {
    world.StepFrames(1);
    std::ifstream in(world.saveDir() / "prefs.json");
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in)["entries"];
}

}  // namespace engine::testing
