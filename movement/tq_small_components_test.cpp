/*
 * Checks several small components, each in a little scene loaded from JSON. Each test steps one
 * frame after loading so that the components have started, then acts through a method, an axis or
 * a key and reads the result from the scene's objects.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "movement/tq_equip_area_control.h"
#include "movement/tq_remove_parent.h"
#include "movement/tq_restart_scene.h"
#include "movement/tq_simple_follow_top_down.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games {
namespace {

TEST(tqEquipAreaControl, AnItemEquippedInOneSlotLeavesTheOthers) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Belt", "components": [
        {"type": "EquipArea", "equipSlots": [{"itemID": 7}, {"itemID": 3}, {"itemID": -1}]},
        {"type": "tqEquipAreaControl"}]}]})"));
    world.StepFrames(1);
    auto& area = *world.Find("Belt")->GetComponent<third_person::EquipArea>();
    // Item 7 moves from slot 0 to slot 2: its old slot must be emptied to -1, while item 3 between
    // them stays.
    area.EquipItem(2, 7);
    EXPECT_EQ(area.equipSlots[0].itemID, -1);
    EXPECT_EQ(area.equipSlots[1].itemID, 3);
    EXPECT_EQ(area.equipSlots[2].itemID, 7);
}

TEST(tqSmallComponents, RemoveParentDetachesAndTheTopDownCameraZoomsWithinItsRange) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [
        {"name": "Target", "transform": {"position": [3, 0, 4]}, "children": [
            {"name": "Tag", "components": [{"type": "tqRemoveParent"}]}]},
        {"name": "Eye", "components": [{"type": "tqSimpleFollowTopDown", "target": {"ref": "Target"},
            "height": {"min": 10, "max": 300, "current": 20}}]}]})"));
    world.StepFrames(1);
    world.Find("Target/Tag")->GetComponent<tqRemoveParent>()->RemoveParent();
    // Once detached, the object is found by its bare name at the root and no longer under Target.
    EXPECT_EQ(world.Find("Tag")->transform()->parent(), nullptr);
    // The target's position (3, 0, 4) with the current height of 20 added upward.
    EXPECT_EQ(world.Find("Eye")->transform()->position(), engine::Vector3(3.0f, 20.0f, 4.0f));
    platform::TouchInput::SetAxis("Mouse ScrollWheel", 1.0f);
    // With the default zoomSpeed of 100, an axis value of 1 asks for 20 - 100 = -80, which the
    // clamp raises to the minimum of 10; the second frame changes nothing more.
    world.StepFrames(2);
    platform::TouchInput::SetAxis("Mouse ScrollWheel", 0.0f);
    EXPECT_FLOAT_EQ(world.Find("Eye")->transform()->position().y, 10.0f);
}

TEST(tqRestartScene, TheDeadKeyKillsTheCharacter) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"objects": [{"name": "Hero", "components": [{"type": "tqThirdPersonController"}]},
        {"name": "Debug", "components": [{"type": "tqRestartScene", "character": {"ref": "Hero"}}]}]})"));
    world.StepFrames(1);
    platform::TouchInput::PressKey(platform::KeyCode::Home);
    // The key has to stay down across this frame, as Update polls it here and deals the fatal
    // damage.
    world.StepFrames(1);
    platform::TouchInput::ReleaseKey(platform::KeyCode::Home);
    EXPECT_TRUE(world.Find("Hero")->GetComponent<third_person::HealthController>()->isDead());
}

}  // namespace
}  // namespace com::quillon::games
