/*
 * Checks the CombatArena scene in two ways. The CombatArena fixture loads it into a test world and
 * steps frames by hand, so a test can press keys, activate abilities and read health or ammunition
 * directly. The CombatArenaProgram tests run the whole program through RunGame with the arena's
 * input script and look only at the text trace. Their expectations are event lines searched in
 * order, so they depend on the wording CombatTrace gives its events and on the timing of the
 * script.
 */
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
#include "engine/trace.h"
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
        // A fatal failure here makes gtest skip the test body, so no test runs on the null
        // pointers a refused scene would leave.
        ASSERT_TRUE(loaded) << loaded.error();
        world.StepFrames(1);
        hero = QORToolkit::QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        thug = world.Find("Thug")->GetComponent<QOR_StateManager>();
    }

    // Takes the first ability of that name in the hero's list and gives null when none has it, so
    // a caller asserts the result before using it.
    AbilityPtr Ability(const std::string& Name) {
        for (const AbilityPtr& ability : controller->Abilities)
            if (ability->name == Name) return ability;
        return nullptr;
    }

    // Declared first, so it is destroyed last: the entity is released while the world still
    // exists. The two raw pointers below are borrowed from the loaded scene and own nothing.
    engine::testing::World world;
    QORToolkit::EntityPtr hero;
    QOR_Controller* controller = nullptr;
    QOR_StateManager* thug = nullptr;
};

TEST_F(CombatArena, TheZapKeyRaysTheNearestThugAtOnceAndWaitsOutItsRecast) {
    // One frame with the key down, then three with it up, give the cast time to land before health
    // is read; the release also makes the next call a new press.
    const auto zap = [&] {
        platform::TouchInput::PressKey(platform::KeyCode::Alpha3);
        world.StepFrames(1);
        platform::TouchInput::ReleaseKey(platform::KeyCode::Alpha3);
        world.StepFrames(3);
    };
    zap();
    EXPECT_EQ(thug->currentHealth(), 80.0f);
    EXPECT_EQ(world.Find("Brute")->GetComponent<QOR_StateManager>()->currentHealth(), 75.0f) << "behind the thug";
    // Follows the first zap without a pause, inside the recast time, and must cost nothing. After
    // one more second the third takes another 20, from 80 to 60.
    zap();
    EXPECT_EQ(thug->currentHealth(), 80.0f) << "still recasting";
    world.StepSeconds(1.0f);
    zap();
    EXPECT_EQ(thug->currentHealth(), 60.0f);
}

TEST_F(CombatArena, ThePistolEmptiesItsClipOfThreeAndReloadsFromItsReserve) {
    const AbilityPtr pistol = Ability("Pistol");
    ASSERT_NE(pistol, nullptr);
    // InitialiseScrollAbility and ReloadAmmo return routines, which the shared surrogate runs as
    // the world is stepped. The two counts are already right before any frame has passed.
    QORToolkit::QOR_Utilities::mbSurrogate().StartCoroutine(pistol->InitialiseScrollAbility(hero, false));
    EXPECT_EQ(pistol->GetAmmoCount(), 3);
    EXPECT_EQ(pistol->ammoCount, 6);
    world.StepSeconds(1.1f);  // the swap hold
    // Half a second after each shot lets it land; three hits of 10 bring the thug from 100 to 70.
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(pistol->Activate(hero, true, false, false, false)) << "shot " << shot;
        world.StepSeconds(0.5f);
    }
    EXPECT_EQ(pistol->GetAmmoCount(), 0);
    EXPECT_EQ(thug->currentHealth(), 70.0f);
    EXPECT_FALSE(pistol->Activate(hero, true, false, false, false)) << "needs reloading";
    // The reload moves three rounds, the clip going from 0 to 3 and the reserve from 6 to 3, and
    // needs the 1.6 s of world time to do so.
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

