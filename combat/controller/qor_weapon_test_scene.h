/*
 * Loads a small JSON scene into a test world and gives weapon tests direct handles on what it
 * holds. The fixture writes the resource files to a temporary directory, builds the world over it,
 * steps one frame and then looks up the hero's parts. Tests start routines through the controller
 * and read the result back as plain values, such as the name of the object a model hangs from.
 */
#pragma once
// The armoury the weapon tests share: a hero with an animator, hand, holster and grip, three
// weapons (Sword, Pistol, Bow) with one model each, three abilities and a weapon display.
// Start-up equips the Sword at once.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_ik_controller.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/scene/resources.h"
#include "engine/testing/world.h"

namespace QORToolkit::testing {

// References are paths from a root object, such as Hero/Hand, so renaming an object means changing
// the paths that name it. Only the Sword has a place for its unequipped model and asks to stay
// visible there; the Pistol and Bow name just the hand. Mana regeneration and the Sword's drop
// delay are zero, so neither adds a timed change to a test.
constexpr const char* kArmoury = R"({"name": "Armoury", "objects": [
  {"name": "Canvas", "children": [{"name": "WeaponImage", "components": [{"type": "RawImage"}]},
                                  {"name": "AmmoText", "components": [{"type": "Text"}]}]},
  {"name": "Templates", "active": false, "children": [
    {"name": "Blade", "children": [{"name": "Tip", "tag": "QOR/WeaponTip", "active": false}]},
    {"name": "Gun"}, {"name": "Limb"}, {"name": "Spark"},
    {"name": "Loot", "components": [{"type": "QOR_WeaponPickUp"}]}]},
  {"name": "Hero", "components": [
    {"type": "Animator", "runtimeAnimatorController": {"asset": "HeroRig"}},
    {"type": "QOR_StateManager"},
    {"type": "QOR_Controller", "logDiagnosticToConsole": true, "manaRegenPerSecond": 0,
     "weaponImageGUI": {"refVal": {"ref": "Canvas/WeaponImage"}},
     "weaponAmmoGUIText": {"refVal": {"ref": "Canvas/AmmoText"}},
     "Abilities": [{"name": "Slash", "abilityID": 1, "abilityType": "RayCast"},
                   {"name": "Shoot", "abilityID": 2, "abilityType": "RayCast"},
                   {"name": "Volley", "abilityID": 12, "abilityType": "RayCast"}],
     "Weapons": [
       {"weaponName": "Sword", "weaponID": 1, "weaponIconImage": {"refVal": {"asset": "SwordIcon"}},
        "weaponDropObject": {"refVal": {"ref": "Templates/Loot"}}, "weaponDropObjectDelay": 0,
        "weaponLeftHandIKTargetType": "OnObject", "weaponLeftHandIKOnObject": {"refVal": {"ref": "Hero/Grip"}},
        "weaponGraphics": [{"weaponObjMainGraphic": {"refVal": {"ref": "Templates/Blade"}},
          "weaponEnabledPositionOnObject": {"refVal": {"ref": "Hero/Hand"}},
          "weaponDisabledPositionOnObject": {"refVal": {"ref": "Hero/Back"}}, "showWeaponWhenDisabled": true}]},
       {"weaponName": "Pistol", "weaponID": 2,
        "weaponGraphics": [{"weaponObjMainGraphic": {"refVal": {"ref": "Templates/Gun"}},
          "weaponEnabledPositionOnObject": {"refVal": {"ref": "Hero/Hand"}}}]},
       {"weaponName": "Bow", "weaponID": 3,
        "weaponGraphics": [{"weaponObjMainGraphic": {"refVal": {"ref": "Templates/Limb"}},
          "weaponEnabledPositionOnObject": {"refVal": {"ref": "Hero/Hand"}}}]}]}],
   "children": [{"name": "Hand"}, {"name": "Back"}, {"name": "Grip"}]},
  {"name": "Dummy", "transform": {"position": [0, 0, 3]}, "components": [{"type": "QOR_StateManager"}]}]})";

class WeaponArena : public ::testing::Test {
protected:
    // The resource files are written before the world is built and the scene loaded, because the
    // scene names HeroRig and SwordIcon as assets.
    void SetUp() override {
        dir.Write("resources/HeroRig.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "Armed", "type": "Bool"}, {"name": "Draw", "type": "Trigger"},
                           {"name": "Aim", "type": "Float"}],
            "layers": [{"states": [{"name": "Idle", "motion": "IdleClip", "loop": true}]}]})");
        // Neither the scene nor the rig refers to DrawClip or AimClip; they are there for tests
        // that assign them by name.
        dir.Write("resources/DrawClip.json", R"({"type": "AnimationClip", "length": 1.0})");
        dir.Write("resources/AimClip.json", R"({"type": "AnimationClip", "length": 1.0})");
        dir.Write("resources/SwordIcon.json", R"({"type": "Texture2D"})");
        world = std::make_unique<engine::testing::World>(dir.path());
        // A failed load leaves SetUp here with the handles below still null, and GoogleTest then
        // skips the test body.
        ASSERT_TRUE(world->LoadSceneJson(kArmoury));
        world->StepFrames(1);
        controller = world->Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world->Find("Hero"));
        animator = world->Find("Hero")->GetComponent<engine::Animator>();
        sword = controller->FindWeapon("Sword");
        pistol = controller->FindWeapon("Pistol");
        bow = controller->FindWeapon("Bow");
    }

    // Needs a weapon with at least one graphic, since front() on an empty list is undefined. The
    // pointer itself may be null, which Place reports as "none".
    engine::GameObject* Model(const WeaponPtr& Weapon) { return Weapon->GetWeaponGraphics().front(); }

    // Where a model is: "Hand", "Back", or "parked" when put away in the toolkit pool.
    std::string Place(const WeaponPtr& Weapon) {
        engine::GameObject* model = Model(Weapon);
        if (!model) return "none";
        // Activity is tested before the parent, so an inactive model counts as parked whatever it
        // is attached to.
        if (!model->activeInHierarchy()) return "parked";
        engine::Transform* parent = model->transform()->parent();
        return parent ? parent->gameObject()->name : "world";
    }

    // An object of the inactive template holder, which path look-ups do not reach.
    engine::GameObject* Template(const std::string& Name) {
        // The first object with exactly this name wins, so a name used twice depends on the order
        // of the list.
        for (engine::GameObject* object : engine::LiveObjects(true))
            if (object->name == Name) return object;
        return nullptr;
    }

    void Run(engine::Routine Routine) { controller->StartCoroutine(std::move(Routine)); }

    // Null means either that the hero has no IK controller or that the controller has no left-hand
    // target.
    engine::Transform* LeftHandTarget() {
        auto* ik = world->Find("Hero")->GetComponent<QOR_IKController>();
        return ik ? ik->leftHandTarget.get() : nullptr;
    }

    // Members are destroyed in reverse order, so the world goes before the directory its resources
    // came from.
    engine::testing::TempDir dir;
    std::unique_ptr<engine::testing::World> world;
    // The world owns the controller and animator; these plain pointers hold only while their
    // objects exist.
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
    engine::Animator* animator = nullptr;
    WeaponPtr sword;
    WeaponPtr pistol;
    WeaponPtr bow;
};

}  // namespace QORToolkit::testing
