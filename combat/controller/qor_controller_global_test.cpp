/*
 * Checks how characters take abilities, weapons, effects and AI rules from shared element files.
 * The fixture writes the elements to a temporary folder, loads a small scene that refers to them
 * and steps one frame so the controllers can build their copies. Tests then compare those copies
 * with the shared records by address, or add an element during play and wait for the
 * re-initialisation to settle. Changing a copy must leave the shared record alone, and replacing a
 * copy must keep its play state without leaving pooled objects behind.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ai_rule.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_global_element.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

using GameType = QOR_GlobalPortal::GameType;

// Fire: three abilities; Sword: a weapon and two AI rules; Burn: one effect with a pooled
// graphic template; Embers: an ability whose effect stands for Burn; LoopA and LoopB name each other.
void WriteElements(const engine::testing::TempDir& Dir) {
    // Wraps Body in the JSON object of an element and names the file after it, so the asset path
    // used by the scene is QOR-Elements/ plus Name.
    const auto element = [&](const char* Name, const std::string& Body) {
        Dir.Write(std::string("resources/QOR-Elements/") + Name + ".json",
                  R"({"type": "QOR_GlobalElement", )" + Body + "}");
    };
    // Blaze's ammoCount equals Flame's ID on purpose: the ID refresh test uses it to tell a
    // reference to an ID from a plain number. Ember's links to 11 and 13 are the references that
    // must follow.
    element("Fire", R"("ElementAbilities": [{"name": "Flame", "abilityID": 11, "abilityType": "RayCast"},
        {"name": "Ember", "abilityID": 12, "abilityType": "RayCast", "effectLinkAbilityIDs": [11, 13]},
        {"name": "Blaze", "abilityID": 13, "abilityType": "RayCast", "ammoCount": 11}])");
    // Swing leaves its action at the default and Guard leaves its ability ID at the default, so
    // the two differ in the pair of fields by which rules are matched.
    element("Sword", R"("elementType": "Weapon", "ElementWeapon": {"weaponName": "Sword", "weaponID": 50},
        "ElementAIRules": [{"RuleName": "Swing", "AIAbilityID": 11},
                           {"RuleName": "Guard", "selectedAIAction": "ActivateBlocking"}])");
    element("Burn", R"("elementType": "Effect", "ElementEffects": [{"effectName": "AdjustHealth", "effectID": 31,
        "potency": -5, "effectGraphic": {"refVal": {"template": "Spark"}}}])");
    Dir.Write("templates/Spark.json", R"({"name": "Spark"})");
    element("Embers", R"("ElementAbilities": [{"name": "Cinder", "abilityID": 14, "abilityType": "RayCast",
        "effects": [{"globalEffect": {"asset": "QOR-Elements/Burn"}}]}])");
    element("LoopA", R"("ElementAbilities": [{"name": "Left", "abilityID": 21, "abilityType": "RayCast"},
        {"globalAbilities": {"asset": "QOR-Elements/LoopB"}}])");
    element("LoopB", R"("ElementAbilities": [{"name": "Right", "abilityID": 22, "abilityType": "RayCast"},
        {"globalAbilities": {"asset": "QOR-Elements/LoopA"}}])");
}

// Two characters share Fire; the hero also holds the Sword element and its Swing rule.
constexpr const char* kHall = R"({"name": "Hall", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller", "manaRegenPerSecond": 0,
    "Abilities": [{"globalAbilities": {"asset": "QOR-Elements/Fire"}},
                  {"globalAbilities": {"asset": "QOR-Elements/Fire"}, "globalAbilityOverrideEnableStatus": true,
                   "abilityEnabled": false}],
    "Weapons": [{"globalWeapon": {"asset": "QOR-Elements/Sword"}, "weaponID": -1}],
    "AIRules": [{"RuleName": "Swing", "AIAbilityID": 11}]}]},
  {"name": "Ally", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller", "manaRegenPerSecond": 0,
    "Abilities": [{"globalAbilities": {"asset": "QOR-Elements/Fire"}},
                  {"globalAbilities": {"asset": "QOR-Elements/Embers"}}]}]},
  {"name": "Maze", "components": [{"type": "QOR_Controller",
    "Abilities": [{"globalAbilities": {"asset": "QOR-Elements/LoopA"}}]}]},
  {"name": "Dummy", "components": [{"type": "QOR_StateManager"}]}]})";

class GlobalElements : public ::testing::Test {
protected:
    // The element files must exist before the scene is loaded, since its placeholders refer to
    // them. The frame step lets the components start; the lists the tests read are filled by then.
    void SetUp() override {
        WriteElements(dir);
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(kHall));
        world->StepFrames(1);
        hero = Controller("Hero");
        ally = Controller("Ally");
    }

    // Name has to be an object in the scene, because the result of Find is used unchecked.
    QOR_Controller* Controller(const char* Name) { return world->Find(Name)->GetComponent<QOR_Controller>(); }

    // Gives the shared record itself. The tests rely on repeated loads returning the same object,
    // as they compare addresses.
    QOR_GlobalElement* Element(const char* Name) {
        return engine::Resources::Load<QOR_GlobalElement>(std::string("QOR-Elements/") + Name);
    }

    // The add is a coroutine, so half a second is stepped to let its re-initialisation finish
    // before a test looks at the result. With the modification flag false, the game type passed
    // along triggers no conversion.
    void AddAtRunTime(QOR_Controller* Controller, const char* Name, bool Equip) {
        QOR_Utilities::mbSurrogate().StartCoroutine(
            Controller->AddGlobalElementAtRunTime(Element(Name), Equip, false, GameType::Action));
        world->StepSeconds(0.5f);
    }

    // Keeps list order, so a comparison also checks where new copies were placed.
    static std::vector<int> IDs(const AbilityList& Abilities) {
        std::vector<int> ids;
        for (const AbilityPtr& ability : Abilities) ids.push_back(ability->abilityID);
        return ids;
    }

    // Copies of the Spark template, wherever they are parked.
    static int PooledSparks() {
        // Objects already marked for destruction are left out, so a pool that has just been
        // cleared no longer counts.
        int count = 0;
        for (engine::GameObject* object : engine::AllObjects(engine::ObjectScope::Everything,
                                                             engine::MarkedForDestroy::Skip))
            count += object->name == "Spark";
        // The loaded template is itself an object named Spark and is subtracted: one template and
        // five pooled copies count six and give 5.
        return count - 1;
    }

    // Declared before world, so the world is destroyed first and the folder outlives it.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    // Both controllers belong to the world and are valid only as long as it is.
    QOR_Controller* hero = nullptr;
    QOR_Controller* ally = nullptr;
};

// The hero names Fire twice, the second time with an override that disables the abilities. Three
// IDs and an enabled Ember show that the second placeholder neither duplicates an entry nor
// changes its state.
TEST_F(GlobalElements, EachCharacterGetsItsOwnCopiesOnceByID) {
    QOR_GlobalElement* fire = Element("Fire");
    EXPECT_EQ(IDs(hero->CurrentAbilities()), (std::vector<int>{11, 12, 13})) << "the second placeholder adds none";
    EXPECT_TRUE(hero->FindAbility(12)->abilityEnabled) << "the first placeholder's copy stays";
    for (int id : {11, 12, 13}) {
        const AbilityPtr mine = hero->FindAbility(id);
        const AbilityPtr theirs = ally->FindAbility(id);
        EXPECT_NE(mine, theirs);
        EXPECT_EQ(mine->globalElementSource.get(), fire);
        // Differing from the ally's copy is not enough: the hero could still be holding the
        // element's own record, so that is ruled out too.
        EXPECT_TRUE(std::none_of(fire->ElementAbilities.begin(), fire->ElementAbilities.end(),
                                 [&](const AbilityPtr& a) { return a == mine; }));
    }
    // Growing the copy's list would show up in the element if the two shared storage.
    hero->FindAbility(12)->effectLinkAbilityIDs.push_back(99);
    EXPECT_EQ(fire->ElementAbilities[1]->effectLinkAbilityIDs, (std::vector<int>{11, 13})) << "no shared lists";

    ASSERT_EQ(hero->CurrentWeapons().size(), 1u);
    const WeaponPtr sword = hero->CurrentWeapons().front();
    EXPECT_EQ(sword->weaponID, 50);
    EXPECT_NE(sword, Element("Sword")->ElementWeapon);
    EXPECT_EQ(sword->globalElementSource.get(), Element("Sword"));
}

// LoopA yields 21, then follows its link to LoopB, which yields 22 and links back. Expansion has
// to stop there instead of running forever.
TEST_F(GlobalElements, LinkedElementsThatLoopExpandEachOnceWithOneLine) {
    EXPECT_EQ(IDs(Controller("Maze")->CurrentAbilities()), (std::vector<int>{21, 22}));
    // Counted before the next statement walks the same loop from its other end.
    EXPECT_EQ(world->log().Count("links back to"), 1);
    EXPECT_EQ(QOR_Utilities::GetAbilitiesFromGlobalElement(Element("LoopB")).size(), 2u);
}

// The flags choose which kinds are searched. The Sword, a weapon, is found with the first flag
// alone and missed with the other two; Burn, an effect, is missed while the third is off. No
// element named Ash exists, so even a search of all kinds finds nothing.
TEST_F(GlobalElements, FindsAnElementByNameAmongTheKindsAskedFor) {
    EXPECT_EQ(QOR_Utilities::GetGlobalElement("Sword", true, false, false).get(), Element("Sword"));
    EXPECT_FALSE(QOR_Utilities::GetGlobalElement("Sword", false, true, true));
    EXPECT_FALSE(QOR_Utilities::GetGlobalElement("Burn", true, true, false));
    EXPECT_FALSE(QOR_Utilities::GetGlobalElement("Ash", true, true, true));
}

TEST_F(GlobalElements, ARunTimeAddKeepsEnableStateAmmoAndEquip) {
    // Holding the old copy keeps it alive, so the fresh one cannot reuse its address and the
    // inequality below is meaningful.
    const AbilityPtr ember = hero->FindAbility(12);
    ember->abilityEnabled = false;
    ember->ammoCount = 3;
    const WeaponPtr sword = hero->FindWeapon(50);
    hero->CurrentEquippedWeapon(sword);

    // Embers has nothing to do with Ember or the Sword; adding it re-initialises the controller,
    // and that replaces the copies of the other elements as well.
    AddAtRunTime(hero, "Embers", false);

    const AbilityPtr fresh = hero->FindAbility(12);
    EXPECT_NE(fresh, ember) << "replaced by a new copy";
    EXPECT_FALSE(fresh->abilityEnabled);
    EXPECT_EQ(fresh->ammoCount, 3);
    // Replaced copies stay in their slots and only the new ability, 14, is appended.
    EXPECT_EQ(IDs(hero->CurrentAbilities()), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_NE(hero->CurrentEquippedWeapon(), sword);
    ASSERT_TRUE(hero->CurrentEquippedWeapon());
    EXPECT_EQ(hero->CurrentEquippedWeapon()->weaponID, 50);
}

// The scene already has a placeholder for the Sword, so both adds take the branch that enables the
// held weapon. The first also brings Guard, while Swing matches the hero's own rule by action and
// ability ID; the second finds both rules present.
TEST_F(GlobalElements, AddingAPresentWeaponReEnablesItAndAddsNoDuplicateRules) {
    hero->DisableWeapon(50);
    ASSERT_FALSE(hero->FindWeapon(50)->weaponEnabled);
    AddAtRunTime(hero, "Sword", true);
    AddAtRunTime(hero, "Sword", true);
    EXPECT_EQ(hero->Weapons.size(), 1u) << "no second placeholder";
    EXPECT_TRUE(hero->FindWeapon(50)->weaponEnabled);
    ASSERT_TRUE(hero->CurrentEquippedWeapon());
    EXPECT_EQ(hero->CurrentEquippedWeapon()->weaponID, 50) << "equipped, as asked";
    ASSERT_EQ(hero->AIRules.size(), 2u) << "Swing was there; Guard comes once";
    EXPECT_EQ(hero->AIRules[1]->RuleName, "Guard");
    EXPECT_NE(hero->AIRules[1], Element("Sword")->ElementAIRules[1]);
}

// Embers holds an ability whose effect stands for Burn, and each character's copy of that effect
// pools five Sparks. The ally starts with Embers, so adding it to the hero raises the count from 5
// to 10.
TEST_F(GlobalElements, GlobalEffectsArePooledPerCharacterAndReachTheTarget) {
    QOR_GlobalElement* burn = Element("Burn");
    EXPECT_EQ(PooledSparks(), 5) << "the ally's copy of Burn: duration 2 + 3";
    AddAtRunTime(hero, "Embers", false);
    EXPECT_EQ(PooledSparks(), 10) << "the hero pools its own copy";
    EXPECT_TRUE(burn->ElementEffects[0]->effectPool.empty()) << "the shared record stays unpooled";

    // Each add replaces the ally's copy of Cinder; if its pool were not cleared, five more Sparks
    // would stay behind each time.
    for (int add = 0; add < 5; ++add) AddAtRunTime(ally, "Embers", false);
    EXPECT_EQ(PooledSparks(), 10) << "replaced copies take their pools with them";

    const AbilityPtr cinder = ally->FindAbility(14);
    auto* dummy = world->Find("Dummy")->GetComponent<QOR_StateManager>();
    // Read just before the hit, so the check depends on the effect's potency of -5 and not on the
    // starting health.
    const float health = dummy->currentHealth();
    cinder->ApplyAbilityEffectsToObject(world->Find("Dummy"), QOR_Utilities::GetStaticQOREntity(world->Find("Ally")),
                                        nullptr, engine::Vector3(0.0f), false, false, 0.0f);
    world->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(dummy->currentHealth(), health - 5.0f) << "the ally's copy of Burn hit";
}

// Flame and Blaze get new IDs, and Ember's links must change from 11 and 13 to those same values.
// The refresh works on the shared record, so the IDs are read again afterwards instead of being
// assumed.
TEST_F(GlobalElements, RefreshingIDsChangesIDFieldsAndListsOnly) {
    QOR_GlobalElement* fire = Element("Fire");
    fire->RefreshUniqueIDs();
    const AbilityList& abilities = fire->ElementAbilities;
    ASSERT_EQ(abilities.size(), 3u);
    const int flame = abilities[0]->abilityID;
    const int blaze = abilities[2]->abilityID;
    EXPECT_GT(flame, 0);
    EXPECT_NE(flame, 11);
    EXPECT_NE(blaze, 13);
    EXPECT_EQ(abilities[1]->effectLinkAbilityIDs, (std::vector<int>{flame, blaze}));
    EXPECT_EQ(abilities[2]->ammoCount, 11) << "a number that only equals an old ID stays";
    fire->officialQOR = true;
    fire->RefreshUniqueIDs();
    EXPECT_EQ(fire->createdBy, "QOR");
}

}  // namespace
}  // namespace QORToolkit
