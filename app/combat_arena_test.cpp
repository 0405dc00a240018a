#include <sstream>

#include <gtest/gtest.h>

#include "app/game_runner.h"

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

TEST_F(CombatArena, TheHeroCarriesASwordInHandAndAPistolPutAway) {
    const QORToolkit::WeaponPtr sword = controller->FindWeapon("Sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(controller->CurrentEquippedWeapon(), sword);
    EXPECT_EQ(sword->GetWeaponGraphics().front()->transform()->parent(), world.Find("Hero/Hand")->transform());
    EXPECT_FALSE(controller->FindWeapon("Pistol")->GetWeaponGraphics().front()->activeInHierarchy());
}

TEST(CombatArenaProgram, TheScriptTargetsBlocksParriesSwitchesReloadsAndDrops) {
    engine::testing::TempDir save;
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = save.path();
    options.scene = "CombatArena";
    options.script = options.assets / "combat_script.json";
    options.seconds = 10.0f;
    options.trace = true;
    std::ostringstream out;
    std::string error;
    ASSERT_EQ(RunGame(options, out, error), 0) << error;
    const std::string trace = out.str();
    std::size_t at = 0;
    for (const char* step :
         {"log Hero Equipping Sword", "event weapon Hero Sword", "event target Hero Thug", "event target Hero Brute",
          "event target Hero Sparrer", "event target Hero Thug", "event cast Hero Punch", "event death Thug",
          "event target Hero none", "event block Hero Sword", "event cast Sparrer Jab",
          "log Hero blocked Sparrer Melee ability", "event health Hero 479/500", "event unblock Hero Sword",
          "event parry Hero Sword", "event cast Sparrer Jab", "log Hero parried Sparrer Melee ability",
          "event parry over Hero Sword", "event death Brute", "event key Q",
          "log Hero UnEquipping Sword", "log Hero Equipping Pistol", "event weapon Hero Pistol",
          "event reload Hero Pistol", "event reloaded Hero Pistol", "event key Q",
          "log Hero UnEquipping Pistol", "log Hero Equipping Sword", "event weapon Hero Sword", "event key G",
          "event weapon Hero none", "event dropped Hero Sword"}) {
        at = trace.find(step, at);
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << step;
    }
}

TEST(CombatArenaProgram, HitsFillRageWhoseComboCastsThenSpellsScrollAndIdleModeComesAndGoes) {
    engine::testing::TempDir save;
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = save.path();
    options.scene = "CombatArena";
    options.script = options.assets / "combat_script.json";
    options.seconds = 37.0f;
    options.trace = true;
    std::ostringstream out;
    std::string error;
    ASSERT_EQ(RunGame(options, out, error), 0) << error;
    const std::string trace = out.str();
    const std::size_t window = trace.find("event key J");
    ASSERT_NE(window, std::string::npos);
    EXPECT_EQ(trace.find("event cast Hero Flurry"), trace.rfind("event cast Hero Flurry")) << "one combo, one cast";
    std::size_t at = window;
    for (const char* step :
         {"event cast Sparrer Taunt", "event cast Sparrer Taunt", "event group Hero Rage on",
          "log Current Tracked Input History: U > I > O", "event cast Hero Flurry", "event scroll Hero Frost",
          "event scroll Hero Spark", "event scroll Hero Gust", "event cast Hero Gust", "event group Hero Rage off",
          "event idle Hero on", "event cast Hero Gust", "event idle Hero off", "event idle Hero on",
          "event idle Hero off", "event scroll Hero Pistol"}) {
        at = trace.find(step, at);
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << step;
    }
}

}  // namespace
}  // namespace app
