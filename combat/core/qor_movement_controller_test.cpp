/*
 * Plays a small street scene through simulated touch input and checks the mover by what comes out:
 * fields, animator values, positions and facing. Most tests set input or raise an event, step the
 * world, then compare, since the mover does its work in the frame update. The same scene also
 * serves the hand IK and the component that holds an object's movement. The last test builds its
 * own scene because it needs a navigation mesh. Many expected numbers follow from the mover's
 * default settings, so changing a default means changing them here.
 */
#include "combat/core/qor_movement_controller.h"

#include <gtest/gtest.h>

#include "combat/core/qor_disable_movement_components.h"
#include "combat/core/effects/qor_gravity.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_ik_controller.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::TouchInput;

// A hero on the built-in mover, its feet at its position, on a floor, seen by a camera looking
// along +z; a crate on a body of its own; a giant to stand on.
class MoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before the world is created on this folder. The two trigger names are the ones
        // the mover builds by adding "Trigger" to its jump and fall parameters.
        dir.Write("resources/Hero.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "Move", "type": "Float"}, {"name": "Jump", "type": "Bool"},
              {"name": "JumpTrigger", "type": "Trigger"}, {"name": "FallTrigger", "type": "Trigger"},
              {"name": "SideStep", "type": "Float"}, {"name": "ForwardStep", "type": "Float"}],
            "layers": [{"name": "Base", "ikPass": true, "states": [{"name": "Idle", "loop": true}]}]})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(R"({"name": "Street", "objects": [
          {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
          {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -10]}, "components": [{"type": "Camera"}]},
          {"name": "Hero", "transform": {"position": [0, 0.1, 0]}, "components": [
            {"type": "CharacterController", "center": [0, 1, 0]},
            {"type": "Animator", "runtimeAnimatorController": {"asset": "Hero"}},
            {"type": "QOR_StateManager"}, {"type": "QOR_MovementController", "allowJumping": true}]},
          {"name": "Crate", "transform": {"position": [5, 3, 5]}, "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
          {"name": "Giant", "transform": {"position": [30, 0, 0]}, "components": [
            {"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}, {"type": "QOR_StateManager"},
            {"type": "Animator", "humanBones": {"Head": "Head"}}], "children": [{"name": "Head"}]}
        ]})"))
            << world->log().Dump();
        // The mover's time stamps start at 0, so this gets past its 0.3 s wait before a jump and
        // its 0.5 s turning leeway. It also lets the hero settle on the floor from 0.1 up.
        world->StepSeconds(0.6f);
    }
    // Touch input is static and outlives the world, so an axis left on would push the hero in the
    // next test.
    void TearDown() override {
        for (const char* axis : {"Horizontal", "Vertical"}) TouchInput::SetAxisZero(axis);
    }

    QOR_MovementController& mover() { return *world->Find("Hero")->GetComponent<QOR_MovementController>(); }
    engine::Animator& animator() { return *world->Find("Hero")->GetComponent<engine::Animator>(); }
    QOR_StateManager& events() { return *world->Find("Hero")->GetComponent<QOR_StateManager>(); }
    engine::Vector3 position() { return world->Find("Hero")->transform()->position(); }
    // The longest swing in the cases, from 1 to -0.5, covers 1.5 and so needs the full 0.5 s.
    void Axes(float horizontal, float vertical) {
        TouchInput::SetAxis("Horizontal", horizontal);
        TouchInput::SetAxis("Vertical", vertical);
        world->StepSeconds(0.5f);  // the axes are smoothed at 3 a second
    }

    // Declared before the world so that it is destroyed after it, and the folder outlives its
    // reader.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
};

TEST_F(MoverTest, AxesBecomeSpeedsAndTheMovementAmount) {
    struct Case {
        float horizontal, vertical;
        float inputX, inputZ, inputForce;
    };
    // Diagonal input halves both axes; the amount is the square of the unhalved sideways input.
    const Case cases[] = {{1, 0, 5, 0, 25}, {0, 1, 0, 5, 25}, {1, 1, 2.5f, 2.5f, 25}, {-0.5f, 1, -1.25f, 2.5f, 6.25f}};
    // In the last case -0.5 and 1 times a speed of 5 give -2.5 and 5. The amount is -2.5 squared,
    // 6.25, and the halving then leaves -1.25 and 2.5.
    for (const Case& c : cases) {
        Axes(c.horizontal, c.vertical);
        EXPECT_NEAR(mover().inputX, c.inputX, 1e-4f) << c.horizontal << ", " << c.vertical;
        EXPECT_NEAR(mover().inputZ, c.inputZ, 1e-4f) << c.horizontal << ", " << c.vertical;
        EXPECT_NEAR(mover().inputForce, c.inputForce, 1e-3f) << c.horizontal << ", " << c.vertical;
        // With no target, crosshair or first-person mode, the amount reaches the animator
        // unchanged.
        EXPECT_NEAR(animator().GetFloat("Move"), c.inputForce, 1e-3f);
    }
}

