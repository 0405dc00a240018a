/*
 * Checks the ability as a stored record and as something the controller fires. The record tests
 * cover defaults, JSON copying, conversion between game types and keys passed along trigger links.
 * The arena tests mostly press a key, step one frame and look at which abilities the controller
 * activated, so they cover the polling as well as the checks. The combo tests add three steps on
 * one shared key and follow the chain's locks over time, and the last tests load abilities from
 * scene text. Controller state such as mana and switches outlives a single ability, so table tests
 * must reset it between cases.
 */
#include "combat/abilities/qor_ability.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat/abilities/qor_ability_test_scene.h"
#include "engine/core/fields_json.h"
#include "engine/scene/resources.h"
#include "engine/schedule/time.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;
using GameType = QOR_GlobalPortal::GameType;
using AbilityArena = testing::AbilityArena;

// Every stored value changed from its default, lists given an item, so a round trip that
// drops or mixes up any field shows.
void ChangeEveryValue(nlohmann::json& value, const std::string& field) {
    // Rewrites the value in place. The field name travels along because the JSON type alone cannot
    // tell a key code from a count, or say what an empty list should hold.
    if (value.is_boolean()) {
        // Integers must be tested before numbers in general, since the JSON library counts an
        // integer as a number too and would send it to the branch that adds 0.5.
        value = !value.get<bool>();
    } else if (value.is_number_integer()) {
        const int n = value.get<int>();
        const bool isKey = field == "key" || field.ends_with("Key");
        // A nonzero value goes down by one, so an enum that stands at its last member stays in
        // range: 100 becomes 99. Zero cannot go down and becomes 8 for a key field and 1 for
        // others.
        value = n != 0 ? n - 1 : isKey ? 8 : 1;
    } else if (value.is_number()) {
        value = value.get<float>() + 0.5f;
    } else if (value.is_string()) {
        value = value.get<std::string>() + "x";
    } else if (value.is_object()) {
        // Each member is passed its own key, so nested fields are judged by their own names and
        // not by that of the enclosing object.
        for (auto& [key, item] : value.items()) ChangeEveryValue(item, key);
    } else if (value.is_array() && !value.empty()) {
        for (auto& item : value) ChangeEveryValue(item, field);
    } else if (value.is_array()) {
        // An empty list shows nothing of its element type, so the field name decides. A new list
        // field whose elements are not strings needs a branch here, or it is given a string.
        if (field == "keyInputCombo") {
            value.push_back(49);
        } else if (field.find("IDs") != std::string::npos) {
            value.push_back(7);
        } else if (field == "additionalStartingPositions") {
            // Starts from a default item and changes it by the same rules, so the nested fields
            // are covered as well.
            nlohmann::json item = engine::Json::ToJson(QOR_Ability::AdditionalStartingPosition{});
            ChangeEveryValue(item, field);
            value.push_back(item);
        } else if (field == "effects") {
            // Effects are not walked value by value. Only the name and the potency are set, and
            // the other fields keep the values of a blank effect.
            const Effect blank;
            nlohmann::json item = engine::Json::ToJson(blank);
            item["effectName"] = "AdjustHealth";
            item["potency"] = -25.0;
            value.push_back(item);
        } else {
            value.push_back("Enemy");
        }
    }
}

TEST(AbilityRecord, JsonCopyOfAFullySetAbilityEqualsItFieldForField) {
    engine::testing::World world;
    const nlohmann::json defaults = engine::Json::ToJson(QOR_Ability{});
    nlohmann::json changed = defaults;
    for (auto& [key, item] : changed.items()) ChangeEveryValue(item, key);
    // The element links name a loaded element, as a run-time copy names it.
    const auto* element = engine::Resources::Load<QOR_GlobalElement>("QOR-Elements/EmberRites");
    ASSERT_NE(element, nullptr);
    // The braces build an object whose id is an array of two numbers, index and generation. It is
    // assigned after the walk because the walk knows nothing of loaded elements.
    const nlohmann::json link = {{"id", {element->id().index, element->id().generation}}};
    changed["globalAbilities"] = changed["globalElementSource"] = link;
    QOR_Ability original;
    engine::Json::FromJsonOverwrite(changed, original);

    const nlohmann::json copied = engine::Json::ToJson(engine::Json::Copy(original));
    ASSERT_EQ(copied.size(), defaults.size());
    for (const auto& [key, item] : defaults.items()) {
        // Guards the test itself: a field still at its default would compare equal even if the
        // copy had lost it. A new field that the walk cannot change is reported here by name.
        EXPECT_NE(changed[key], item) << key << " was not changed, so the test cannot see it";
        // The copy is compared with the JSON that was read in, not with the original written out
        // again, so a field lost while reading fails too.
        EXPECT_EQ(copied[key], changed[key]) << key;
    }
}

