/*
 * Moves a hero in and out of contact with weapon pick-ups in a small JSON scene, presses keys and
 * steps time until the delayed hand-over has happened or should have. The fixture builds a new
 * world for each test and takes raw pointers to the controller and both pick-ups from it, so they
 * are usable only while that world lives. Checks combine the shared prompt, the weapon's state in
 * the controller and whether the pick-up is still active. World time moves through the Step calls,
 * so their order and lengths are part of what is tested.
 */
#include "combat/controller/qor_weapon_pick_up.h"

#include <memory>

#include <gtest/gtest.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"
#include "engine/ui/text.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// A hero holding a Sword and owning a disabled Axe walks between two pick-ups of the Axe that
// share one prompt; a Spear element can be imported.
constexpr const char* kYard = R"({"name": "Yard", "objects": [
  {"name": "Canvas", "children": [{"name": "Prompt", "active": false, "components": [{"type": "Text"}]}]},
  {"name": "Templates", "active": false, "children": [{"name": "AxeModel"}, {"name": "SpearModel"}]},
  {"name": "Hero", "transform": {"position": [20, 0, 0]}, "components": [
    {"type": "CapsuleCollider"}, {"type": "Rigidbody", "useGravity": false, "isKinematic": true},
    {"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "manaRegenPerSecond": 0, "Weapons": [
      {"weaponName": "Sword", "weaponID": 1, "enableDuration": 0, "disableDuration": 0},
      {"weaponName": "Axe", "weaponID": 2, "weaponEnabled": false, "enableDuration": 0, "disableDuration": 0}]}]},
  {"name": "AxeLoot", "components": [{"type": "QOR_WeaponPickUp", "weaponLinkID": 2, "key": "E",
    "displayPickUpText": true, "displayTextObject": {"refVal": {"ref": "Canvas/Prompt"}},
    "pickUpGraphic": {"refVal": {"ref": "Templates/AxeModel"}}}]},
  {"name": "AxeCache", "transform": {"position": [0, 0, 3.5]}, "components": [{"type": "QOR_WeaponPickUp",
    "weaponLinkID": 2, "key": "F", "textToDisplay": "F for the cache", "displayPickUpText": true,
    "displayTextObject": {"refVal": {"ref": "Canvas/Prompt"}}}]}]})";

class WeaponPickUp : public ::testing::Test {
protected:
    // The Spear file is written before the world is built on the directory, so a test can load it
    // by name. The hero starts at x 20, out of reach of both pick-ups; contacts begin when a test
    // moves it.
    void SetUp() override {
        dir.Write("resources/QOR-Elements/Spear.json", R"({"type": "QOR_GlobalElement", "elementType": "Weapon",
            "ElementWeapon": {"weaponName": "Spear", "weaponID": 7, "enableDuration": 0, "disableDuration": 0,
              "weaponGraphics": [{"weaponObjMainGraphic": {"refName": "SpearModel"}}]}})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_TRUE(world->LoadSceneJson(kYard));
        world->StepFrames(1);
        controller = world->Find("Hero")->GetComponent<QOR_Controller>();
        loot = PickUp("AxeLoot");
        cache = PickUp("AxeCache");
    }

    QOR_WeaponPickUp* PickUp(const char* Name) { return world->Find(Name)->GetComponent<QOR_WeaponPickUp>(); }

    void MoveHero(engine::Vector3 To) {
        world->Find("Hero")->transform()->SetPosition(To);
        world->StepFrames(3);
    }

    // The key is down for exactly one stepped frame. It is released without another step, so the
    // next step finds it up and no pressed key is left for the following test.
    void Press(KeyCode Key) {
        TouchInput::PressKey(Key);
        world->StepFrames(1);
        TouchInput::ReleaseKey(Key);
    }

    // Reaches the prompt as the first child of Canvas, so it can be read while inactive. A child
    // placed before it in the yard would be returned instead.
    engine::GameObject* Prompt() { return engine::GameObject::Find("Canvas")->transform()->children()[0]->gameObject(); }
    std::string PromptText() { return Prompt()->GetComponent<engine::Text>()->text; }
    bool AxeInHand() {
        const WeaponPtr held = controller->CurrentEquippedWeapon();
        return held && held->weaponName == "Axe";
    }

    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    QOR_Controller* controller = nullptr;
    QOR_WeaponPickUp* loot = nullptr;
    QOR_WeaponPickUp* cache = nullptr;
};