// Once the hero is gone each enemy reports its destination lost and takes up wandering again.
TEST_F(CombatArena, AnEnemyWhosePreyIsGoneLosesItsDestinationAndWandersAgain) {
    std::string trace;
    // Collects the bare event texts, without the time, frame and "event" that the program's trace
    // puts in front; the searches below therefore leave that word out.
    const auto token = engine::Trace::events().Subscribe([&](const std::string& Line) { trace += Line + "\n"; });
    world.StepSeconds(12.0f);
    const std::size_t hunting = trace.find("destination Raider Hero");
    ASSERT_NE(hunting, std::string::npos) << trace;
    world.Find("Hero")->SetActive(false);
    world.StepSeconds(4.0f);
    engine::Trace::events().Unsubscribe(token);
    const std::size_t lost = trace.find("destination Raider none", hunting);
    ASSERT_NE(lost, std::string::npos) << trace;
    EXPECT_NE(trace.find("nav Raider wander", lost), std::string::npos) << trace;
    // CombatTrace starts each character at destination "none" and writes changes only, so this
    // line shows that the slinger had a destination to lose.
    EXPECT_NE(trace.find("destination Slinger none"), std::string::npos) << trace;
}

// The arena's trace after `Seconds` of its script.
std::string ArenaTrace(float Seconds) {
    engine::testing::TempDir save;
    RunOptions options;
    options.assets = engine::testing::World::BundledAssets();
    options.saveDir = save.path();
    options.scene = "CombatArena";
    options.script = options.assets / "combat_script.json";
    options.seconds = Seconds;
    options.trace = true;
    std::ostringstream out;
    std::string error;
    // EXPECT rather than ASSERT, since gtest's fatal macros need a function returning void; after
    // a failed run the text gathered so far still goes back to the caller.
    EXPECT_EQ(RunGame(options, out, error), 0) << error;
    return out.str();
}

// The lines that name `Name` as a word.
std::string LinesOf(const std::string& Trace, const std::string& Name) {
    std::istringstream lines(Trace);
    std::string kept;
    // The added space lets the name stand at the end of a line: "event death Raider" is kept for
    // Raider, while a line that names only "Raider2" is not.
    for (std::string line; std::getline(lines, line);)
        if ((line + " ").find(" " + Name + " ") != std::string::npos) kept += line + "\n";
    return kept;
}

// Returns void so that ASSERT_NE can leave it at the first missing step. That ends only this
// helper; the calling test goes on with its next check.
void ExpectInOrder(const std::string& Trace, std::initializer_list<const char*> Steps) {
    std::size_t at = 0;
    for (const char* step : Steps) {
        at = Trace.find(step, at);
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << step << "\n" << Trace;
    }
}

TEST(CombatArenaProgram, TheScriptTargetsBlocksParriesSwitchesReloadsAndDrops) {
    const std::string trace = ArenaTrace(10.0f);
    std::size_t at = 0;
    // After the blocked jab the hero stands at 479 of 500, 21 down, while the parried jab is known
    // by its log line alone. At the end "weapon Hero none" precedes "dropped" because TraceArmed
    // reports the held weapon before it looks for drops.
    for (const char* step : {"log Hero Equipping Sword",
                             "event weapon Hero Sword",
                             "event target Hero Thug",
                             "event target Hero Brute",
                             "event target Hero Sparrer",
                             "event target Hero Thug",
                             "event cast Hero Punch",
                             "event death Thug",
                             "event target Hero none",
                             "event block Hero Sword",
                             "event cast Sparrer Jab",
                             "log Hero blocked Sparrer Melee ability",
                             "event health Hero 479/500",
                             "event unblock Hero Sword",
                             "event parry Hero Sword",
                             "event cast Sparrer Jab",
                             "log Hero parried Sparrer Melee ability",
                             "event parry over Hero Sword",
                             "event death Brute",
                             "event key Q",
                             "log Hero UnEquipping Sword",
                             "log Hero Equipping Pistol",
                             "event weapon Hero Pistol",
                             "event reload Hero Pistol",
                             "event reloaded Hero Pistol",
                             "event key Q",
                             "log Hero UnEquipping Pistol",
                             "log Hero Equipping Sword",
                             "event weapon Hero Sword",
                             "event key G",
                             "event weapon Hero none",
                             "event dropped Hero Sword"}) {
        at = trace.find(step, at);
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << step;
    }
}

