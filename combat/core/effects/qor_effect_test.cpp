/*
 * Exercises effects from authored JSON through activation, repetition and reversal inside a small
 * simulated world. Each test builds an Effect from JSON, usually starts its Activate routine on
 * the shared routine host, steps the game clock and then reads the outcome from the villain's
 * state manager, components or log text. A routine runs up to its first wait as soon as it is
 * started, so many checks need no frame step, while delays, repeats and graphics do. The fixture's
 * world, entities and end time are shared by the helpers, so cases looping within one test must
 * reset whatever an earlier case changed.
 */
#include "combat/core/effects/qor_effect.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_effect_kinds.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_object_to_destination.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/physics/terrain.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"

namespace QORToolkit {
namespace {

// The two Strength values differ, 20 for the hero and 30 for the villain, so a result shows which
// entity a stat was read from. The villain's place at z 5 is the base of the range, push and
// graphic checks. Log is found by its refName and receives the villain's effect log; Spark is a
// bare object that serves both as projectile and as graphic.
constexpr const char* kScene = R"({"name": "Effects", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager",
      "EntityStatList": [{"statName": "Strength", "statValue": 20}]}]},
  {"name": "Villain", "transform": {"position": [0, 0, 5]}, "components": [{"type": "QOR_StateManager",
      "QORTag": ["Enemy"], "EntityStatList": [{"statName": "Strength", "statValue": 30}],
      "effectLogGUIText": {"refName": "Log"}, "effectLogMaxLines": 20}]},
  {"name": "Log", "components": [{"type": "Text"}]},
  {"name": "Spark"}
]})";

// An effect as authored in data, with reactions that need a controller switched off.
EffectPtr EffectFrom(const std::string& Json) {
    auto effect = std::make_shared<Effect>();
    // Set before the JSON is applied, so a test can still switch the reaction on by naming the
    // field. Fields the JSON leaves out keep their values from here or from the Effect defaults.
    effect->hitStopsMovement = false;
    engine::Json::FromJsonOverwrite(engine::json::parse(Json), *effect);
    return effect;
}

// Loads a fresh scene for each test. In the usual call the villain is the target and the hero the
// originator.
class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test goes on
        // with entities that were never found.
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        villain = QOR_Utilities::GetStaticQOREntity(world.Find("Villain"));
        villainSM = world.Find("Villain")->GetComponent<QOR_StateManager>();
    }

    // Runs the activation on the routine host and notes when it ends.
    void Activate(const EffectPtr& effect, AbilityType Type = AbilityType::Projectile) {
        // Must be reset before the routine starts, since a loop over cases uses the same field
        // again. A negative value means still running, as the clock does not go below zero.
        ended = -1.0f;
        QOR_Utilities::mbSurrogate().StartCoroutine(Run(effect, Type));
    }
    // Takes the effect by value so that the routine's own frame shares ownership of it. Callers
    // often pass a temporary that dies when the starting call returns, and a reference would then
    // dangle at the first resume.
    engine::Routine Run(EffectPtr effect, AbilityType Type) {
        co_await effect->Activate("Fireball", villain, hero, Type, engine::Vector3(0.0f), nullptr);
        ended = engine::Time::time;
    }

    // Declared first so that it is destroyed last, after the entity pointers below have been
    // released.
    engine::testing::World world;
    EntityPtr hero;
    EntityPtr villain;
    // Not owned: it points at a component of the world's Villain object and must not be used once
    // that object is destroyed.
    QOR_StateManager* villainSM = nullptr;
    float ended = -1.0f;

    std::string LogText() { return world.Find("Log")->GetComponent<engine::Text>()->text; }
};

