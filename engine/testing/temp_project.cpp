/*
 * Builds a scratch project by writing its files through TempDir::Write.
 */
#include "engine/testing/temp_project.h"

#include <nlohmann/json.hpp>

namespace engine::testing {

TempProject::TempProject(const std::vector<std::string>& scenes) {
    const nlohmann::json project{{"scenes", scenes}, {"layers", {"Default", "", "", "", "", "UI"}}};
    Write("project.json", project.dump());
    // Starts at 1 because the first scene gets no file: {"A", "B"} writes scenes/B.json alone.
    for (std::size_t i = 1; i < scenes.size(); ++i)
        Write("scenes/" + scenes[i] + ".json",
              nlohmann::json{{"name", scenes[i]}, {"objects", nlohmann::json::array()}}.dump());
}

}  // namespace engine::testing
