#include "gameplay/gameplay_script_handler.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"
#include "engine/ui/canvas_group.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_input.h"

namespace gameplay {
namespace {

TEST(Probe, Walks) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadScene("GameHero"));
    world.StepSeconds(1.0f);
    auto* hero = world.Find("Hero");
    ASSERT_NE(hero, nullptr);
    auto* cc = hero->GetComponent<com::quillon::games::tqThirdPersonController>();
    std::cout << "init " << cc->isInitialized() << " grounded " << cc->isGrounded << "\n";
    auto* group = world.Find("Canvas/PlayerGamePanel/LocomotionControls")->GetComponent<engine::CanvasGroup>();
    std::cout << "alpha " << group->alpha << " blocks " << group->blocksRaycasts << "\n";
    auto* in = hero->GetComponent<com::quillon::games::tqThirdPersonInput>();
    std::cout << "dead " << cc->isDead() << " lock " << in->lockInput << " custom " << cc->customAction << " lockmove " << cc->lockMovement << " ragdolled " << cc->ragdolled << " enabled " << in->isActiveAndEnabled() << "\n";
    std::cout << "tap " << world.Tap("Canvas/PlayerGamePanel/ActionButtons/JumpButton") << "\n";
    for (int i = 0; i < 20; ++i) {
        world.StepFrames(1);
        std::cout << "y " << hero->transform()->position().y << " jumping " << cc->isJumping << " stamina " << cc->currentStamina << " grounded " << cc->isGrounded << " dist " << cc->groundDistance << "\n";
    }
    std::cout << world.log().Dump();
}

}  // namespace
}  // namespace gameplay