TEST_F(MoverTest, WalksCameraRelativeAndTurnsTowardItsWay) {
    // The axes reach full value before the start point is taken, so the next second is walked at
    // constant speed: 2.5 units on each axis.
    Axes(1, 1);
    const engine::Vector3 start = position();
    world->StepSeconds(1.0f);
    const engine::Vector3 moved = position() - start;
    EXPECT_NEAR(moved.x, 2.5f, 0.1f);
    EXPECT_NEAR(moved.z, 2.5f, 0.1f);
    EXPECT_NEAR(moved.y, 0.0f, 0.05f) << "stays on the floor";
    const engine::Vector3 facing = world->Find("Hero")->transform()->forward();
    // Equal parts along x and z mean that it faces the 45 degree diagonal it walks.
    EXPECT_NEAR(facing.x, facing.z, 1e-3f);
}

TEST_F(MoverTest, JumpDoublesTheWalkingSpeedButNotTheSprint) {
    Axes(0, 1);
    TouchInput::PressButton("Jump");
    world->StepFrames(2);
    TouchInput::ReleaseButton("Jump");
    ASSERT_TRUE(mover().isJumping);
    // Twice the default moveForce of 5.
    EXPECT_EQ(mover().speedForce, 10.0f);
    TouchInput::PressButton("Sprint");
    world->StepFrames(2);
    // Still in the jump, yet the sprint's 7 stands in for the doubled 10.
    EXPECT_EQ(mover().speedForce, 7.0f);
    TouchInput::ReleaseButton("Sprint");
}

TEST_F(MoverTest, JumpLiftsLandsAndWaitsBeforeTheNext) {
    auto entity = QOR_Utilities::GetStaticQOREntity(world->Find("Hero"));
    TouchInput::PressButton("Jump");
    world->StepFrames(2);
    TouchInput::ReleaseButton("Jump");
    EXPECT_TRUE(mover().isJumping);
    EXPECT_TRUE(animator().GetBool("Jump"));
    EXPECT_FALSE(entity->ikController()->enableIK) << "no hand IK in a jump";
    world->StepSeconds(1.0f);
    EXPECT_GT(position().y, 3.0f) << "12 up, pulled down by gravity";
    // The frame limit keeps a hero that never lands from hanging the test; the assertion after the
    // loop then reports it.
    int frames = 0;
    while (mover().isJumping && frames < 300) {
        world->StepFrames(1);
        ++frames;
    }
    ASSERT_FALSE(mover().isJumping) << "landed";
    EXPECT_FALSE(animator().GetBool("Jump"));
    EXPECT_NEAR(position().y, 0.08f, 0.05f);
    TouchInput::PressButton("Jump");
    // Holds the button for less than the 0.3 s wait and lets go before it ends, so no jump can
    // start from this press.
    world->StepSeconds(0.25f);
    TouchInput::ReleaseButton("Jump");
    EXPECT_FALSE(mover().isJumping) << "0.3 s must pass after landing";
    // Brings the time since landing to 0.55 s, past both the 0.5 s IK delay and the 0.3 s jump
    // wait.
    world->StepSeconds(0.3f);
    EXPECT_TRUE(entity->ikController()->enableIK) << "back 0.5 s after landing";
    TouchInput::PressButton("Jump");
    world->StepFrames(2);
    TouchInput::ReleaseButton("Jump");
    EXPECT_TRUE(mover().isJumping);
}

TEST_F(MoverTest, TheNewestMovementRequestWins) {
    events().RaiseDisableMovementEvent();
    EXPECT_FALSE(mover().allowMovement) << "no delay";
    events().RaiseEnableMovementEvent();
    world->StepFrames(1);
    EXPECT_TRUE(mover().allowMovement) << "the enable 5 ms later wins";

    // Sets the field directly, so movement is off with no toggle pending. The disable below then
    // matches the current state, which shows that a request cancels the pending one even when it
    // changes nothing itself.
    mover().allowMovement = false;
    events().RaiseEnableMovementEvent();
    events().RaiseDisableMovementEvent();
    // Well past the 5 ms enable delay, so an enable that had not been cancelled would show.
    world->StepSeconds(0.1f);
    EXPECT_FALSE(mover().allowMovement) << "the disable cancelled the pending enable";
}

