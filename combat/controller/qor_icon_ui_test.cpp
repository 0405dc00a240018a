/*
 * Drives a small scene through pointer events, frame steps and direct calls, and checks what the
 * slots show and link to afterwards. The fixture builds a fresh world for each test from kSlotBar,
 * steps one frame so the slots are running, and reaches them by ID through the hero's controller.
 * Tests that switch an ability or weapon on or off call Reshow next, because slots relink when
 * their objects are enabled. Drags go through the current event system, so they exercise the
 * controller component and the record together.
 */
#include "combat/controller/qor_icon_ui.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_icon_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace QORToolkit {
namespace {

using IconType = QOR_IconUI::IconType;
using ActionType = QOR_IconUI::ActionType;

// A hero with three abilities and two weapons, and a bar of five 100 x 100 slots along the
// bottom of the 1920 x 1080 screen: Punch (Kick stands in while it is off), Sword, a Source
// slot of Kick, a Static slot of Zap and a Dynamic slot of Pistol that empties when dropped
// on nothing. Each slot has a fill overlay as its first child.
constexpr const char* kSlotBar = R"({"name": "SlotBar", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Tip", "active": false, "children": [
      {"name": "Name", "components": [{"type": "Text"}]}, {"name": "Mana", "components": [{"type": "Text"}]}]},
    {"name": "Slot1", "components": [{"type": "RectTransform", "anchoredPosition": [-300, -400]}],
     "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
    {"name": "Slot2", "components": [{"type": "RectTransform", "anchoredPosition": [-150, -400]}],
     "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
    {"name": "Slot3", "components": [{"type": "RectTransform", "anchoredPosition": [0, -400]}]},
    {"name": "Slot4", "components": [{"type": "RectTransform", "anchoredPosition": [150, -400]}]},
    {"name": "Slot5", "components": [{"type": "RectTransform", "anchoredPosition": [300, -400]}]}]},
  {"name": "Hero", "components": [
    {"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "manaRegenPerSecond": 0,
     "Abilities": [
       {"name": "Punch", "abilityID": 1, "abilityType": "RayCast", "iconImage": {"refVal": {"asset": "PunchIcon"}},
        "abilityRecast": 10, "manaCost": 7},
       {"name": "Kick", "abilityID": 2, "abilityType": "RayCast", "iconImage": {"refVal": {"asset": "KickIcon"}},
        "manaCost": 3},
       {"name": "Zap", "abilityID": 3, "abilityType": "RayCast"}],
     "Weapons": [{"weaponName": "Sword", "weaponID": 1, "weaponIconImage": {"refVal": {"asset": "SwordIcon"}},
                  "weaponSwitchTemporarilyDisableAbilityActivation": false},
                 {"weaponName": "Pistol", "weaponID": 2, "weaponSwitchTemporarilyDisableAbilityActivation": false}],
     "IconUIs": [
       {"iconName": "PunchSlot", "iconID": 1, "iconType": "AbilityActivation", "iconUIAbilityID": 1,
        "substituteAbilityWhenDisabled": true, "iconUISubstituteAbilityIDs": [0, 2],
        "iconObject": {"refVal": {"ref": "Canvas/Slot1"}}, "toolTip": {"refVal": {"ref": "Canvas/Tip"}},
        "toolTipNameText": {"refVal": {"ref": "Canvas/Tip/Name"}},
        "toolTipManaText": {"refVal": {"ref": "Canvas/Tip/Mana"}}},
       {"iconName": "SwordSlot", "iconID": 2, "iconType": "WeaponEquip", "iconUIWeaponID": 1,
        "iconObject": {"refVal": {"ref": "Canvas/Slot2"}}},
       {"iconName": "KickSource", "iconID": 3, "iconType": "AbilityActivation", "iconUIAbilityID": 2,
        "actionType": "Source", "iconObject": {"refVal": {"ref": "Canvas/Slot3"}}},
       {"iconName": "ZapStatic", "iconID": 4, "iconType": "AbilityActivation", "iconUIAbilityID": 3,
        "actionType": "Static", "iconObject": {"refVal": {"ref": "Canvas/Slot4"}}},
       {"iconName": "PistolSlot", "iconID": 5, "iconType": "WeaponEquip", "iconUIWeaponID": 2,
        "removeOnEmptyDrag": true, "iconObject": {"refVal": {"ref": "Canvas/Slot5"}}}]}]}]})";

// Screen centres of the slots, and a point over nothing.
engine::Vector2 SlotCentre(int Slot) { return {660.0f + 150.0f * static_cast<float>(Slot - 1), 140.0f}; }
// Slot 1 is centred at x 960 - 300 = 660 and y 540 - 400 = 140, measured from the bottom left. The
// slots reach up to y 190, so a point at y 900 is clear of them.
const engine::Vector2 kEmptyScreen{960.0f, 900.0f};

