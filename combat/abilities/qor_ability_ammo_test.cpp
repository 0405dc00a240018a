/*
 * Exercises the ammo, reload, equip and cooldown behaviour of QOR_Ability in a scene built from
 * JSON and stepped by simulated time. Gun makes an ability with a reserve, InitialiseScrollAbility
 * moves rounds from there into the clip, and AdjustAmmo, ReloadAmmo or Activate then change the
 * counts that the tests read back. Longer work runs as coroutines on the shared surrogate, so a
 * test starts a routine, steps the world for a chosen time and then checks the outcome.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/world.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace QORToolkit {
namespace {

// A hero with an ammo text and an icon image, a hand and a holster, and a pistol graphic.
constexpr const char* kHolster = R"({"name": "Holster", "objects": [
  {"name": "Pistol", "components": [{"type": "Animator"}]},
  {"name": "Flash"},
  {"name": "AmmoText", "components": [{"type": "Text"}]},
  {"name": "Icon", "components": [{"type": "RawImage"}]},
  {"name": "Hero", "components": [
    {"type": "QOR_Controller", "enableDiagnosticLogging": true, "logReadyToCastAgain": true},
    {"type": "QOR_StateManager"}],
   "children": [
     {"name": "Hand", "transform": {"position": [0.4, 1.2, 0.3]}},
     {"name": "Back", "transform": {"position": [0, 1.4, -0.3]}}]}]})";

class Holster : public ::testing::Test {
protected:
    void SetUp() override {
        const engine::LoadResult loaded = world.LoadSceneJson(kHolster);
        ASSERT_TRUE(loaded) << loaded.error();
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        controller->scrollAbilityammoGUIText.Set(world.Find("AmmoText")->GetComponent<engine::Text>());
        controller->scrollAbilityImageGUI.Set(world.Find("Icon")->GetComponent<engine::RawImage>());
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        // Stores each change as name plus state, such as "Pistol set", so a test can compare the
        // whole order of events at once.
        controller->onScrollAbilitySetAndUnset.Subscribe(
            [this](int, std::string Name, bool Set) { events.push_back(Name + (Set ? " set" : " unset")); });
    }

    // A reloading scroll ability with the given reserve and clip size.
    AbilityPtr Gun(int Ammo, int ClipSize, const std::string& Name = "Pistol") {
        auto gun = std::make_shared<QOR_Ability>();
        gun->name = Name;
        gun->abilityID = static_cast<int>(controller->Abilities.size()) + 1;
        gun->abilityType = AbilityType::RayCast;
        // These flags depend on each other: ReloadNeeded and the clip part of AmmoAvailable count
        // only with scrollAbility and useReload both on, and PassesCostChecks skips ammo
        // altogether without UseAmmo.
        gun->scrollAbility = gun->UseAmmo = gun->useReload = gun->scrollSetUnsetRaiseEvent = true;
        gun->ammoCount = Ammo;
        gun->clipSize = ClipSize;
        controller->Abilities.push_back(gun);
        return gun;
    }

    // The part of the routine before its first wait runs inside this call, which is why Loaded can
    // read the counts without stepping the world.
    void Run(engine::Routine Routine) { QOR_Utilities::mbSurrogate().StartCoroutine(std::move(Routine)); }

    // A gun holding Clip rounds in a clip of ClipSize and Reserve more.
    AbilityPtr Loaded(int Clip, int Reserve, int ClipSize, bool FillMode = false) {
        // Clip goes in as the whole reserve, and equipping moves it into the clip. Loaded(10, 100,
        // 50) therefore stands at 10 in the clip and 0 in reserve before the 100 are added. Clip
        // must not exceed ClipSize, or part of it would stay in reserve.
        AbilityPtr gun = Gun(Clip, ClipSize);
        gun->reloadFillClip = FillMode;
        Run(gun->InitialiseScrollAbility(hero, false));
        // The last argument true adds to the reserve; with false, as in later tests, the change
        // goes to the clip first.
        gun->AdjustAmmo(Reserve, hero, true);
        EXPECT_EQ(gun->GetAmmoCount(), Clip);
        EXPECT_EQ(gun->ammoCount, Reserve);
        return gun;
    }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
    std::vector<std::string> events;
};

// Without fill mode the clip takes the odd remainder and the reserve keeps whole clips: 120 rounds
// in clips of 50 give 20 and 100, while 100 divide evenly and give a full 50. Fill mode tops the
// clip up instead, leaving 70 of 120. A clip size of 0 is raised to 1, so 5 rounds split into 1
// and 4.
TEST_F(Holster, TheFirstEquipFillsTheClipFromTheReserve) {
    // ammo, clip size, fill mode -> clip, reserve, clip size
    const std::vector<std::tuple<int, int, bool, int, int, int>> cases = {
        {100, 50, false, 50, 50, 50}, {120, 50, false, 20, 100, 50}, {30, 50, false, 30, 0, 50},
        {0, 50, false, 0, 0, 50},     {120, 50, true, 50, 70, 50},   {5, 0, false, 1, 4, 1},
    };
    for (const auto& [ammo, size, fill, clip, reserve, sizeAfter] : cases) {
        AbilityPtr gun = Gun(ammo, size);
        gun->reloadFillClip = fill;
        Run(gun->InitialiseScrollAbility(hero, false));
        EXPECT_EQ(gun->GetAmmoCount(), clip) << ammo << " in clips of " << size;
        EXPECT_EQ(gun->ammoCount, reserve) << ammo << " in clips of " << size;
        EXPECT_EQ(gun->clipSize, sizeAfter);
    }
}

// Rounds added beyond the clip's size spill into the reserve: 40 in a clip of 50 plus 70 fills the
// 10 free places and sends 60 on. A reload moves the smaller of free space and reserve, so 10 with
// 100 behind it takes 40, and 10 with 20 takes all 20.
TEST_F(Holster, RoundsPutIntoTheClipAndReloadsNeverLoseARound) {
    struct Case {
        int clip, reserve, size, added;  // added straight into the clip, 0 for a whole-clip reload
        int clipAfter, reserveAfter;
    };
    const std::vector<Case> cases = {
        {40, 0, 50, 70, 50, 60},  {40, 10, 50, 20, 50, 20}, {40, 0, 50, 5, 45, 0},
        {10, 100, 50, 0, 50, 60}, {10, 20, 50, 0, 30, 0},   {0, 30, 50, 0, 30, 0},
    };
    for (const Case& c : cases) {
        AbilityPtr gun = Loaded(c.clip, c.reserve, c.size);
        if (c.added) {
            gun->AdjustAmmo(c.added, hero, false);
        } else {
            gun->reloadDuration = 1.0f;
            Run(gun->ReloadAmmo(hero));
            world.StepSeconds(1.6f);
            EXPECT_FALSE(gun->IsReloading());
        }
        EXPECT_EQ(gun->GetAmmoCount(), c.clipAfter) << c.clip << " + " << c.added << " / " << c.reserve;
        EXPECT_EQ(gun->ammoCount, c.reserveAfter) << c.clip << " + " << c.added << " / " << c.reserve;
        // Checks the total apart from the expected columns: 40 + 0 + 70 must equal 50 + 60.
        EXPECT_EQ(gun->GetAmmoCount() + gun->ammoCount, c.clip + c.reserve + c.added);
        Run(gun->DeinitializeScrollAbility(hero, false));
    }
}

// The rounds move in one go at the end of the 2 s: the clip still holds 10 after 1.9 s and holds
// 50 after 2.1 s.
TEST_F(Holster, AWholeClipReloadTakesItsDurationAndAFullClipNeedsNone) {
    AbilityPtr gun = Loaded(10, 100, 50);
    gun->reloadDuration = 2.0f;
    Run(gun->ReloadAmmo(hero));
    EXPECT_TRUE(gun->IsReloading());
    EXPECT_FALSE(controller->AbilityActivationPermitted()) << "held off while the reload starts";
    world.StepSeconds(1.9f);
    EXPECT_EQ(gun->GetAmmoCount(), 10);
    world.StepSeconds(0.2f);
    EXPECT_EQ(gun->GetAmmoCount(), 50);
    EXPECT_FALSE(gun->IsReloading());

    Run(gun->ReloadAmmo(hero));
    EXPECT_FALSE(gun->IsReloading()) << "the clip is full";
}

// Each round takes the full 2 s: the clip goes from 1 to 2 by 2.2 s and to 3 by 4.3 s, leaving 8
// of 10 in reserve. The shot uses one round, and ReloadNeeded raises reloadInterrupted on the way,
// so 2 and 8 still stand 4 s later.
TEST_F(Holster, FillModeMovesOneRoundAtATimeUntilAShotStopsIt) {
    AbilityPtr gun = Loaded(1, 10, 5, true);
    gun->reloadDuration = 2.0f;
    // Short enough to have passed before the shot, because that Activate call does not skip the
    // permission check.
    gun->reloadRestrictAbilityActivationDuration = 0.1f;
    Run(gun->ReloadAmmo(hero));
    world.StepSeconds(2.2f);
    EXPECT_EQ(gun->GetAmmoCount(), 2);
    world.StepSeconds(2.1f);
    EXPECT_EQ(gun->GetAmmoCount(), 3);
    EXPECT_EQ(gun->ammoCount, 8);
    ASSERT_TRUE(gun->Activate(hero, true, false, false, false)) << "a loaded round fires mid-reload";
    world.StepSeconds(4.0f);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->GetAmmoCount(), 2) << "one fired, none moved after the shot";
    EXPECT_EQ(gun->ammoCount, 8);
}

// The reserve still holds 10, so AmmoAvailable passes and it is ReloadNeeded that refuses the
// shot. Taking 3 more from the empty clip clamps at 0.
TEST_F(Holster, TheLastRoundAsksForAReload) {
    AbilityPtr gun = Loaded(1, 10, 5);
    gun->AdjustAmmo(-1, hero, false);
    EXPECT_EQ(gun->GetAmmoCount(), 0);
    EXPECT_FALSE(gun->Activate(hero, true, false, false, false)) << "needs reloading";
    gun->AdjustAmmo(-3, hero, false);
    EXPECT_EQ(gun->GetAmmoCount(), 0) << "never below empty";
}

// With useReload off the clip count is dropped and the reserve stands alone. An icon without a
// texture stays enabled but is made fully transparent, so enabled alone does not tell whether it
// can be seen.
TEST_F(Holster, TheAmmoTextShowsClipAndReserveAndTheIconHidesOnUnequip) {
    auto* text = world.Find("AmmoText")->GetComponent<engine::Text>();
    auto* icon = world.Find("Icon")->GetComponent<engine::RawImage>();
    AbilityPtr gun = Loaded(7, 20, 10);
    gun->DisplayAmmoOnGUI(text, true);
    EXPECT_TRUE(text->enabled);
    EXPECT_EQ(text->text, "7 | 20");
    EXPECT_TRUE(icon->enabled);
    EXPECT_EQ(icon->color.a, 0.0f) << "no icon texture";
    gun->useReload = false;
    gun->DisplayAmmoOnGUI(text, true);
    EXPECT_EQ(text->text, "20");
    Run(gun->DeinitializeScrollAbility(hero, false));
    EXPECT_FALSE(text->enabled);
    EXPECT_FALSE(icon->enabled);
}

TEST_F(Holster, ScrollAbilitiesEquipAndUnequipInOrderWithTheirGraphic) {
    AbilityPtr pistol = Gun(10, 5);
    pistol->useScrollAbilityAesthetics = true;
    pistol->scrollAbilityGraphic.Set(world.Find("Pistol"));
    pistol->scrollAbilityAestheticDurationType = QOR_Ability::DurationType::Persistant;
    pistol->scrollAbilityStartPosition = StartingPosition::OnObject;
    pistol->scrollAbilityPositionOnObject.Set(world.Find("Hero/Hand"));
    pistol->scrollAbilityPersistantAestheticInactivePosition = StartingPosition::OnObject;
    pistol->scrollAbilityPersistantAestheticInactivePositionOnObject.Set(world.Find("Hero/Back"));
    pistol->scrollAbilityAnimatorParameter = pistol->scrollAbilityDeactivateAnimatorParameter = "Draw";
    pistol->scrollAbilityAnimatorParameterType = pistol->scrollAbilityDeactivateAnimatorParameterType =
        AnimatorParameterType::Bool;
    // One Bool parameter serves both animations with mirrored values: drawing has True as its on
    // value and False as its off value, putting away has them the other way round.
    pistol->scrollAbilityAnimatorOnValue = pistol->scrollAbilityDeactivateAnimatorOffValue = "True";
    pistol->scrollAbilityAnimatorOffValue = pistol->scrollAbilityDeactivateAnimatorOnValue = "False";
    pistol->scrollAbilityAnimatorDuration = pistol->scrollAbilityDeactivateAnimatorDuration = 1.0f;
    AbilityPtr rifle = Gun(30, 10, "Rifle");

    Run(pistol->InitialiseScrollAbility(hero, true));
    world.StepFrames(2);
    engine::GameObject* graphic = pistol->scrollAbilityAesthetic();
    ASSERT_NE(graphic, nullptr);
    EXPECT_TRUE(graphic->activeInHierarchy());
    EXPECT_EQ(graphic->transform()->parent(), world.Find("Hero/Hand")->transform());
    EXPECT_TRUE(pistol->ActiveGraphics().empty()) << "a persistent graphic is no stage graphic";
    EXPECT_TRUE(events.empty()) << "the draw animation is still playing";
    world.StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Pistol set"}));

    Run(pistol->DeinitializeScrollAbility(hero, true));
    Run(rifle->InitialiseScrollAbility(hero, false));
    world.StepSeconds(1.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"Pistol set", "Rifle set", "Pistol unset"}))
        << "the pistol's put-away animation ends after the rifle is drawn without one";
    EXPECT_EQ(graphic->transform()->parent(), world.Find("Hero/Back")->transform()) << "moved to its resting place";
    EXPECT_TRUE(graphic->activeInHierarchy());
}

// The 30 s duration outlasts the test, so the graphics can go away only through the unequip and
// not by running out.
TEST_F(Holster, UnequippingReturnsEveryStageGraphic) {
    AbilityPtr gun = Gun(10, 5);
    gun->useInitiatingAesthetics = true;
    gun->initiatingGraphic.Set(world.Find("Flash"));
    gun->initiatingAestheticDuration = 30.0f;
    std::vector<engine::GameObject*> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(gun->ActivateGraphic(hero, QOR_Ability::AbilityGraphicType::Initiating, false, 0));
    world.StepFrames(1);
    ASSERT_EQ(gun->ActiveGraphics().size(), 3u);
    Run(gun->DeinitializeScrollAbility(hero, false));
    EXPECT_TRUE(gun->ActiveGraphics().empty());
    for (engine::GameObject* obj : shown) EXPECT_FALSE(obj->activeInHierarchy());
}

// An adjustment of 50 halves the recast from 4 s to 2 s. After 1 s there is 1 s or 50 percent
// left, at 1.8 s the ability is still blocked, and at 2.1 s it activates again. The tolerances
// agree, as 0.05 s is 2.5 percent of 2 s.
TEST_F(Holster, TheCooldownBlocksTheAbilityForItsAdjustedRecast) {
    controller->globalAbilityCoolDownAdjustment = 50.0f;
    auto zap = std::make_shared<QOR_Ability>();
    zap->name = "Zap";
    zap->abilityType = AbilityType::RayCast;
    zap->abilityRecast = 4.0f;
    controller->Abilities.push_back(zap);
    ASSERT_TRUE(zap->Activate(hero, true, false, false, false));
    world.StepSeconds(1.0f);
    EXPECT_NEAR(zap->GetRemainingCooldown(hero, false), 1.0f, 0.05f);
    EXPECT_NEAR(zap->GetRemainingCooldown(hero, true), 50.0f, 2.5f);
    EXPECT_FALSE(zap->Activate(hero, true, false, false, false));
    world.StepSeconds(0.8f);
    EXPECT_FALSE(zap->Activate(hero, true, false, false, false));
    world.StepSeconds(0.3f);
    EXPECT_EQ(zap->GetRemainingCooldown(hero, false), 0.0f);
    EXPECT_TRUE(zap->Activate(hero, true, false, false, false));
    world.StepFrames(3);
    zap->abilityRecast = 0.0f;
    EXPECT_EQ(zap->GetRemainingCooldown(hero, true), 0.0f) << "no share of a recast of 0";
    // Relies on enableDiagnosticLogging and logReadyToCastAgain being on in the scene JSON.
    // Matching the end of the line allows for text in front of the name.
    EXPECT_NE(controller->diagnosticLog.end(),
              std::find_if(controller->diagnosticLog.begin(), controller->diagnosticLog.end(),
                           [](const std::string& line) { return line.ends_with("Zap is ready to cast again"); }));
}

}  // namespace
}  // namespace QORToolkit