// Potency is the authored value, combined with a percentage of a stat, then reduced by the
// target's mitigation for the ability type. Names containing Adjust give whole numbers here;
// BulletTime and Push do not have to.
TEST_F(EffectTest, PotencyFollowsStatsMitigationAndWholeNumbersForAdjustKinds) {
    struct Case {
        const char* name;
        float potency;
        const char* modifications;
        AbilityType type;
        float melee, projectile, expected;
    };
    // No operator is given, so the default one adds: all of the villain's Strength of 30 on top of
    // -20 would make 10. The expected 0 shows that a stat may cancel damage but not turn it into
    // healing.
    const char* addStrength = R"([{"statSource": "Entity", "percentageValue": 100, "statName": "Strength"}])";
    const char* none = "[]";
    // With 30 percent melee mitigation, -25.7 ends at -17: seven tenths of it is -17.99 and the
    // fraction is dropped towards zero, not rounded. RayCast ignores the melee percentage, so -10
    // stays. For Push, a tenth of each Strength is 3 and 2: multiplying by the originator's gives
    // 2 * 2 = 4, adding both gives 2 + 3 + 2 = 7, and dividing by the entity's gives 6 / 3 = 2. A
    // stat that is not found leaves 6 as it was. The lower-case adjustHealth is no known kind and
    // gets neither mitigation nor whole numbers.
    const Case cases[] = {
        {"AdjustHealth", -25.7f, none, AbilityType::Melee, 30, 0, -17},
        {"AdjustHealth", -20, addStrength, AbilityType::Projectile, 0, 0, 0},
        {"TempAbilityActivationIntervalAdjustment", 0.5f, none, AbilityType::Projectile, 0, 0, 0},
        {"BulletTime", 0.3f, none, AbilityType::Projectile, 0, 0, 0.3f},
        {"AdjustHealth", -10, none, AbilityType::Melee, 0, 50, -5},
        {"AdjustHealth", -10, none, AbilityType::RayCast, 80, 0, -10},
        {"  AdjustHealth ", -10, none, AbilityType::Projectile, 0, 50, -5},
        {"adjustHealth", -10.5f, none, AbilityType::Projectile, 0, 50, -10.5f},
        {"AdjustMana", 7.9f, none, AbilityType::Projectile, 0, 0, 7},
        {"Push", 2, R"([{"statSource": "Originator", "arithmeticOperator": "Multiply", "percentageValue": 10,
            "statName": "Strength"}])",
         AbilityType::Projectile, 0, 0, 4},
        {"Push", 2, R"([{"statSource": "BothSimultaneously", "percentageValue": 10, "statName": "Strength"}])",
         AbilityType::Projectile, 0, 0, 7},
        {"Push", 6, R"([{"statSource": "Entity", "arithmeticOperator": "Divide", "percentageValue": 10,
            "statName": "Strength"}])",
         AbilityType::Projectile, 0, 0, 2},
        {"Push", 6, R"([{"statSource": "Entity", "arithmeticOperator": "Minus", "percentageValue": 10,
            "statName": "Missing"}])",
         AbilityType::Projectile, 0, 0, 6},
    };
    for (const Case& c : cases) {
        // Both percentages are written for every case because all cases share one state manager.
        villainSM->mitigateMeleeDamagePercentage = c.melee;
        villainSM->mitigateProjectileAndRaycastDamagePercentage = c.projectile;
        // Doubled braces are the formatter's escape for the literal braces of the JSON.
        const EffectPtr effect =
            EffectFrom(fmt::format(R"({{"effectName": "{}", "potency": {}, "modifyPotencyUsingStats":
            true, "potencyStatModifications": {}}})",
                                   c.name, c.potency, c.modifications));
        // CalculatePotencyValue takes no ability type, so the effect must carry it before the
        // call.
        effect->effectAbilityType = c.type;
        EXPECT_NEAR(effect->CalculatePotencyValue(villain, hero), c.expected, 1e-4f) << c.name << " " << c.potency;
    }
}

TEST_F(EffectTest, KindsAreChosenByTrimmedExactNameFromOneTable) {
    // enumEffects has 95 enumerators, counting New, so the table holds one name fewer. Both counts
    // have to be updated here when a kind or a reversal is added.
    EXPECT_EQ(QOR_EffectKinds::KindCount(), 94);
    EXPECT_EQ(QOR_EffectKinds::ReversalCount(), 47);
    struct Case {
        const char* name;
        float health;
    };
    // Padding is trimmed, so the first name takes 40 from 500 and leaves 460. A wrong letter case,
    // an unlisted name or an empty one leaves health at 500.
    const Case cases[] = {{"  AdjustHealth  ", 460}, {"adjusthealth", 500}, {"AddNextEffectHere", 500}, {"", 500}};
    for (const Case& c : cases) {
        villainSM->healthQOR = 500;
        Activate(EffectFrom(fmt::format(R"({{"effectName": "{}", "potency": -40, "effectLogText": "hit"}})", c.name)));
        EXPECT_EQ(villainSM->currentHealth(), c.health) << "'" << c.name << "'";
    }
    // Text is collected over all four cases, because only health is reset between them. The
    // scene's limit of 20 log lines keeps the earlier ones from being pushed out.
    EXPECT_EQ(LogText(), "hit\nhit\nhit\nhit\n") << "an unknown kind still writes its log line";
}

