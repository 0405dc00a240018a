#pragma once
// The fixture the controller tests share: their scene loaded from text and run for one frame,
// the hero's controller and facade, and a key tapped for one frame.
#include <memory>

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit::testing {

class ControllerScene : public ::testing::Test {
protected:
    explicit ControllerScene(const char* Scene) : scene(Scene) {}

    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(scene));
        world.StepFrames(1);
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    }

    void Tap(platform::KeyCode Key) {
        platform::TouchInput::PressKey(Key);
        world.StepFrames(1);
        platform::TouchInput::ReleaseKey(Key);
    }

    const char* scene;
    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    std::shared_ptr<QOR_IEntity> hero;
};

}  // namespace QORToolkit::testing