// Both stay in their corner, out of the hero's reach, until the bell at 5 s makes the hero their
// prey; the hero's own fight (above) is unchanged by them. A minute gives each at-destination
// behaviour, drawn at random every few seconds, its chance.
TEST(CombatArenaProgram, TwoAIEnemiesWanderThenHuntTheHeroByTheirRules) {
    const std::string trace = ArenaTrace(60.0f);
    const std::string raider = LinesOf(trace, "Raider");
    const std::string slinger = LinesOf(trace, "Slinger");
    ExpectInOrder(raider, {"event weapon Raider Club", "event nav Raider wander", "event destination Raider Hero",
                           "event nav Raider chase", "event weapon Raider Axe", "event nav Raider hold"});
    // Each call searches from the start of the raider's lines again, so weapon changes, casts and
    // blocks are each in order among themselves, with no order demanded between the lists.
    ExpectInOrder(raider, {"event cast Raider Cleave", "event cast Raider Backhand"});
    ExpectInOrder(raider, {"event block Raider Axe", "event unblock Raider Axe"});
    ExpectInOrder(slinger, {"event nav Slinger wander", "event destination Slinger Hero", "event nav Slinger chase",
                            "event cast Slinger Dart", "event nav Slinger hold"});
    for (const std::string name : {"Raider", "Slinger"}) {
        const std::string lines = LinesOf(trace, name);
        for (const char* behaviour : {"circle", "step closer"})
            EXPECT_NE(lines.find("event nav " + name + " " + behaviour), std::string::npos) << behaviour;
        EXPECT_EQ(lines.find("event nav " + name + " fall"), std::string::npos) << "standing on the baked floor";
        EXPECT_EQ(lines.find("event death " + name), std::string::npos);
    }
    EXPECT_NE((raider + slinger).find(" back off"), std::string::npos);
    EXPECT_EQ(trace.find("event death Hero"), std::string::npos);
    EXPECT_EQ(trace.find("Error"), std::string::npos);
    // A missing cast gives npos, the largest value, so min picks the one that did happen. A
    // missing drop is npos too, which nothing exceeds, so the check fails then as well.
    const std::size_t firstBlow = std::min(trace.find("event cast Raider"), trace.find("event cast Slinger"));
    EXPECT_GT(firstBlow, trace.find("event dropped Hero Sword")) << "not before the hero's own fight is over";
}

// Past the other steps of the script: the HUD slots are clicked, and the follow rig locks on to
// each hard target and lets go when it is gone.
TEST(CombatArenaProgram, TheHudSlotsCastAndEquipAndTheRigLocksOnToTheHardTarget) {
    // The lock step after key T stops before the name, so the list does not settle which target
    // the rig takes then.
    ExpectInOrder(ArenaTrace(88.0f),
                  {"event target Hero Thug", "event lock CameraRig Thug", "event death Thug",
                   "event lock CameraRig none", "event tap HUD/PunchSlot/Press", "event cast Hero Punch",
                   "event tap HUD/BoltSlot/Press", "event cast Hero Bolt", "event tap HUD/PistolSlot/Press",
                   "event weapon Hero Pistol", "event key T", "event lock CameraRig ", "event tap HUD/ZapSlot/Press",
                   "event cast Hero Zap"});
}

// The sparrer's taunts fill the hero's Rage, which hands it the staff and whose combo casts once;
// spells scroll, and idle mode comes and goes by its key and by a cast.
TEST(CombatArenaProgram, HitsFillRageWhoseComboCastsThenSpellsScrollAndIdleModeComesAndGoes) {
    const std::string trace = ArenaTrace(37.0f);
    // The steps are searched from this key press on, so events from earlier in the script cannot
    // stand in for them.
    const std::size_t window = trace.find("event key J");
    ASSERT_NE(window, std::string::npos);
    // First and last match coincide when the cast occurs once. They would also agree if it never
    // occurred; the ordered list below shows that it did.
    EXPECT_EQ(trace.find("event cast Hero Flurry"), trace.rfind("event cast Hero Flurry")) << "one combo, one cast";
    ExpectInOrder(trace.substr(window),
                  {"event cast Sparrer Taunt", "event cast Sparrer Taunt", "event weapon Hero Staff",
                   "event group Hero Rage on",
                   "log Current Tracked Input History: U > I > O", "event cast Hero Flurry", "event scroll Hero Frost",
                   "event scroll Hero Spark", "event scroll Hero Gust", "event cast Hero Gust",
                   "event group Hero Rage off", "event idle Hero on", "event cast Hero Gust", "event idle Hero off",
                   "event idle Hero on", "event idle Hero off", "event scroll Hero Pistol"});
}

}  // namespace
}  // namespace app