// Deactivate is called on the same effect object that was activated, because that object remembers
// the potency it applied. The steps share one villain, so each starts from the state the previous
// one left.
TEST_F(EffectTest, ReversalUndoesWithMinusTheAppliedPotencyAndNegatedSwitches) {
    const EffectPtr maxHealth = EffectFrom(R"({"effectName": "AdjustMaxHealth", "potency": 50,
        "miscellaneousProperty": "true"})");
    Activate(maxHealth);
    EXPECT_EQ(villainSM->maxHealth, 550);
    EXPECT_EQ(villainSM->healthQOR, 550) << "restores health with the new maximum";
    maxHealth->Deactivate("Fireball", villain, hero);
    EXPECT_EQ(villainSM->maxHealth, 500);

    // Activation adds the hover component with the potency as its distance, and the reversal
    // removes the component again rather than only setting the distance back.
    const EffectPtr hover =
        EffectFrom(R"({"effectName": "ToggleHover", "potency": 2, "miscellaneousProperty": "True"})");
    Activate(hover);
    ASSERT_NE(world.Find("Villain")->GetComponent<QOR_Hover>(), nullptr);
    EXPECT_EQ(world.Find("Villain")->GetComponent<QOR_Hover>()->hoverDistance, 2.0f);
    hover->Deactivate("Fireball", villain, hero);
    EXPECT_EQ(world.Find("Villain")->GetComponent<QOR_Hover>(), nullptr);

    const EffectPtr protection = EffectFrom(R"({"effectName": "ToggleEffectProtection",
        "miscellaneousProperty": "TRUE"})");
    Activate(protection);
    EXPECT_TRUE(villainSM->effectProtection);
    protection->Deactivate("Fireball", villain, hero);
    EXPECT_FALSE(villainSM->effectProtection);

    // AdjustHealth has no reversal. The expected 470 also depends on the first step: lowering the
    // maximum back to 500 must have brought health down from 550 with it, or 520 would remain.
    const EffectPtr damage = EffectFrom(R"({"effectName": "AdjustHealth", "potency": -30})");
    Activate(damage);
    damage->Deactivate("Fireball", villain, hero);
    EXPECT_EQ(villainSM->healthQOR, 470) << "health lost stays lost";

    const EffectPtr regen = EffectFrom(R"({"effectName": "AdjustHealthRegen", "potency": 2,
        "modifyPotencyUsingStats": true, "potencyStatModifications": [{"percentageValue": 10, "statName": "Strength"}]})");
    Activate(regen);
    EXPECT_EQ(villainSM->healthRegenPerSecond, 5.0f) << "2 plus a tenth of the villain's strength of 30";
    // Raising Strength between the two calls tells the two ways of undoing apart: computing again
    // would take off 2 + 9 = 11, while the remembered 5 brings the regeneration back to exactly 0.
    villainSM->EntityStatList[0].statValue = 90.0f;
    regen->Deactivate("Fireball", villain, hero);
    EXPECT_EQ(villainSM->healthRegenPerSecond, 0.0f) << "undone by the potency applied, not one computed anew";

    const EffectPtr kept = EffectFrom(R"({"effectName": "AddQORTag", "miscellaneousProperty": "Marked",
        "enableRemoveEffect": false})");
    Activate(kept);
    kept->Deactivate("Fireball", villain, hero);
    EXPECT_EQ(villainSM->QORTag.back(), "Marked") << "removal switched off: nothing is undone";
}

