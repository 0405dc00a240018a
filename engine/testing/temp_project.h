#pragma once
#include <string>
#include <vector>

#include "engine/testing/world.h"

namespace engine::testing {

// A scratch data folder for a screen that leaves for other scenes: project.json lists
// `scenes` in order, with the UI layer at index 5, and every scene after the first is an
// empty file. The first is the screen under test, which the test gives inline.
class TempProject : public TempDir {
public:
    explicit TempProject(const std::vector<std::string>& scenes);
};

}  // namespace engine::testing