class SlotBar : public ::testing::Test {
protected:
    // The icon assets are written before the world opens the folder, and one frame is stepped so
    // that a test starts with running slots. Zap and Pistol have no icon of their own.
    void SetUp() override {
        for (const char* icon : {"PunchIcon", "KickIcon", "SwordIcon"})
            dir.Write(std::string("resources/") + icon + ".json", R"({"type": "Texture2D"})");
        world = std::make_unique<engine::testing::World>(dir.path());
        ASSERT_EQ(world->LoadSceneJson(kSlotBar).error(), "");
        world->StepFrames(1);
        controller = world->Find("Hero")->GetComponent<QOR_Controller>();

        hero = QOR_Utilities::GetStaticQOREntity(world->Find("Hero"));
    }

    // The helpers below dereference this result unchecked, so use them only for slots that are
    // still in the controller's list.
    IconPtr Slot(int ID) { return controller->FindIconUI(ID); }
    engine::RawImage* Image(int ID) { return Slot(ID)->iconTexture.get(); }
    std::string Shown(int ID) { return Image(ID)->texture; }
    std::string TipName() { return Slot(1)->toolTipNameText.Text()->text; }
    // Re-runs the slot's enable handler, as showing the slot's object again does.
    void Reshow(int ID) {
        engine::GameObject* slot = Slot(ID)->iconObject.GameObject();
        // Hiding comes first: the slot is already active, and the handler runs on the change to
        // enabled.
        slot->SetActive(false);
        slot->SetActive(true);
    }
    // The pointer travels in two moves, as in a real drag: from slot 1 to slot 2 its x goes 660,
    // 735, 810, and the release at the target makes the drop.
    void Drag(int From, const engine::Vector2& To) {
        auto& events = engine::EventSystem::Current();
        events.PointerDown(SlotCentre(From));
        events.PointerMove((SlotCentre(From) + To) * 0.5f);
        events.PointerMove(To);
        events.PointerUp(To);
    }

    // Members are destroyed in reverse order, so hero is released before the world, and the world
    // goes before the folder it was opened on. controller is a plain pointer into the world and
    // must not be used after it.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
};

TEST_F(SlotBar, StartUpShowsEachSlotsIconAndItsTooltipTexts) {
    EXPECT_EQ(Shown(1), "PunchIcon");
    EXPECT_EQ(Shown(2), "SwordIcon");
    // Both links are 1 yet mean different things: ability 1 is Punch and weapon 1 is Sword, told
    // apart by the slot's type.
    EXPECT_EQ(Slot(1)->currentUILinkedID, 1);
    EXPECT_EQ(Slot(2)->currentUILinkedID, 1);
    EXPECT_EQ(TipName(), "Punch");
    EXPECT_EQ(Slot(1)->toolTipManaText.Text()->text, "7");
    auto* slot = world->Find("Canvas/Slot1")->GetComponent<QOR_IconController>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->IconUI, Slot(1)) << "the list and the component share the record";
    EXPECT_FALSE(world->Find("Canvas/Slot1")->GetComponent<engine::Button>()->enabled) << "off from the first frame";
}

TEST_F(SlotBar, ThePointerOverAnAbilitySlotShowsItsTooltipAndLeavingHidesIt) {
    engine::GameObject* tip = Slot(1)->toolTip.GameObject();
    ASSERT_NE(tip, nullptr);
    auto& events = engine::EventSystem::Current();
    // A press stands in for hovering here: it brings the pointer over the slot, and the release
    // takes it away again.
    events.PointerDown(SlotCentre(1));
    EXPECT_TRUE(tip->activeSelf());
    events.PointerUp(SlotCentre(1));
    EXPECT_FALSE(tip->activeSelf());
    Slot(1)->toolTipShowOnHover = false;
    events.PointerDown(SlotCentre(1));
    EXPECT_FALSE(tip->activeSelf());
    events.PointerUp(SlotCentre(1));
}

// Walks through the three outcomes of LinkAbility: Punch off gives Kick from the list 0, 2; Kick
// off too leaves no substitute and greys the slot; Punch back on relinks ability 1 and lifts the
// grey.
TEST_F(SlotBar, ADisabledAbilityShowsAnEnabledSubstituteElseGreysOut) {
    controller->DisableAbility(1);
    Reshow(1);
    EXPECT_EQ(Shown(1), "KickIcon");
    EXPECT_EQ(Slot(1)->currentUILinkedID, 2) << "the listed 0 counts as none";
    EXPECT_EQ(TipName(), "Kick");
    EXPECT_TRUE(Slot(1)->isEnabled);
    EXPECT_EQ(Image(1)->color, engine::Color(1.0f));

    controller->DisableAbility(2);
    Reshow(1);
    EXPECT_FALSE(Slot(1)->isEnabled);
    EXPECT_EQ(Image(1)->color, engine::Color(0.454f, 0.454f, 0.454f, 1.0f));

    controller->EnableAbility(1);
    Reshow(1);
    EXPECT_EQ(Shown(1), "PunchIcon");
    EXPECT_EQ(Slot(1)->currentUILinkedID, 1);
    EXPECT_TRUE(Slot(1)->isEnabled);
}