TEST_F(EffectTest, AnArgumentThatDoesNotParseIsLoggedAndTheDefaultIsUsed) {
    // Starts as true so that the default of false is seen to be written; otherwise an effect that
    // did nothing would pass as well.
    villainSM->effectProtection = true;
    const EffectPtr effect = EffectFrom(R"({"effectName": "ToggleEffectProtection", "miscellaneousProperty": "yes"})");
    Activate(effect);
    EXPECT_FALSE(villainSM->effectProtection);
    EXPECT_TRUE(world.log().Contains("ToggleEffectProtection: \"yes\" is not True or False; false is used"));
    // A single pass ends about a tenth of a second after it acts, so 0.2 seconds is enough for the
    // routine to finish.
    world.StepSeconds(0.2f);
    EXPECT_GE(ended, 0.0f) << "the pass went on to its end";

    // An empty optional never equals a plain value, so these comparisons also fail when the text
    // is rejected. Surrounding spaces are accepted.
    EXPECT_EQ(QOR_EffectKinds::ParseFloat(" 2.5 "), 2.5f);
    EXPECT_EQ(QOR_EffectKinds::ParseFloat("2,5"), std::nullopt) << "invariant form only";
    EXPECT_EQ(QOR_EffectKinds::ParseInt("12"), 12);
    EXPECT_EQ(QOR_EffectKinds::ParseInt("1.5"), std::nullopt);
    EXPECT_EQ(QOR_EffectKinds::ParseBool("fAlSe"), false);
    EXPECT_EQ(QOR_EffectKinds::ParseBool(""), std::nullopt);
}

TEST_F(EffectTest, RepeatPassesRunOnTheGameClock) {
    struct Case {
        bool repeat;
        int duration, interval;
        std::vector<float> passes;
        float end;
    };
    // Ten seconds at an interval of 2 gives six passes, from 0 to 10, and ends one interval and a
    // tenth later, at 12.1. Durations of 3 and 2 at that interval give one pass and end at 0.1. A
    // duration of 1, shorter than the interval, also gives one pass but still waits the interval
    // out, ending at 2.1. An interval of 0 acts like no repeat at all.
    const Case cases[] = {
        {true, 10, 2, {0, 2, 4, 6, 8, 10}, 12.1f},
        {true, 3, 2, {0}, 0.1f},
        {true, 2, 2, {0}, 0.1f},
        {true, 1, 2, {0}, 2.1f},
        {false, 10, 2, {0}, 0.1f},
        {true, 10, 0, {0}, 0.1f},
    };
    for (const Case& c : cases) {
        villainSM->healthQOR = 500;
        const float start = engine::Time::time;
        // The formatter writes a bool as true or false, which is valid JSON without quotes.
        Activate(EffectFrom(fmt::format(R"({{"effectName": "AdjustHealth", "potency": -1, "repeatEffect": {},
            "repeatDuration": {}, "repeatInterval": {}}})",
                                        c.repeat, c.duration, c.interval)));
        std::vector<float> seen;
        float health = 500.0f;
        // The frame limit, 14 seconds at 60 frames a second, lies beyond the longest case and
        // stops the loop if a routine never ends.
        for (int frame = 0; frame < 60 * 14 && ended < 0.0f; ++frame) {
            // Looks before stepping, so the pass made while the routine was being started is
            // recorded at time 0. Each pass takes 1 health, and any change counts as one pass.
            if (villainSM->healthQOR != health) seen.push_back(engine::Time::time - start);
            health = villainSM->healthQOR;
            world.StepFrames(1);
        }
        const std::string label = fmt::format("({}, {}) repeat {}", c.duration, c.interval, c.repeat);
        // Has to be fatal: the next loop indexes the expected passes by the number seen and would
        // run past their end if more were seen.
        ASSERT_EQ(seen.size(), c.passes.size()) << label;
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.passes[i], 0.02f) << label;
        EXPECT_NEAR(ended - start, c.end, 0.02f) << label;
    }
}

TEST_F(EffectTest, AestheticsShowOnTheFirstPassOnlyWithoutRepeatAesthetics) {
    Activate(EffectFrom(R"({"effectName": "AdjustHealth", "potency": -1, "repeatEffect": true, "repeatDuration": 4,
        "repeatInterval": 2, "repeatAesthetics": false, "effectLogText": "#Target# burns"})"));
    // Covers the passes at 0, 2 and 4 seconds, which take health from 500 to 497.
    world.StepSeconds(4.1f);
    EXPECT_EQ(villainSM->healthQOR, 497) << "the kind acts on every pass";
    EXPECT_EQ(LogText(), "Villain burns\n") << "the log line is written on the first pass only";
}