// Scene text may leave fields out, and these are the values such abilities then get, so changing a
// default changes existing data. Note that the description is a single space, not an empty string.
TEST(AbilityRecord, NewRecordCarriesTheToolkitDefaults) {
    engine::testing::World world;
    QOR_Ability a;
    EXPECT_EQ(a.description, " ");
    EXPECT_EQ(a.statCostName, "Stamina");
    EXPECT_EQ(a.ammoCount, 100);
    EXPECT_EQ(a.clipSize, 50);
    EXPECT_EQ(a.duration, 10.0f);
    EXPECT_TRUE(a.onKeyPress);
    EXPECT_FALSE(a.onKeyDown);
    EXPECT_EQ(a.waitBeforeInitiatingKey, KeyCode::Return);
    EXPECT_EQ(a.switchColorOnImpactColor, engine::Color(70.0f, 4.0f, 4.0f, 1.0f));
    EXPECT_TRUE(a.effects.empty());
    EXPECT_TRUE(a.AbilityPool().empty());
    EXPECT_EQ(a.GetKey(), platform::KeyCodeName(KeyCode::None));
    // GetKey answers according to the trigger type: the name of the one key before this line, and
    // the combo's key names joined by spaces after it.
    a.triggerType = TriggerType::InputCombo;
    EXPECT_EQ(a.GetKey(), "") << "an empty combo";
    a.keyInputCombo = {KeyCode::LeftShift, KeyCode::Alpha1};
    EXPECT_EQ(a.GetKey(), "LeftShift Alpha1");
    EXPECT_EQ(a.GetKeyInputCombo().size(), 2u);
}

// Mana is cut, not rounded: 12.9 shows as 12 where rounding would give 13. An adjustment of 50
// halves the recast of 4 to 2.
TEST_F(AbilityArena, DetailsTruncateManaAndScaleTheRecast) {
    auto blast = Add([](QOR_Ability& a) {
        a.manaCost = 12.9f;
        a.abilityRecast = 4.0f;
    });
    controller->globalAbilityCoolDownAdjustment = 50.0f;
    const DetailMap details = blast->GetAbilityDetails(hero);
    EXPECT_EQ(details.size(), 4u);
    EXPECT_EQ(details.at("Name"), "Blast");
    EXPECT_EQ(details.at("Description"), " ");
    EXPECT_EQ(details.at("Mana"), "12");
    EXPECT_EQ(details.at("Recast"), "2");
}

TEST(AbilityRecord, GameTypeConversions) {
    engine::testing::World world;
    QOR_Ability fps;
    fps.travelType = TravelType::SelectedTarget;
    // The offset is matched exactly: 1.21 is reset to 0, while the 1.2 of the next ability is kept
    // as a deliberate setting would be.
    fps.selectedTargetOffset.y = 1.21f;
    fps.ConvertToGameType(GameType::FPS);
    EXPECT_EQ(fps.travelType, TravelType::Crosshair);
    EXPECT_EQ(fps.selectedTargetOffset.y, 0.0f);
    QOR_Ability near;
    near.travelType = TravelType::SelectedTarget;
    near.selectedTargetOffset.y = 1.2f;
    near.ConvertToGameType(GameType::FPS);
    EXPECT_EQ(near.selectedTargetOffset.y, 1.2f) << "only the exact chest height is dropped";

    QOR_Ability still;
    still.travelType = TravelType::NoTravel;
    still.ConvertToGameType(GameType::MOBA);
    EXPECT_FALSE(still.rotateToSelectedTarget) << "a projectile that does not travel stays as it is";
    // The same ability is converted again with only its type changed, so the rotation that now
    // appears is due to melee: standing still exempts a projectile only.
    still.abilityType = AbilityType::Melee;
    still.ConvertToGameType(GameType::MOBA);
    EXPECT_TRUE(still.rotateToSelectedTarget);
    EXPECT_EQ(still.noTargetRotateBehaviour, QOR_Ability::AbilityNoTargetRotateBehaviour::MousePosition);

    QOR_Ability melee;
    melee.abilityType = AbilityType::Melee;
    melee.travelType = TravelType::SelectedTarget;
    melee.ConvertToGameType(GameType::RPGMMO);
    // Converting twice must give the same result as once. The second pass meets a projectile that
    // already has the Enemy tag and must not append another.
    melee.ConvertToGameType(GameType::RPGMMO);
    EXPECT_EQ(melee.abilityType, AbilityType::Projectile);
    EXPECT_TRUE(melee.useRange);
    EXPECT_EQ(melee.selectedTargetRangeLessThan, 7.0f);
    EXPECT_EQ(melee.selectedTargetOnlyCastOnTag, QOR_Ability::Strings{"Enemy"}) << "added once";
    EXPECT_EQ(melee.selectedTargetOffset.y, 1.21f);

    QOR_Ability forward;
    forward.ConvertToGameType(GameType::Action);
    EXPECT_EQ(forward.travelType, TravelType::Forward) << "forward travel is never converted";
    // Travel is moved off Forward first; otherwise the rule just tested could explain why nothing
    // changed, and the unknown game type would prove nothing.
    forward.travelType = TravelType::ToWorld;
    forward.ConvertToGameType(static_cast<GameType>(9));
    EXPECT_FALSE(forward.abilityBeforeTarget) << "no such game type";
}