TEST_F(MoverTest, StoppedMoverNeitherMovesNorAnimatesNorTurnsForAMoment) {
    events().RaiseDisableMovementEvent();
    const engine::Quaternion facing = world->Find("Hero")->transform()->rotation();
    const engine::Vector3 start = position();
    // Takes 0.5 s, just as long as the turning leeway. The leeway must be exceeded, not merely
    // reached, so the facing is still unchanged.
    Axes(1, 0);
    EXPECT_EQ(position(), start);
    EXPECT_EQ(animator().GetFloat("Move"), 0.0f);
    EXPECT_EQ(world->Find("Hero")->transform()->rotation(), facing) << "within 0.5 s of stopping";
    world->StepSeconds(0.1f);
    // Turning comes back although movement is still off, because Face runs before the movement
    // check.
    EXPECT_NE(world->Find("Hero")->transform()->rotation(), facing) << "turning again after 0.5 s";
    EXPECT_EQ(position(), start);
}

TEST_F(MoverTest, SlidesOffAnotherCharactersHead) {
    QOR_Utilities::GetStaticQOREntity(world->Find("Giant"));  // a known entity, as any hit makes it
    // The giant's box is 2 high and stands on the floor, so this puts the hero just above its top.
    // Its animator has a head bone, which is what the slide looks for.
    world->Find("Hero")->transform()->SetPosition({30, 2.2f, 0});
    world->StepFrames(2);
    EXPECT_GT(position().y, 2.0f) << "on the giant's head";
    // Two frames of 0.2 against the hero's forward axis, which is +z.
    EXPECT_NEAR(position().z, -0.4f, 0.05f) << "pushed back 0.2 a frame";
    world->StepSeconds(1.0f);
    EXPECT_LT(position().y, 0.2f) << "slid off and fell";
}

TEST_F(MoverTest, LocksOnToTargetsButNotItself) {
    // A target equal to the mover's own object is ignored.
    mover().LockOnTarget(world->Find("Hero"));
    EXPECT_EQ(mover().lockOnTarget.get(), nullptr);
    mover().LockOnTarget(world->Find("Crate"));
    EXPECT_EQ(mover().lockOnTarget.get(), world->Find("Crate"));
    Axes(1, 0);
    EXPECT_EQ(animator().GetFloat("Move"), 0.0f) << "steps sideways instead";
    // The amount of 25 times the sideways input of 5.
    EXPECT_NEAR(animator().GetFloat("SideStep"), 125.0f, 1e-2f);
    TouchInput::PressButton("Dodge");
    world->StepFrames(1);
    EXPECT_EQ(mover().lockOnTarget.get(), nullptr) << "released for a moment";
    // Let go before the lock returns; a button still held would release it again.
    TouchInput::ReleaseButton("Dodge");
    // Just over the 0.75 s for which the lock is set aside.
    world->StepSeconds(0.8f);
    EXPECT_EQ(mover().lockOnTarget.get(), world->Find("Crate"));
}

// ---------------------------------------------------------------- hand IK

