#pragma once
// The props that the tests of the small effect components share.
#include <gtest/gtest.h>

#include "engine/testing/world.h"

namespace QORToolkit::testing {

// A statue with a renderer on itself, its arm and its hand, and a bare object with none.
inline constexpr const char* kPropsScene = R"({"name": "Props", "objects": [
  {"name": "Statue", "transform": {"position": [1, 2, 3]}, "components": [{"type": "MeshRenderer"}],
   "children": [{"name": "Arm", "components": [{"type": "MeshRenderer"}],
                 "children": [{"name": "Hand", "components": [{"type": "MeshRenderer"}]}]}]},
  {"name": "Bare"}
]})";

class PropsWorld : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kPropsScene)); }
    engine::GameObject* Statue() { return world.Find("Statue"); }

    engine::testing::World world;
};

}  // namespace QORToolkit::testing