TEST(AbilityRecord, EffectRangeCoversTheLargestRadius) {
    engine::testing::World world;
    QOR_Ability a;
    EXPECT_EQ(a.effectRangeLocalScale(), engine::Vector3(1.0f));
    a.useDestroySplashEffect = true;
    a.destroySplashRadius = 3.0f;
    // The scale is a diameter, so a splash radius of 3 gives 6 on each axis.
    EXPECT_EQ(a.effectRangeLocalScale(), engine::Vector3(6.0f));
}

// The first ability lists itself and the second, and the second points back to the first. Passing
// a key on must stop at an ability already reached, or the calls would go round without end.
TEST_F(AbilityArena, TriggerLinksThatLoopBackEndWhereTheyBegan) {
    auto a = Add([](QOR_Ability& x) {
        x.enableAbilityTriggerLinks = true;
        x.triggerLinkAbilityIDs = {1, 2};
    });
    auto b = Add([](QOR_Ability& x) {
        x.enableAbilityTriggerLinks = true;
        x.triggerLinkAbilityIDs = {1};
    });
    a->SetKey(KeyCode::Alpha5, hero);
    EXPECT_EQ(a->key, KeyCode::Alpha5);
    EXPECT_EQ(b->key, KeyCode::Alpha5);
    // A string selects a named button and switches the input type with it. Set on the second
    // ability, it reaches the first through the link back.
    b->SetKey("Fire", hero);
    EXPECT_EQ(a->keyInputType, InputType::Button);
    EXPECT_EQ(a->keyButton, "Fire");
    a->SetKey(KeyCode::Alpha6, nullptr);
    EXPECT_EQ(b->keyButton, "Fire") << "without an originator nothing is passed on";
}

// ---------------------------------------------------------------- activation checks

struct GateCase {
    const char* what;
    // May be left empty for a case that needs no change, so it is tested before the call; calling
    // an empty std::function throws.
    std::function<void(QOR_Ability&, QOR_Controller&)> setUp;
    bool press;
    bool passes;
    // Compared with the last message logged, so an empty string means that the refusal or the
    // activation is silent.
    const char* diagnostic;
};