TEST_F(SlotBar, ADisabledWeaponGreysItsSlotAndAGreySlotClicksNothing) {
    ASSERT_EQ(controller->currentEquippedWeaponID, 1);
    controller->DisableWeapon(2);
    Reshow(5);
    EXPECT_FALSE(Slot(5)->isEnabled);
    // Passing true skips isClickable, so the grey state alone has to refuse here. The two seconds
    // give a weapon switch time to show, if one had started, before the equipped weapon is read.
    Slot(5)->Click(true);
    world->StepSeconds(2.0f);
    EXPECT_EQ(controller->currentEquippedWeaponID, 1);
    controller->EnableWeapon(2, false, false);
    Reshow(5);
    EXPECT_TRUE(Slot(5)->isEnabled);
    Slot(5)->Click(false);
    world->StepSeconds(2.0f);
    EXPECT_EQ(controller->currentEquippedWeaponID, 2);
}

TEST_F(SlotBar, AClickTriggersTheLinkedAbilityUnlessTheSlotIsNotClickable) {
    std::vector<std::string> casts;
    controller->onAbilityActivation.Subscribe([&](std::string Name, int) { casts.push_back(Name); });
    // The flag makes a cast raise the event, so the empty list below means no cast and not a
    // silent one.
    for (auto& ability : controller->CurrentAbilities()) ability->abilityActivationRaiseEvent = true;
    Slot(1)->isClickable = false;
    Slot(1)->Click(false);
    world->StepFrames(3);
    EXPECT_TRUE(casts.empty());
    Slot(1)->Click(true);
    world->StepFrames(3);
    EXPECT_EQ(casts, std::vector<std::string>{"Punch"});
}

TEST_F(SlotBar, TheFillShowsTheRemainingCooldownOnlyOnEveryFifthFrame) {
    ASSERT_TRUE(controller->FindAbility(1)->Activate(hero, true, false, false, false)) << world->log().Dump();
    // Five of Punch's ten seconds of recast have passed, so the fill should read about 0.5. The
    // tolerance of 0.025 is a quarter of a second, which leaves room for the frames stepped below.
    world->StepSeconds(5.0f);
    auto* fill = world->Find("Canvas/Slot1/Fill")->GetComponent<engine::Image>();
    ASSERT_EQ(Slot(1)->countdownFillOverlay.get(), fill) << "the first child's image";
    // A full fill differs from the expected 0.5, so the first refresh is counted as a change.
    fill->SetFillAmount(1.0f);
    int refreshes = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const float before = fill->fillAmount();
        world->StepFrames(1);
        if (fill->fillAmount() == before) continue;
        ++refreshes;
        EXPECT_EQ(engine::Time::frameCount % 5, 0);
        EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.025f);
    }
    // Ten frames in a row hold exactly two whose count divides by 5, whichever frame the loop
    // starts on.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(SlotBar, DraggingSwapsDynamicSlotsCopiesSourcesAndLeavesStaticSlotsAlone) {
    struct Case {
        const char* what;
        int from, to;
        int fromLinkAfter, toLinkAfter;
        IconType fromTypeAfter, toTypeAfter;
    };
    // The cases build on each other in this order. The first turns slot 1 into Sword and slot 2
    // into Punch, so the third drags Punch, not Sword, onto Zap. Links can match across kinds, as
    // slot 5 goes from weapon 2 to ability 2, so the type is checked too.
    const Case cases[] = {
        {"Dynamic onto Dynamic swaps", 1, 2, 1, 1, IconType::WeaponEquip, IconType::AbilityActivation},
        {"Source onto Dynamic copies", 3, 5, 2, 2, IconType::AbilityActivation, IconType::AbilityActivation},
        {"onto Static nothing", 2, 4, 1, 3, IconType::AbilityActivation, IconType::AbilityActivation},
    };
    for (const Case& c : cases) {
        Drag(c.from, SlotCentre(c.to));
        EXPECT_EQ(Slot(c.from)->iconType, c.fromTypeAfter) << c.what;
        EXPECT_EQ(Slot(c.to)->iconType, c.toTypeAfter) << c.what;
        EXPECT_EQ(Slot(c.from)->currentUILinkedID, c.fromLinkAfter) << c.what;
        EXPECT_EQ(Slot(c.to)->currentUILinkedID, c.toLinkAfter) << c.what;
        EXPECT_EQ(QOR_IconController::selectedIcon(), nullptr) << c.what;
    }
    EXPECT_EQ(Shown(1), "SwordIcon");
    EXPECT_EQ(Shown(2), "PunchIcon");
    EXPECT_EQ(Shown(5), "KickIcon");
    EXPECT_EQ(Slot(3)->iconType, IconType::AbilityActivation) << "a source never changes";
}