TEST_F(WeaponPickUp, AKeyPressHandsTheWeaponOverHalfASecondLaterAndThePickUpGoes) {
    EXPECT_FALSE(Prompt()->activeSelf());
    MoveHero({0, 0, 0});
    ASSERT_EQ(loot->collidingEntities.size(), 1u);
    EXPECT_TRUE(Prompt()->activeSelf());
    EXPECT_EQ(PromptText(), "Press E to pick up weapon");
    ASSERT_NE(loot->graphicPool.get(), nullptr);
    EXPECT_EQ(loot->graphicPool->transform()->parent(), loot->transform());

    Press(KeyCode::E);
    // The checks bracket the delay: 0.4 s after the press frame the Axe is still disabled, at 0.6
    // s it is enabled. The yard sets the enable and disable durations of both weapons to 0, so the
    // swap into the hand fits in the last 0.2 s.
    world->StepSeconds(0.4f);
    EXPECT_FALSE(controller->FindWeapon(2)->weaponEnabled);
    world->StepSeconds(0.2f);
    EXPECT_TRUE(controller->FindWeapon(2)->weaponEnabled);
    world->StepSeconds(0.2f);
    EXPECT_TRUE(AxeInHand());
    EXPECT_FALSE(loot->gameObject()->activeInHierarchy()) << "back in the pool";
    EXPECT_FALSE(Prompt()->activeSelf());
}

TEST_F(WeaponPickUp, WithoutATriggerContactStartsOneHandOverAndDelayZeroIsATenth) {
    loot->triggerRequiredToPickUp = false;
    loot->disableOnPickUp = false;
    // A delay of 0 is not used as it stands: the field itself reads 0.1 afterwards.
    loot->enableOrImportWeaponDelay = 0.0f;
    MoveHero({0, 0, 0});
    world->StepSeconds(0.1f);
    EXPECT_TRUE(controller->FindWeapon(2)->weaponEnabled) << "0.1 s after the contact";
    EXPECT_FLOAT_EQ(loot->enableOrImportWeaponDelay, 0.1f);

    // The Axe is disabled first, or the result of the first half would satisfy the later check.
    // The first contact starts a 0.5 s wait, and the hero leaves and returns while it runs. After
    // the 0.45 s step that wait is over and the Axe is disabled again; a second wait begun on the
    // return would end at about this time and enable it within the next 0.3 s.
    loot->enableOrImportWeaponDelay = 0.5f;
    controller->DisableWeapon(2);
    MoveHero({20, 0, 0});
    MoveHero({0, 0, 0});
    world->StepSeconds(0.1f);
    MoveHero({20, 0, 0});
    MoveHero({0, 0, 0});
    world->StepSeconds(0.45f);
    ASSERT_TRUE(controller->FindWeapon(2)->weaponEnabled);
    controller->DisableWeapon(2);
    world->StepSeconds(0.3f);
    EXPECT_FALSE(controller->FindWeapon(2)->weaponEnabled) << "the second contact started no second hand-over";
}

TEST_F(WeaponPickUp, PickUpsSharingAPromptLeaveItToTheOneStillTouched) {
    MoveHero({0, 0, 0});
    EXPECT_EQ(PromptText(), "Press E to pick up weapon");
    // Halfway between the pick-ups, at 0 and 3.5, the hero touches both. At 3.0 only the cache is
    // still in contact, so the loot's exit must not hide the prompt.
    MoveHero({0, 0, 1.75f});
    ASSERT_EQ(cache->collidingEntities.size(), 1u);
    ASSERT_EQ(loot->collidingEntities.size(), 1u);
    MoveHero({0, 0, 3.0f});
    ASSERT_TRUE(loot->collidingEntities.empty());
    EXPECT_TRUE(Prompt()->activeSelf());
    EXPECT_EQ(PromptText(), "F for the cache");
}

TEST_F(WeaponPickUp, ARestrictedTagSeesNoPromptAndGetsNoWeapon) {
    loot->pickUpTagRequired = true;
    loot->pickUpTags = {"Hero"};
    loot->pickUpRestrictedTags = {"Cursed"};
    // The hero carries the required tag too, so only the restricted one can cause the refusal: a
    // restricted tag outweighs a matching required tag.
    QOR_Utilities::GetStaticQOREntity(world->Find("Hero"))->AddQORTag("Hero");
    QOR_Utilities::GetStaticQOREntity(world->Find("Hero"))->AddQORTag("Cursed");
    MoveHero({0, 0, 0});
    EXPECT_FALSE(Prompt()->activeSelf());
    Press(KeyCode::E);
    world->StepSeconds(0.7f);
    EXPECT_FALSE(controller->FindWeapon(2)->weaponEnabled);
    EXPECT_TRUE(loot->gameObject()->activeInHierarchy()) << "nothing handed over: it stays";
}