TEST_F(AbilityArena, ActivationChecksInTheirOrder) {
    const GateCase cases[] = {
        {"pressed", {}, true, true, ""},
        {"not pressed", {}, false, false, ""},
        {"disabled", [](QOR_Ability& a, QOR_Controller&) { a.abilityEnabled = false; }, true, false, ""},
        {"activation switched off", [](QOR_Ability&, QOR_Controller& c) { c.canActivateAbilities = false; }, true,
         false, ""},
        {"forced past the switch",
         [](QOR_Ability& a, QOR_Controller& c) {
             c.canActivateAbilities = false;
             a.forceActivation = true;
         },
         true, true, ""},
        {"hit restricted", [](QOR_Ability&, QOR_Controller& c) { c.hitRestrictsAbilityActivation = true; }, true, false,
         ""},
        {"castable during hit prevention",
         [](QOR_Ability& a, QOR_Controller& c) {
             c.hitRestrictsAbilityActivation = true;
             a.castableDuringHitPrevention = true;
         },
         true, true, ""},
        {"exactly enough mana", [](QOR_Ability& a, QOR_Controller& c) { a.manaCost = c.manaQOR = 10.0f; }, true, true,
         ""},
        {"short of mana",
         [](QOR_Ability& a, QOR_Controller& c) {
             a.manaCost = 10.0f;
             c.manaQOR = 9.99f;
         },
         true, false, "Not enough mana to use Blast"},
        {"stat short", [](QOR_Ability& a, QOR_Controller&) { a.statCost = 5.0f; }, true, false,
         "Not enough Stamina to use Blast"},
        {"out of ammo",
         [](QOR_Ability& a, QOR_Controller&) {
             a.UseAmmo = true;
             a.ammoCount = 0;
         },
         true, false, "Not enough Ammo to use Blast"},
        {"surrounding objects required",
         [](QOR_Ability& a, QOR_Controller&) { a.includeSurroundingObject = a.surroundingObjectTagRequired = true; },
         true, false, "Surrounding Object(s) required and none found to activate Blast"},
        {"crosshair override required",
         [](QOR_Ability& a, QOR_Controller& c) {
             a.requireCrossHairOverride = true;
             c.crosshairEnabled = c.showCrossHairOnKey = true;
         },
         true, false, ""},
        {"second key needed", [](QOR_Ability& a, QOR_Controller&) { a.requireAdditionalKeyInput = true; }, true, false,
         ""},
        {"triggers off for the AI",
         [](QOR_Ability&, QOR_Controller& c) { c.enableAI = c.aiRestrictSystemTriggers = true; }, true, false, ""},
        {"held trigger", [](QOR_Ability& a, QOR_Controller&) { a.onKeyPress = false, a.onKeyDown = true; }, true, true,
         ""},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what earlier cases did to the shared controller. The AI trigger restriction and
        // the crosshair key option stay set, but the switches they were paired with, enableAI and
        // crosshairEnabled, are turned off.
        controller->Abilities.clear();
        controller->canActivateAbilities = true;
        controller->hitRestrictsAbilityActivation = controller->enableAI = false;
        controller->crosshairEnabled = false;
        controller->manaQOR = 500.0f;
        controller->timeOfLastAbilityActivation = 0.0f;
        Add([&](QOR_Ability& a) {
            a.addAbilityCollider = false;  // earlier cases' objects would log their contacts
            if (c.setUp) c.setUp(a, *controller);
        });
        // Cleared after the ability is added, so only the frame of the press can supply the
        // activation and the message compared below.
        controller->diagnosticLog.clear();
        activations.clear();
        if (c.press) TouchInput::PressKey(KeyCode::Alpha1);
        world.StepFrames(1);
        EXPECT_EQ(Activated("Blast"), c.passes) << "the controller offers it in the frame of the press";
        EXPECT_EQ(LastDiagnostic(), c.diagnostic);
        // The key is let go and a frame stepped so that the next case's press counts as a new one.
        TouchInput::ReleaseKey(KeyCode::Alpha1);
        world.StepFrames(1);
    }
}

// The request is used up by the activation: the flag is cleared, and the second offer fails
// because no key is pressed either.
TEST_F(AbilityArena, AutoCastFiresOnceEvenWithTriggersOff) {
    auto blast = Add();
    controller->enableAI = true;
    blast->AutoCast(hero);
    EXPECT_TRUE(Offer(*blast));
    EXPECT_FALSE(blast->autoCast);
    EXPECT_FALSE(Offer(*blast));
}

TEST_F(AbilityArena, IgnoringTriggerPermitAndComboStillChecksTheRest) {
    // The cost lies above the hero's mana, so the first refusal comes from mana although the
    // controller's switch is off too. Once the cost is 0 the ability activates in spite of the
    // switch.
    auto blast = Add([](QOR_Ability& a) { a.manaCost = 1000.0f; });
    controller->canActivateAbilities = false;
    EXPECT_FALSE(blast->Activate(hero, true, true, true, false)) << "mana";
    blast->manaCost = 0.0f;
    EXPECT_TRUE(blast->Activate(hero, true, true, true, false));
    blast->abilityEnabled = false;
    EXPECT_FALSE(blast->Activate(hero, true, true, true, false)) << "disabled";
}

TEST_F(AbilityArena, AnInputComboMatchesTheWholeHistoryOnly) {
    auto empty = Add([](QOR_Ability& a) { a.triggerType = TriggerType::InputCombo; });
    auto combo = Add([](QOR_Ability& a) {
        a.triggerType = TriggerType::InputCombo;
        a.keyInputCombo = {KeyCode::A, KeyCode::B};
    });
    // An empty combo and an empty history are equal, yet this must not count as a match, or an
    // ability without a combo would fire with no input.
    controller->recordedKeyInputHistory = {};
    EXPECT_FALSE(empty->Triggered(hero));
    // Ends in the right keys but starts with another. The history is compared as a whole, so a
    // matching tail is not enough.
    controller->recordedKeyInputHistory = {KeyCode::X, KeyCode::A, KeyCode::B};
    EXPECT_FALSE(combo->Triggered(hero));
    controller->recordedKeyInputHistory = {KeyCode::A, KeyCode::B};
    EXPECT_TRUE(combo->Triggered(hero));
}