TEST_F(EffectTest, DurationDelayAndDispel) {
    const EffectPtr effect = EffectFrom(R"({"effectName": "AdjustHealth", "effectDuration": 2, "delay": 1})");
    // Moves the clock off zero first, because an activation time of 0 stands for never activated.
    world.StepSeconds(1.0f);
    const float at = engine::Time::time;
    // Two seconds of duration and one of delay make 3, so the checks at 2.95 and 3.05 sit on
    // either side of the end.
    world.StepSeconds(2.95f);
    EXPECT_FALSE(effect->DurationReached(at));
    world.StepSeconds(0.1f);
    EXPECT_TRUE(effect->DurationReached(at)) << "over after its duration plus its delay";
    // The clock is already past 4 seconds, more than the 3 needed from time 0, so only the
    // never-activated rule can give false here.
    EXPECT_FALSE(effect->DurationReached(0.0f)) << "never activated";

    effect->effectDuration = -1.0f;
    EXPECT_FALSE(effect->DurationReached(at)) << "-1 never ends by time";
    // Without force, the request is ignored until the effect is dispellable. Once accepted, it
    // ends even an effect whose duration is -1.
    effect->Dispel(false);
    EXPECT_FALSE(effect->DurationReached(at)) << "not dispellable";
    effect->dispellable = true;
    effect->Dispel(false);
    EXPECT_TRUE(effect->DurationReached(at));
    const EffectPtr forced = EffectFrom(R"({"effectName": "AdjustHealth"})");
    // Force works although this effect was not made dispellable.
    forced->Dispel(true);
    EXPECT_TRUE(forced->effectDispelled);
}

TEST_F(EffectTest, GatesRollDiceAndTestTags) {
    struct Case {
        const char* json;
        bool expected;
    };
    // A minimum chance of 60 above a maximum of 50 is expected to fail on every roll, which keeps
    // the case independent of chance. A required-tag check with no tags listed fails as well. The
    // villain carries Enemy, and the object checks are given its game object.
    const Case cases[] = {
        {R"({})", true},
        {R"({"effectRandomChance": true, "effectRandomChanceProbabilityMin": 60, "effectRandomChanceProbabilityMax": 50})",
         false},
        {R"({"effectRequiredTagCheckEntity": true})", false},
        {R"({"effectRequiredTagCheckEntity": true, "effectRequiredTag": ["Enemy"]})", true},
        {R"({"effectIgnoreTagCheckEntity": true, "effectIgnoreTag": ["Enemy"]})", false},
        {R"({"effectIgnoreTagCheckObject": true, "effectIgnoreTag": ["Enemy"]})", false},
        {R"({"effectRequiredTagCheckObject": true, "effectRequiredTag": ["Ally"]})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectFrom(c.json)->CanActivate(hero, villain, world.Find("Villain")), c.expected) << c.json;
}

TEST_F(EffectTest, RangeIsMeasuredFromTheProjectile) {
    const EffectPtr effect = EffectFrom(R"({"enableEffectActivationRange": true, "effectActivationRange": 4,
        "useProjectileForActivationRange": false, "effectName": "AdjustHealth"})");
    engine::GameObject* spark = world.Find("Spark");
    // The villain stands at z 5, so the spark is 3 away here and within the range of 4; moved back
    // to z 0 it is 5 away and out of range. Only the spark moves, so the distance is taken from it
    // even with useProjectileForActivationRange false.
    spark->transform()->SetPosition({0, 0, 2});
    EXPECT_TRUE(effect->TargetInRange("Fireball", villain, spark));
    spark->transform()->SetPosition({0, 0, 0});
    EXPECT_FALSE(effect->TargetInRange("Fireball", villain, spark));
    EXPECT_TRUE(effect->TargetInRange("Fireball", villain, nullptr)) << "no projectile, no range";
}

TEST_F(EffectTest, PlaceholdersAndBothSimultaneouslyOnOneself) {
    const EffectPtr effect = EffectFrom(R"({"effectName": "AdjustHealth"})");
    // Set directly, since nothing is activated here. The text shows the size of the potency
    // without its sign, and a null originator gets a fixed phrase instead of a name.
    effect->appliedEffectPotency = -17.0f;
    EXPECT_EQ(effect->ReplacePlaceHolders("#Origin# hit #Target# for #Potency# with #Ability# (#Effect#)", "Fireball",
                                          villain, hero),
              "Hero hit Villain for 17 with Fireball (AdjustHealth)");
    effect->appliedEffectPotency = 12.5f;
    EXPECT_EQ(effect->ReplacePlaceHolders("#Origin#: #Potency#", "Fireball", villain, nullptr), "The originator: 12.5");

    const EffectPtr both = EffectFrom(R"({"effectName": "AdjustHealth", "potency": -10,
        "activateOn": "BothSimultaneously"})");
    // The villain is both target and originator. Acting once for each role would leave 480 instead
    // of 490.
    QOR_Utilities::mbSurrogate().StartCoroutine(
        both->Activate("Fireball", villain, villain, AbilityType::Projectile, engine::Vector3(0.0f), nullptr));
    EXPECT_EQ(villainSM->healthQOR, 490) << "acted on once";
}

