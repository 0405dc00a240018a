/*
 * Checks the targeting rules and the stat and tag lists through QOR_StateManager, in a small scene
 * loaded from JSON. The fixture loads the scene anew for each test and looks its objects up by
 * name. The tests then act on the hero and read back its first limitation, either directly or
 * through Tracked. Timed behaviour is driven by stepping the world, not by waiting.
 */
#include "combat/core/qor_targeter_limitation.h"

#include <gtest/gtest.h>

#include "combat/core/qor_state_manager.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// Strength is listed twice, so a test can tell that the first match is used. The Civilian rule has
// a limit of 0 and would refuse everyone if its disabled state were ignored.
constexpr const char* kScene = R"({"name": "Arena", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager",
    "EntityStatList": [{"statName": "Strength", "statValue": 10}, {"statName": "Strength", "statValue": 99}],
    "TargeterLimitations": [{"targeterTags": ["Enemy"], "maxNumberOfTargeters": 2,
                             "enableCurrentTargeterResets": true, "resetCurrentTargetersInterval": 40},
                            {"enableTargeterLimit": false, "targeterTags": ["Civilian"], "maxNumberOfTargeters": 0}]}]},
  {"name": "E1", "components": [{"type": "QOR_StateManager", "QORTag": ["Enemy"]}]},
  {"name": "E2", "components": [{"type": "QOR_StateManager", "QORTag": ["Enemy"]}]},
  {"name": "E3", "components": [{"type": "QOR_StateManager", "QORTag": ["Enemy"]}]},
  {"name": "Civ", "components": [{"type": "QOR_StateManager", "QORTag": ["Civilian"]}]}
]})";

class TargeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion, since the lookups below dereference what the scene must contain.
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        hero = world.Find("Hero")->GetComponent<QOR_StateManager>();
        e1 = world.Find("E1");
        e2 = world.Find("E2");
        e3 = world.Find("E3");
        civ = world.Find("Civ");
    }
    std::vector<engine::GameObject*> Tracked() const {
        std::vector<engine::GameObject*> tracked;
        // Reads the Enemy rule, the first of the hero's two, and keeps the list's oldest-first
        // order.
        for (const auto& targeter : hero->TargeterLimitations.front().currentTargeters)
            tracked.push_back(targeter.get());
        return tracked;
    }

    engine::testing::World world;
    QOR_StateManager* hero = nullptr;
    engine::GameObject *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *civ = nullptr;
};

TEST_F(TargeterTest, LimitOfTwoAndPriorityDisplacesTheOldest) {
    hero->AddObjectToTargeterTracker(e1);
    hero->AddObjectToTargeterTracker(e2);
    // Adding e1 again does not move it to the end; it stays the oldest, which is why e3 displaces
    // it further down.
    hero->AddObjectToTargeterTracker(e1);
    EXPECT_EQ(Tracked(), (std::vector{e1, e2})) << "a tracked targeter is not added twice";
    EXPECT_FALSE(hero->CanBeTargetedByObject(e3));
    EXPECT_TRUE(hero->CanBeTargetedByObject(e1));
    EXPECT_TRUE(hero->CanBeTargetedByObject(e2));
    EXPECT_TRUE(hero->CanBeTargetedByObject(civ)) << "no enabled rule applies to it";

    hero->AddObjectAsPriorityTargeter(e3);
    EXPECT_TRUE(hero->CanBeTargetedByObject(e3));
    hero->AddObjectToTargeterTracker(e3);
    EXPECT_EQ(Tracked(), (std::vector{e2, e3})) << "the oldest other targeter is dropped";
    // Taking a place by priority uses up the mark.
    EXPECT_TRUE(hero->TargeterLimitations.front().priorityTargeters.empty());

    hero->RemoveObjectFromTargeterTracker(e2);
    EXPECT_EQ(Tracked(), (std::vector{e3}));
    // With e2 gone one of the two places is free, so e1, dropped earlier, may target again.
    EXPECT_TRUE(hero->CanBeTargetedByObject(e1));
}

TEST_F(TargeterTest, ResetsFollowTheTenSecondTickAndTheInterval) {
    hero->AddObjectToTargeterTracker(e1);
    // The tick at 31 s finds 31 s elapsed, short of 40, and the next one falls at 41 s, after this
    // step ends.
    world.StepSeconds(40.5f);
    EXPECT_EQ(Tracked().size(), 1u) << "the ticks at 1, 11, 21 and 31 s come before the interval";
    world.StepSeconds(1.0f);
    EXPECT_TRUE(Tracked().empty()) << "emptied at the tick at 41 s";
    const float resetAt = hero->TargeterLimitations.front().lastResetTime;
    // The reset is stamped with the time of the frame that ran the tick, hence the tolerance.
    EXPECT_NEAR(resetAt, 41.0f, 0.05f);
    hero->AddObjectToTargeterTracker(e2);
    // This runs to about 71.5 s; the ticks at 51, 61 and 71 s are at most 30 s after the reset.
    world.StepSeconds(30.0f);
    EXPECT_EQ(Tracked().size(), 1u) << "at most once per 40 s";
    world.StepSeconds(20.0f);
    EXPECT_TRUE(Tracked().empty()) << "the tick at 81 s";
}

TEST_F(TargeterTest, WithNoRuleEnabledAnyoneCanTarget) {
    // The Civilian rule is already off in the scene, so this leaves no rule enabled.
    hero->TargeterLimitations.front().enableTargeterLimit = false;
    hero->AddObjectToTargeterTracker(e1);
    hero->AddObjectToTargeterTracker(e2);
    EXPECT_TRUE(Tracked().empty()) << "a disabled rule tracks nobody";
    EXPECT_TRUE(hero->CanBeTargetedByObject(e3));
    EXPECT_TRUE(hero->CanBeTargetedByObject(civ));
}

TEST_F(TargeterTest, StatsReadBasePlusModifierOfTheFirstMatch) {
    // The base stays 10 and the modifier becomes 5, which reads as 15; the adjustment by -3 below
    // brings it to 12.
    hero->SetStatValue("Strength", 5, QORIntegrationType::QOR, CKStatType::Stat);
    EXPECT_EQ(hero->GetStatValue("Strength", QORIntegrationType::QOR, CKStatType::Stat), 15.0f);
    hero->AdjustStatValue("Strength", -3, QORIntegrationType::QOR, CKStatType::Stat);
    EXPECT_EQ(hero->GetStatValue("Strength", QORIntegrationType::ExternalAI, CKStatType::Stat), 12.0f)
        << "an outside AI reads the own list";
    EXPECT_EQ(hero->EntityStatList[1].GetValue(), 99.0f) << "only the first stat of the name changes";
    // Names are matched by case, and a stat that is not found reads as 0.
    EXPECT_EQ(hero->GetStatValue("strength", QORIntegrationType::QOR, CKStatType::Stat), 0.0f);
    // Reading for an outside AI falls back to the own list, but writing for it leaves that list
    // alone, so 12 remains.
    hero->SetStatValue("Strength", 50, QORIntegrationType::ExternalAI, CKStatType::Stat);
    EXPECT_EQ(hero->GetStatValue("Strength", QORIntegrationType::QOR, CKStatType::Stat), 12.0f);

    hero->AddQORTag("Boss");
    hero->AddQORTag("Boss");
    hero->RemoveQORTag("Boss");
    EXPECT_EQ(hero->GetQORTags(), (std::vector<std::string>{"Boss"})) << "duplicates are kept; one is removed";
}

}  // namespace
}  // namespace QORToolkit