// ---------------------------------------------------------------- combo chain

class ComboChain : public AbilityArena {
protected:
    void SetUp() override {
        // The base must run first, because Add needs the controller it sets up. The three steps
        // are added in list order, which is the order of the chain.
        AbilityArena::SetUp();
        for (const char* step : {"A", "B", "C"})
            Add([step](QOR_Ability& a) {
                a.name = step;
                a.abilityCombo = true;
            });
    }

    // Presses the shared key at the given time; the controller offers the chain in list order
    // and the first step that fires locks through its initiation. Gives that step's name.
    std::string PressAt(float Time) {
        // Time is a point on the world's clock and not a pause, so calls within a test must use
        // rising times.
        world.StepSeconds(Time - engine::Time::time);
        // Emptied after the wait, so the result holds only what this press set off.
        activations.clear();
        TouchInput::PressKey(KeyCode::Alpha1);
        world.StepFrames(1);
        TouchInput::ReleaseKey(KeyCode::Alpha1);
        EXPECT_LE(activations.size(), 1u) << "the first step to fire closes the gate for the rest";
        return activations.empty() ? std::string() : activations.front();
    }
};

// Each step locks as it fires, which passes the next press on to the following one. At 3 seconds
// all three are locked; at 4.5 the chain has timed out, counted from C at about 2 and not from A.
TEST_F(ComboChain, StepsFollowInOrderAndTheHeadFiresAgainAfterTheChainTimesOut) {
    EXPECT_EQ(PressAt(0.0f), "A");
    EXPECT_EQ(PressAt(1.0f), "B");
    EXPECT_EQ(PressAt(2.0f), "C");
    EXPECT_EQ(PressAt(3.0f), "") << "every step is locked";
    EXPECT_EQ(PressAt(4.5f), "A") << "more than 2 s after C locked";
}

TEST_F(ComboChain, AStepThatMustHitHoldsTheNextUntilTheChainTimesOut) {
    // Nothing in the test registers a hit, so the press at 1 finds A locked and B held back. By
    // 2.5 more than 2 seconds have passed since A, and the chain starts over.
    controller->Abilities[0]->comboHitRequired = true;
    EXPECT_EQ(PressAt(0.0f), "A");
    EXPECT_EQ(PressAt(1.0f), "") << "A missed";
    EXPECT_EQ(PressAt(2.5f), "A");
}

TEST_F(ComboChain, AICallersGetALongerChain) {
    auto a = controller->Abilities[0];
    a->SetComboLock(nullptr);
    // Five seconds lie between the two limits: under 2 + 4 = 6 for an AI caller, so still blocked,
    // and over 2 for others, so open again.
    world.StepSeconds(5.0f);
    EXPECT_TRUE(a->IsComboBlocked(hero, true, true)) << "2 s step + 4 s for the AI";
    EXPECT_FALSE(a->IsComboBlocked(hero, true, false));
}

// ---------------------------------------------------------------- scene data

TEST(AbilityScene, AnAbilityFromSceneDataFiresOnItsKey) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Arena", "objects": [
      {"name": "Hero", "components": [{"type": "QOR_Controller", "Abilities": [
        {"name": "Punch", "abilityID": 3, "abilityType": "Melee", "key": "Alpha2", "manaCost": 5}]}]}]})"));
    auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    const EntityPtr hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    ASSERT_EQ(controller->Abilities.size(), 1u);
    const AbilityPtr punch = controller->Abilities.front();
    EXPECT_EQ(punch->abilityType, AbilityType::Melee);
    EXPECT_EQ(punch->description, " ") << "unnamed fields keep their defaults";
    // The ability is not called directly; the controller has to read the key from the scene's text
    // and notice the press within one frame.
    TouchInput::PressKey(KeyCode::Alpha2);
    world.StepFrames(1);
    EXPECT_TRUE(controller->IsActivatingAbility(punch)) << "the controller fired it on the press";
}

TEST(AbilityScene, AMisspelledSettingFailsTheLoad) {
    engine::testing::World world;
    // Only the case of one letter differs from manaCost. Names must match exactly, and an unknown
    // one rejects the whole scene, so a typing slip does not quietly leave the default in force.
    EXPECT_FALSE(world.LoadSceneJson(R"({"name": "Arena", "objects": [
      {"name": "Hero", "components": [{"type": "QOR_Controller", "Abilities": [{"manacost": 5}]}]}]})"));
}

}  // namespace
}  // namespace QORToolkit