TEST_F(EffectTest, GraphicsArePooledAndShownForTheirDuration) {
    const EffectPtr effect = EffectFrom(R"({"effectName": "AdjustHealth", "effectGraphic": {"refName": "Spark"},
        "effectGraphicDuration": 2.5, "effectOnHitPosition": false, "effectGraphicOffset": [0, 1, 0]})");
    // Fills the pool ahead of use; its six objects stay inactive until one is shown.
    EXPECT_NE(effect->CreateEffectObjects(false), nullptr);
    ASSERT_EQ(effect->effectPool.size(), 6u);
    for (const auto& graphic : effect->effectPool) EXPECT_FALSE(graphic->activeInHierarchy());
    QOR_Utilities::mbSurrogate().StartCoroutine(effect->ActivateGraphic(villain, engine::Vector3(0.0f)));
    world.StepFrames(2);
    int shown = 0;
    for (const auto& graphic : effect->effectPool) {
        if (!graphic->activeInHierarchy()) continue;
        ++shown;
        EXPECT_EQ(graphic->name, "Spark");
        // The graphic appears at the villain's position plus the offset, (0, 1, 5). The zero hit
        // point that was passed plays no part because effectOnHitPosition is false.
        EXPECT_NEAR(graphic->transform()->position().y, 1.0f, 1e-5f);
        EXPECT_NEAR(graphic->transform()->position().z, 5.0f, 1e-5f);
    }
    EXPECT_EQ(shown, 1);
    // With the two frames already run, this stops just short of the 2.5 seconds; the next 0.2 goes
    // past them, and the graphic is inactive again but still in the pool.
    world.StepSeconds(2.4f);
    EXPECT_EQ(std::count_if(effect->effectPool.begin(), effect->effectPool.end(),
                            [](const auto& g) { return g->activeInHierarchy(); }),
              1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(std::count_if(effect->effectPool.begin(), effect->effectPool.end(),
                            [](const auto& g) { return g->activeInHierarchy(); }),
              0);
}

TEST_F(EffectTest, NoGraphicIsShownOnTheActiveTerrain) {
    world.Find("Villain")->AddComponent<engine::Terrain>();
    const EffectPtr effect = EffectFrom(R"({"effectGraphic": {"refName": "Spark"}, "effectGraphicDuration": 2})");
    // This test never fills the pool itself, so an empty pool shows that nothing was displayed,
    // and a filled one that the pool was made on demand.
    QOR_Utilities::mbSurrogate().StartCoroutine(effect->ActivateGraphic(villain, engine::Vector3(0.0f)));
    world.StepFrames(2);
    EXPECT_TRUE(effect->effectPool.empty()) << "the terrain's object";
    world.Find("Villain")->GetComponent<engine::Terrain>()->enabled = false;
    QOR_Utilities::mbSurrogate().StartCoroutine(effect->ActivateGraphic(villain, engine::Vector3(0.0f)));
    world.StepFrames(2);
    EXPECT_FALSE(effect->effectPool.empty()) << "no active terrain, so shown";
}

TEST_F(EffectTest, AMeleePushGoesAwayFromTheOriginatorWhateverTheHitPoint) {
    struct Case {
        AbilityType type;
        engine::Vector3 offset;
    };
    // Melee pushes along the line from the hero at z 1 to the villain at z 5, giving (0, 0, 2) for
    // a potency of 2. A projectile pushes from the hit point (5, 0, 5) towards the villain, giving
    // (-2, 0, 0).
    const Case cases[] = {{AbilityType::Melee, {0, 0, 2}}, {AbilityType::Projectile, {-2, 0, 0}}};
    world.Find("Hero")->transform()->SetPosition({0, 0, 1});
    for (const Case& c : cases) {
        const EffectPtr push = EffectFrom(R"({"effectName": "Push", "potency": 2, "miscellaneousProperty": "0.5",
            "miscellaneousAltProperty": "0"})");
        QOR_Utilities::mbSurrogate().StartCoroutine(
            push->Activate("Kick", villain, hero, c.type, engine::Vector3(5, 0, 5), nullptr));
        const auto* mover = world.Find("Villain")->GetComponent<QOR_ObjectToDestination>();
        ASSERT_NE(mover, nullptr);
        EXPECT_LT(glm::length(mover->positionOffset - c.offset), 1e-4f) << static_cast<int>(c.type);
    }
}