TEST_F(MoverTest, HandsFadeInOverTheirTransitionAndSnapDown) {
    auto entity = QOR_Utilities::GetStaticQOREntity(world->Find("Hero"));
    engine::Transform* grip = world->Find("Crate")->transform();
    entity->SetIKTarget(engine::AvatarIKGoal::RightHand, grip, 1.0f, 0.5f);
    // Half of the 0.5 s transition, so about half of the full weight.
    world->StepSeconds(0.25f);
    EXPECT_NEAR(animator().GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.5f, 0.04f);
    // Together 0.51 s, just past the transition, so the weight must be exactly 1.
    world->StepSeconds(0.26f);
    EXPECT_EQ(animator().GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1.0f);
    EXPECT_EQ(animator().GetIKPosition(engine::AvatarIKGoal::RightHand), grip->position());
    EXPECT_EQ(animator().GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f) << "no target";

    // Lowering the weight shows within one frame, unlike the rise above.
    entity->ikController()->rightHandWeight = 0.3f;
    world->StepFrames(1);
    EXPECT_EQ(animator().GetIKRotationWeight(engine::AvatarIKGoal::RightHand), 0.3f) << "no fade out";

    // Given a nonzero value first, so that the zero expected below proves that switching IK off
    // clears it.
    animator().SetLookAtWeight(0.7f);
    entity->ikController()->ToggleIK(false);
    world->StepFrames(1);
    EXPECT_EQ(animator().GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(animator().lookAtWeight(), 0.0f);
}

// ---------------------------------------------------------------- movement-component disabler

TEST_F(MoverTest, HeldBodyKeepsFallingButNeitherSlidesNorSpins) {
    auto* body = world->Find("Crate")->GetComponent<engine::Rigidbody>();
    // Motion on both ground axes and spin on all three, so the checks can tell what is stopped
    // from what is kept.
    body->SetVelocity({3, 0, 3});
    body->SetAngularVelocity({1, 2, 1});
    auto* hold = world->Find("Crate")->AddComponent<QOR_DisableMovementComponents>();
    const float height = world->Find("Crate")->transform()->position().y;
    world->StepSeconds(0.3f);
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(body->velocity().z, 0.0f);
    EXPECT_LT(body->velocity().y, -1.0f) << "still falling";
    EXPECT_LT(world->Find("Crate")->transform()->position().y, height);
    EXPECT_EQ(body->angularVelocity().x, 0.0f);
    EXPECT_NE(body->angularVelocity().y, 0.0f) << "spin about the vertical axis is kept";
    // Turning the component off is how the hold is released, and by default that also removes it.
    hold->enabled = false;
    world->StepFrames(1);
    EXPECT_EQ(world->Find("Crate")->GetComponent<QOR_DisableMovementComponents>(), nullptr) << "removes itself";
}

TEST_F(MoverTest, DisablerGoesWithItsObject) {
    world->Find("Crate")->AddComponent<QOR_DisableMovementComponents>();
    engine::Destroy(world->Find("Crate"));
    // Frames are stepped after the destroy so that the teardown runs, and any error it logs is
    // counted below.
    world->StepFrames(2);
    EXPECT_EQ(world->Find("Crate"), nullptr);
    EXPECT_EQ(world->log().CountOf(engine::LogType::Error), 0) << world->log().Dump();
}

TEST_F(MoverTest, DisablerLeavesTheMoversControllerOnAndSwitchesOthers) {
    auto* hold = world->Find("Hero")->AddComponent<QOR_DisableMovementComponents>();
    // The hero has the built-in mover, which works through this controller, so the hold leaves it
    // on. The crate below has no mover, and its controller is switched off.
    EXPECT_TRUE(world->Find("Hero")->GetComponent<engine::CharacterController>()->enabled);
    hold->enabled = false;

    engine::GameObject* walker = world->Find("Crate");
    auto* controller = walker->AddComponent<engine::CharacterController>();
    auto* second = walker->AddComponent<QOR_DisableMovementComponents>();
    // Keeps the component after release, so the same one can be enabled again.
    second->removeComponentOnDisable = false;
    EXPECT_FALSE(controller->enabled);
    second->enabled = false;
    EXPECT_TRUE(controller->enabled);
    second->enabled = true;
    EXPECT_FALSE(controller->enabled) << "the same component holds again";
    // Holding again adds no second component.
    EXPECT_EQ(walker->GetComponents<QOR_DisableMovementComponents>().size(), 1u);
}

}  // namespace
}  // namespace QORToolkit

namespace QORToolkit {
namespace {

// The walker has just an agent, with neither a body nor a mover to make it fall. The hold must
// therefore supply gravity while the agent is off, and return the agent on landing.
TEST(DisableMovementComponents, AnAgentHeldInTheAirFallsAndGetsItsAgentBackOnlyOnTheGround) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Yard", "objects": [
      {"name": "Ground", "components": [{"type": "NavMeshSurface", "voxelSize": 0.1, "tileSize": 64}], "children": [
        {"name": "Floor", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]}]},
      {"name": "Walker", "components": [{"type": "NavMeshAgent"}]}
    ]})"))
        << world.log().Dump();
    world.StepFrames(2);
    engine::GameObject* walker = world.Find("Walker");
    auto* agent = walker->GetComponent<engine::NavMeshAgent>();
    auto* hold = walker->AddComponent<QOR_DisableMovementComponents>();
    // Lifted after the hold began, so the hold has to notice the change during its frames.
    walker->transform()->SetPosition({0, 3, 0});
    world.StepFrames(2);
    EXPECT_FALSE(agent->enabled) << "no agent while lifted";
    ASSERT_NE(walker->GetComponent<QOR_Gravity>(), nullptr) << "given gravity to fall by";
    // Long enough for a fall of 3 units, which takes about 0.8 s at a gravity of 10.
    world.StepSeconds(1.5f);
    EXPECT_LT(walker->transform()->position().y, 0.3f);
    EXPECT_TRUE(agent->enabled) << "back on the ground";

    // Lifted a second time, now to release the hold before the walker lands.
    walker->transform()->SetPosition({0, 3, 0});
    world.StepFrames(2);
    hold->enabled = false;
    EXPECT_FALSE(agent->enabled) << "released in the air, the agent stays off";
}

}  // namespace
}  // namespace QORToolkit