TEST_F(SlotBar, ADynamicSlotDroppedOnNothingEmptiesAndKeepsItsWeaponID) {
    Drag(5, kEmptyScreen);
    EXPECT_EQ(Slot(5)->iconType, IconType::EmptyIcon);
    EXPECT_EQ(Image(5)->color.a, 0.0f);
    EXPECT_FALSE(world->Find("Canvas/Slot5")->GetComponent<engine::Button>()->enabled);
    // Emptying neither takes the record off the hero's list nor resets iconUIWeaponID, so the
    // lookup by weapon still finds slot 5.
    EXPECT_EQ(controller->FindIconsLinkedToWeapon(2), std::vector<int>{5}) << "an emptied slot keeps the weapon ID";
    Drag(2, kEmptyScreen);
    EXPECT_EQ(Slot(2)->iconType, IconType::WeaponEquip) << "without removeOnEmptyDrag the slot stays";
    world->StepFrames(1);
    EXPECT_EQ(world->Find("Canvas/Icon"), nullptr) << "the floating image is gone";
}

TEST_F(SlotBar, ASlotRemovedMidDragLeavesNoSelectionBehind) {
    auto& events = engine::EventSystem::Current();
    events.PointerDown(SlotCentre(1));
    // The move ends at x 700, still inside slot 1, which spans 610 to 710: enough to start the
    // drag without reaching slot 2.
    events.PointerMove(SlotCentre(1) + engine::Vector2(40.0f, 0.0f));
    ASSERT_NE(QOR_IconController::selectedIcon(), nullptr);
    ASSERT_NE(QOR_IconController::dragIcon(), nullptr);
    engine::GameObject* dragged = world->Find("Canvas/Slot1");
    engine::Destroy(dragged);
    world->StepFrames(1);
    EXPECT_EQ(QOR_IconController::selectedIcon(), nullptr);
    EXPECT_EQ(controller->FindIconUI(1), nullptr) << "a destroyed slot leaves the character";
    // The pointer goes on moving after its slot is gone, so the release over slot 2 must cope with
    // no selection.
    events.PointerMove(SlotCentre(2));
    events.PointerUp(SlotCentre(2));
    EXPECT_EQ(Slot(2)->iconType, IconType::WeaponEquip) << "the drop finds nothing selected";
}

TEST_F(SlotBar, SlotsAreFoundAddedAndDeletedByIDOrName) {
    EXPECT_EQ(controller->FindIconUI("SwordSlot"), Slot(2));
    EXPECT_EQ(controller->FindIconUI("swordslot"), nullptr);
    EXPECT_EQ(hero->FindIconUI(9), nullptr);
    // The record has no object and stays an EmptyIcon, so the weapon lookup has to go by
    // iconUIWeaponID and not by type. It is listed after slot 5 because it was added last.
    auto extra = std::make_shared<QOR_IconUI>();
    extra->iconID = 9;
    extra->iconUIWeaponID = 2;
    hero->AddIconUI(extra);
    EXPECT_EQ(extra->Originator.lock(), hero);
    EXPECT_EQ(hero->FindIconsLinkedToWeapon(2), (std::vector<int>{5, 9}));
    hero->DeleteIconUI("SwordSlot");
    hero->DeleteIconUI(9);
    hero->DeleteIconUI(42);
    // Five slots plus one, less SwordSlot and slot 9, leaves four; deleting the unknown 42 changes
    // nothing.
    EXPECT_EQ(controller->IconUIs.size(), 4u);
    EXPECT_NE(world->Find("Canvas/Slot2"), nullptr) << "the slot's object stays";
}

TEST_F(SlotBar, AWeaponDroppedForGoodTakesItsSlotsAlong) {
    const WeaponPtr pistol = controller->FindWeapon(2);
    pistol->weaponDropAction = Weapon::WeaponDropAction::DeleteWeapon;
    pistol->weaponDropActionApplyToAssignedUI = true;
    // The handler is called directly with the drop state, without going through a drop. Slot 5
    // goes because it is linked to weapon 2; Sword's slot has another weapon ID and stays.
    pistol->UIToggleHandler(hero, WeaponState::Drop);
    EXPECT_EQ(controller->FindIconUI("PistolSlot"), nullptr);
    EXPECT_NE(controller->FindIconUI("SwordSlot"), nullptr);
}

}  // namespace
}  // namespace QORToolkit