TEST_F(EffectTest, AnOriginatorOrTargetWhoseObjectHasGoneCountsAsNone) {
    engine::Destroy(world.Find("Hero"));
    // The frame is stepped before the push so that the hero's object is gone by then, while the
    // hero pointer itself is still passed on. Even a melee push then falls back to the hit point.
    world.StepFrames(1);
    const EffectPtr push = EffectFrom(R"({"effectName": "Push", "potency": 2, "miscellaneousProperty": "0.5"})");
    QOR_Utilities::mbSurrogate().StartCoroutine(
        push->Activate("Kick", villain, hero, AbilityType::Melee, engine::Vector3(5, 0, 5), nullptr));
    const auto* mover = world.Find("Villain")->GetComponent<QOR_ObjectToDestination>();
    ASSERT_NE(mover, nullptr);
    EXPECT_LT(glm::length(mover->positionOffset - engine::Vector3(-2, 0, 0)), 1e-4f) << "pushed from the hit point";

    const EffectPtr shown = EffectFrom(R"({"effectGraphic": {"refName": "Spark"}, "effectGraphicDelay": 0.5})");
    QOR_Utilities::mbSurrogate().StartCoroutine(shown->ActivateGraphic(villain, engine::Vector3(0.0f)));
    // Destroyed while the graphic's half-second delay is still running, so the target has to be
    // checked again after the wait, not only at the start.
    engine::Destroy(world.Find("Villain"));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(shown->effectPool.empty()) << "no graphic for a target that has gone";
}

TEST_F(EffectTest, JsonCopyKeepsEveryFieldApartFromTheSharedAsset) {
    // Enum fields are given both as numbers and as names; the checks below pin each to its
    // enumerator, such as activateOn 2 to BothSimultaneously. Reordering those enumerators would
    // change what numeric data means.
    const EffectPtr effect = EffectFrom(R"({"effectName": "Push", "potency": 3.5, "activateOn": 2, "eventType": 1,
        "specificPrepareTimeArithmeticComparison": "LessThan", "effectAbilityType": 2, "effectIgnoreTag": ["A"],
        "effectTextColour": [0.5, 0.25, 1, 1],
        "potencyStatModifications": [{"arithmeticOperator": 3, "statSource": 1, "statName": "Strength"}]})");
    const Effect copy = engine::Json::Copy(*effect);
    // Comparing the serialised text covers all serialised fields without listing them here.
    EXPECT_EQ(engine::Json::ToJson(copy), engine::Json::ToJson(*effect));
    EXPECT_EQ(copy.activateOn, Effect::ActivateOn::BothSimultaneously);
    EXPECT_EQ(copy.eventType, Effect::EffectEventType::RaiseEvent);
    EXPECT_EQ(copy.specificPrepareTimeArithmeticComparison, Effect::ArithmeticComparisons::LessThan);
    EXPECT_EQ(copy.potencyStatModifications.at(0).arithmeticOperator, Effect::ArithmeticOperators::Multiply);
    // Authored data may leave fields out, so changing one of these defaults changes how such data
    // behaves. The regeneration step of the reversal test, for one, relies on statSource being
    // Entity.
    const Effect fresh;
    EXPECT_EQ(fresh.potency, 10.0f);
    EXPECT_EQ(fresh.effectDuration, 2.0f);
    EXPECT_EQ(fresh.maxNoDuplicateEffectActivations, 2);
    EXPECT_TRUE(fresh.hitStopsMovement && fresh.useProjectileForActivationRange && fresh.enableRemoveEffect);
    EXPECT_EQ(Effect::PotencyStatModifications{}.statSource, Effect::ActivateOn::Entity);
}

}  // namespace
}  // namespace QORToolkit
