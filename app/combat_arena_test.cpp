#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"
#include "platform/touch_input/touch_input.h"

namespace app {
namespace {

using QORToolkit::AbilityPtr;
using QORToolkit::QOR_Controller;
using QORToolkit::QOR_StateManager;

class CombatArena : public ::testing::Test {
protected:
    void SetUp() override {
        const engine::LoadResult loaded = world.LoadScene("CombatArena");
        ASSERT_TRUE(loaded) << loaded.error();
        world.StepFrames(1);
        hero = QORToolkit::QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        thug = world.Find("Thug")->GetComponent<QOR_StateManager>();
    }

    AbilityPtr Ability(const std::string& Name) {
        for (const AbilityPtr& ability : controller->Abilities)
            if (ability->name == Name) return ability;
        return nullptr;
    }

    engine::testing::World world;
    QORToolkit::EntityPtr hero;
    QOR_Controller* controller = nullptr;
    QOR_StateManager* thug = nullptr;
};

TEST_F(CombatArena, TheZapKeyRaysTheNearestThugAtOnceAndWaitsOutItsRecast) {
    const auto zap = [&] {
        platform::TouchInput::PressKey(platform::KeyCode::Alpha3);
        world.StepFrames(1);
        platform::TouchInput::ReleaseKey(platform::KeyCode::Alpha3);
        world.StepFrames(3);
    };
    zap();
    EXPECT_EQ(thug->currentHealth(), 80.0f);
    EXPECT_EQ(world.Find("Brute")->GetComponent<QOR_StateManager>()->currentHealth(), 75.0f) << "behind the thug";
    zap();
    EXPECT_EQ(thug->currentHealth(), 80.0f) << "still recasting";
    world.StepSeconds(1.0f);
    zap();
    EXPECT_EQ(thug->currentHealth(), 60.0f);
}

TEST_F(CombatArena, ThePistolEmptiesItsClipOfThreeAndReloadsFromItsReserve) {
    const AbilityPtr pistol = Ability("Pistol");
    ASSERT_NE(pistol, nullptr);
    QORToolkit::QOR_Utilities::mbSurrogate().StartCoroutine(pistol->InitialiseScrollAbility(hero, false));
    EXPECT_EQ(pistol->GetAmmoCount(), 3);
    EXPECT_EQ(pistol->ammoCount, 6);
    world.StepSeconds(1.1f);  // the swap hold
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(pistol->Activate(hero, true, false, false, false)) << "shot " << shot;
        world.StepSeconds(0.5f);
    }
    EXPECT_EQ(pistol->GetAmmoCount(), 0);
    EXPECT_EQ(thug->currentHealth(), 70.0f);
    EXPECT_FALSE(pistol->Activate(hero, true, false, false, false)) << "needs reloading";
    QORToolkit::QOR_Utilities::mbSurrogate().StartCoroutine(pistol->ReloadAmmo(hero));
    world.StepSeconds(1.6f);
    EXPECT_EQ(pistol->GetAmmoCount(), 3);
    EXPECT_EQ(pistol->ammoCount, 3);
}

}  // namespace
}  // namespace app