TEST_F(WeaponPickUp, AnImportedElementWeaponArrivesEquipped) {
    loot->ImportGlobalWeapon(engine::Resources::Load<QOR_GlobalElement>("QOR-Elements/Spear"));
    EXPECT_EQ(loot->weaponLinkID, 7);
    EXPECT_EQ(loot->weaponLinkName, "Spear");
    loot->CreateGraphic();
    world->StepFrames(1);
    ASSERT_NE(loot->graphicPool.get(), nullptr);
    EXPECT_EQ(loot->graphicPool->name, "SpearModel") << "the Axe copy it replaced is destroyed";
    int copies = 0;
    // A replaced copy may still be listed as a child after its destruction was requested, so only
    // children without such a request count.
    for (engine::Transform* child : loot->transform()->children()) copies += !child->gameObject()->destroyRequested();
    EXPECT_EQ(copies, 1);

    // The yard gives the controller IDs 1 and 2 only, so finding 7 afterwards shows that the
    // element's weapon was added.
    MoveHero({0, 0, 0});
    Press(KeyCode::E);
    world->StepSeconds(1.0f);
    ASSERT_NE(controller->FindWeapon(7), nullptr);
    EXPECT_EQ(controller->CurrentEquippedWeapon()->weaponName, "Spear");
}

TEST_F(WeaponPickUp, AParkedPickUpShownAgainHandsOverAndGoneCharactersAreDropped) {
    MoveHero({0, 0, 0});
    Press(KeyCode::E);
    world->StepSeconds(0.2f);
    // Parked 0.2 s into the hand-over. If the in-progress flag survived, the pick-up could not
    // start another one when shown again.
    QOR_Utilities::PoolObject(loot->gameObject());
    EXPECT_FALSE(loot->pickUpWeaponInProgress) << "parking ends the hand-over";
    loot->gameObject()->SetActive(true);
    // Detached from its parent and put back at the origin, the pick-up is ready for use; the hero
    // then leaves and returns to make a fresh contact.
    loot->transform()->SetParent(nullptr, true);
    loot->transform()->SetPosition({0, 0, 0});
    MoveHero({20, 0, 0});
    MoveHero({0, 0, 0});
    Press(KeyCode::E);
    world->StepSeconds(0.6f);
    EXPECT_TRUE(controller->FindWeapon(2)->weaponEnabled);

    controller->DisableWeapon(2);
    loot->gameObject()->SetActive(true);
    loot->transform()->SetParent(nullptr, true);
    loot->transform()->SetPosition({0, 0, 0});
    MoveHero({20, 0, 0});
    MoveHero({0, 0, 0});
    // The hero is switched off while still in contact rather than walked away, so the pick-up has
    // to notice the inactive character itself.
    world->Find("Hero")->SetActive(false);
    Press(KeyCode::E);
    world->StepSeconds(0.6f);
    EXPECT_TRUE(loot->collidingEntities.empty()) << "an inactive character is dropped";
    EXPECT_FALSE(controller->FindWeapon(2)->weaponEnabled) << "and never armed";
}

TEST_F(WeaponPickUp, APickUpThatCanHandOverNothingSaysSoOnce) {
    engine::GameObject* empty = engine::Engine::Current().CreateGameObject("EmptyCrate");
    empty->AddComponent<QOR_WeaponPickUp>();
    EXPECT_EQ(world->log().Count("The weapon pick-up EmptyCrate names no weapon to hand over"), 1);
    // The shorter text would match a complaint from any pick-up, so a count of 1 means that the
    // crate alone complained.
    EXPECT_EQ(world->log().Count("names no weapon"), 1) << "the yard's pick-ups name the Axe";

    auto* crate = empty->GetComponent<QOR_WeaponPickUp>();
    crate->triggerRequiredToPickUp = false;
    MoveHero({0, 0, 0});
    ASSERT_EQ(crate->collidingEntities.size(), 1u);
    // The loot lies at the origin too, but it waits for a key that is never pressed. An enabled
    // Axe could therefore only come from the crate.
    world->StepSeconds(0.7f);
    EXPECT_FALSE(controller->FindWeapon(2)->weaponEnabled) << "ID 0 hands nothing over";
    EXPECT_TRUE(empty->activeInHierarchy()) << "so the pick-up stays";
}

}  // namespace
}  // namespace QORToolkit
