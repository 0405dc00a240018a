// Equipping, unequipping, enabling, disabling and dropping one weapon: its toggle routine and
// the abilities, groups, objects and displays that follow its equip state.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_ability_group.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"

namespace QORToolkit {

namespace {

// Opacity of the weapon display while it shows an icon; without an icon UIToggleHandler uses zero.
constexpr float kIconAlpha = 0.7f;

// Accepts text only when all of it is one integer that fits an int. "12" gives 12, while "12a", "
// 12", an empty string and an overflowing number give nothing, so ParseAbilityRefs treats such
// entries as names.
std::optional<int> WholeNumber(const std::string& Text) {
    int value = 0;
    const char* end = Text.data() + Text.size();
    const auto [stop, error] = std::from_chars(Text.data(), end, value);
    if (Text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Inner spaces stay: " Fire arms " becomes "FIRE ARMS". The characters pass as unsigned char
// because the C classification functions are undefined for negative values.
std::string TrimmedUpper(const std::string& Text) {
    const auto first = std::find_if_not(Text.begin(), Text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last = std::find_if_not(Text.rbegin(), Text.rend(), [](unsigned char c) { return std::isspace(c); });
    // For text of blanks only, the forward search stops at the end and the backward one at the
    // beginning; the comparison turns that reversed range into an empty string.
    std::string out(first, last.base() > first ? last.base() : first);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

bool Contains(const std::vector<int>& List, int Value) { return std::find(List.begin(), List.end(), Value) != List.end(); }

bool Contains(const std::vector<std::string>& List, const std::string& Value) {
    return std::find(List.begin(), List.end(), Value) != List.end();
}

// The member pointer selects which flag to test, so one filter serves the entity, scroll and
// weapon runners. Each call builds a fresh list of copies, independent of the weapon's own list.
std::shared_ptr<std::vector<AnimatorClipRunnerOverride>> OverridesWhere(
    const std::vector<AnimatorClipRunnerOverride>& All, bool AnimatorClipRunnerOverride::*Target) {
    auto chosen = std::make_shared<std::vector<AnimatorClipRunnerOverride>>();
    for (const AnimatorClipRunnerOverride& entry : All)
        if (entry.*Target) chosen->push_back(entry);
    return chosen;
}

}  // namespace

// ---------------------------------------------------------------- lists of abilities and groups

bool Weapon::AbilityRefs::Lists(int ID, const std::string& Name) const { return Contains(ids, ID) || Contains(names, Name); }

// Lets designers put numbers among the names: IDs {1} with entries {"12", "Slash"} give ids {1,
// 12} and names {"Slash"}. Duplicates are kept, so an ability listed twice is acted on twice.
Weapon::AbilityRefs Weapon::ParseAbilityRefs(const Ints& IDs, const Strings& Entries) {
    AbilityRefs refs{IDs, {}};
    for (const std::string& entry : Entries) {
        if (const std::optional<int> id = WholeNumber(entry))
            refs.ids.push_back(*id);
        else
            refs.names.push_back(entry);
    }
    return refs;
}

// Compares the ID's decimal text with the string entries instead of parsing them, so an entry "12"
// links ability 12. AbilitiesToggleHandler asks this of the entity's weapons to find abilities
// that belong to another one.
bool Weapon::LinksAbility(int AbilityID, const std::string& AbilityName) const {
    return Contains(enableAbilityIDs, AbilityID) || Contains(enableAbilityStrings, std::to_string(AbilityID)) ||
           Contains(enableAbilityStrings, AbilityName);
}

// An ID match is enough by itself; otherwise names are compared without regard to case or
// surrounding blanks.
bool Weapon::GroupListed(int GroupID, const std::string& GroupName, const Ints& IDs, const Strings& Names) {
    if (Contains(IDs, GroupID)) return true;
    const std::string name = TrimmedUpper(GroupName);
    return std::any_of(Names.begin(), Names.end(), [&](const std::string& entry) { return TrimmedUpper(entry) == name; });
}

// ---------------------------------------------------------------- the toggle routine

engine::Routine Weapon::ToggleWeapon(EntityPtr Originator, WeaponState WeaponToggleType, bool QuickToggle) {
    // The routine can be suspended for the whole switch, and a coroutine does not keep its object
    // alive, so this reference does.
    const std::shared_ptr<Weapon> keep = Self();
    if (!Originator) co_return;
    QOR_IEntity& o = *Originator;
    const bool equip = WeaponToggleType == WeaponState::Equip;
    const bool unequip = WeaponToggleType == WeaponState::UnEquip;
    // Raised before the wait below, so the interruption is already visible while the weapon is
    // being put away.
    if (unequip && weaponIsReloading) weaponReloadInterrupted = true;
    SetWeaponAmmoClipCount();
    // States other than equip and unequip have no duration of their own and wait one second.
    const float duration = equip ? enableDuration : unequip ? disableDuration : 1.0f;
    if (equip || unequip) {
        // Clip overrides change before the models and the animation start, so the switch animation
        // is requested with the new set in place.
        AddClipOverrides(Originator, WeaponToggleType);
        // Each model gets its own hosted routine that is not awaited here, so the models move side
        // by side while this routine waits out the duration.
        for (WeaponObj& model : weaponGraphics)
            QOR_Utilities::Host(model.ToggleGraphic(Originator, WeaponToggleType, QuickToggle));
        if (useWeaponEquipAnimations)
            AnimateSituation(Originator, WeaponToggleType, WeaponAnimationType::StartAndStop, !QuickToggle);
    }
    if (weaponSwitchTemporarilyDisableMovement)
        QOR_Utilities::Host(o.StopMovementForDuration(duration, true, weaponSwitchDisableMovementFreezePosition,
                                                      weaponSwitchDisableMovementDisableComponents));
    // Ability activation is blocked for its own configured time, which need not match the switch
    // duration.
    if (weaponSwitchTemporarilyDisableAbilityActivation)
        o.TemporarilyDisableAbilityActivation(disableAbilityActivationDuration);
    // A quick toggle skips the wait and goes straight on to the steps below.
    if (!QuickToggle) co_await engine::WaitForSeconds{duration};
    // The entity's object may have been destroyed during the wait, and everything after this works
    // on it.
    if (!o.gameObject()) co_return;
    SetHandIK(Originator, WeaponToggleType);
    // Groups are handled before single abilities, so the weapon's own ability lists are applied
    // last.
    AbilityGroupToggleHandler(Originator, WeaponToggleType);
    AbilitiesToggleHandler(Originator, WeaponToggleType);
    if (weaponToggleObjectsOnEquipStateChange && (equip || unequip))
        for (const QOR_GameObjectReference& entry : weaponToggleGameObjects)
            if (engine::GameObject* obj = entry.GameObject()) obj->SetActive(equip);
    // Comes after the wait, so an automatic reload does not start while the weapon is still being
    // drawn.
    if (equip && weaponReloadRequired && autoReloadWeaponWhenRequired) QOR_Utilities::Host(ReloadWeaponAmmo(Originator));
    UIToggleHandler(Originator, WeaponToggleType);
    DisplayAmmoOnGUI(Originator, equip);
}

// Adds overrides on equip and clears them on any other state; ToggleWeapon calls it only for equip
// and unequip. Character-state overriding switches it off altogether.
void Weapon::AddClipOverrides(const EntityPtr& Originator, WeaponState WeaponToggleType) {
    if (!useWeaponAnimatorOverrides || overrideWithCKCharacterState) return;
    const auto apply = [&](QOR_AnimationsRunner* Runner, bool AnimatorClipRunnerOverride::*Target) {
        if (!Runner) return;
        auto chosen = OverridesWhere(weaponAnimatorClipRunnerOverrides, Target);
        // A runner for which no entry is flagged is left alone in both directions, so unequipping
        // does not clear overrides this weapon had no part in there.
        if (chosen->empty()) return;
        if (WeaponToggleType == WeaponState::Equip)
            Runner->AddAnimatorClipOverrides(std::move(chosen));
        else
            Runner->ClearAnimatorClipOverrides();
    };
    apply(Originator->animationRunner(), &AnimatorClipRunnerOverride::animationRunnerOnEntity);
    if (const AbilityPtr scroll = Originator->currentScrollAbility())
        apply(scroll->GetCurrentScrollAbilityAnimationRunner(nullptr),
              &AnimatorClipRunnerOverride::animationRunnerOnScrollGraphic);
    for (QOR_AnimationsRunner* runner : GetWeaponAnimationRunners())
        apply(runner, &AnimatorClipRunnerOverride::animationRunnerOnWeapon);
}

// Unequip releases both hands, equip sets each configured hand, and other states change nothing.
void Weapon::SetHandIK(const EntityPtr& Originator, WeaponState WeaponToggleType) {
    QOR_IEntity& o = *Originator;
    if (WeaponToggleType == WeaponState::UnEquip) {
        o.RemoveIKTarget(engine::AvatarIKGoal::LeftHand);
        o.RemoveIKTarget(engine::AvatarIKGoal::RightHand);
        return;
    }
    if (WeaponToggleType != WeaponState::Equip) return;
    const auto hand = [&](engine::AvatarIKGoal Goal, WeaponIKTargetType Type, const QOR_GameObjectReference& OnObject,
                          const std::string& OnTag, float Weight, float Speed) {
        // A hand of type None is skipped, not released: a target set earlier stays until an
        // unequip or a drop removes it.
        if (Type == WeaponIKTargetType::None) return;
        engine::GameObject* target = Type == WeaponIKTargetType::OnObject
                                         ? OnObject.GameObject()
                                         : QOR_Utilities::TraverseObjectForTag(o, OnTag, true, true);
        o.SetIKTarget(Goal, target ? target->transform() : nullptr, Weight, Speed);
    };
    hand(engine::AvatarIKGoal::LeftHand, weaponLeftHandIKTargetType, weaponLeftHandIKOnObject, weaponLeftHandIKOnTag,
         weaponLeftHandIKWeight, weaponLeftHandIKTransitionSpeed);
    hand(engine::AvatarIKGoal::RightHand, weaponRightHandIKTargetType, weaponRightHandIKOnObject,
         weaponRightHandIKOnTag, weaponRightHandIKWeight, weaponRightHandIKTransitionSpeed);
}

// ---------------------------------------------------------------- handlers

void Weapon::AbilitiesToggleHandler(const EntityPtr& Originator, WeaponState WeaponToggleType) {
    QOR_IEntity& o = *Originator;
    // Parsed once for both the drop and the equip branch, so numeric strings count as IDs in
    // either case.
    const AbilityRefs enable = ParseAbilityRefs(enableAbilityIDs, enableAbilityStrings);
    if (WeaponToggleType == WeaponState::Drop) {
        // With the apply flag on, DeleteWeapon deletes the listed abilities, None leaves them
        // alone and any other action only disables them.
        if (!weaponDropActionApplyToWeaponEnableAbilities || weaponDropAction == WeaponDropAction::None) return;
        const bool remove = weaponDropAction == WeaponDropAction::DeleteWeapon;
        for (int id : enable.ids) remove ? o.DeleteAbility(id) : o.DisableAbility(id);
        for (const std::string& name : enable.names) remove ? o.DeleteAbility(name) : o.DisableAbility(name);
        return;
    }
    // Unequipping changes no abilities here; they keep their state until an equip or a drop.
    if (WeaponToggleType != WeaponState::Equip) return;
    if (enableAbilitiesWhenEquipped) {
        for (int id : enable.ids) o.EnableAbility(id);
        for (const std::string& name : enable.names) o.EnableAbility(name);
        // When every unlisted ability is to be disabled, links no longer matter, so the list of
        // weapons stays empty and the link test is false throughout.
        const std::vector<WeaponPtr> weapons = disableAllOtherAbilitiesNotListed ? std::vector<WeaponPtr>{} : o.AllWeapons();
        for (const AbilityPtr& ability : o.CurrentAbilities()) {
            // Abilities this weapon lists are skipped first, so one shared with another weapon
            // stays enabled. If this weapon lists 1 and another lists 12, the linked option
            // disables 12 but leaves an ability that no weapon lists as it was.
            if (!ability || enable.Lists(ability->abilityID, ability->name)) continue;
            const bool linked = std::any_of(weapons.begin(), weapons.end(), [&](const WeaponPtr& weapon) {
                return weapon && weapon->LinksAbility(ability->abilityID, ability->name);
            });
            if (disableAllOtherAbilitiesNotListed || (disableAllAbilitiesLinkedToOtherWeapons && linked))
                o.DisableAbility(ability->abilityID);
        }
    }
    // The disable pass runs second, so an ability in both lists ends up disabled.
    if (!disableAbilitiesWhenEquipped) return;
    const AbilityRefs disable = ParseAbilityRefs(disableAbilityIDs, disableAbilityStrings);
    for (int id : disable.ids) o.DisableAbility(id);
    for (const std::string& name : disable.names) o.DisableAbility(name);
    if (!enableAllOtherAbilitiesNotListed) return;
    // This can turn back on what the first pass disabled: with both "all others" options set,
    // every ability outside the disable list ends up enabled.
    for (const AbilityPtr& ability : o.CurrentAbilities())
        if (ability && !disable.Lists(ability->abilityID, ability->name)) o.EnableAbility(ability->abilityID);
}

// Follows the same pattern as AbilitiesToggleHandler, including doing nothing on unequip, but
// groups have separate ID and name lists, so a number among the names is not read as an ID.
void Weapon::AbilityGroupToggleHandler(const EntityPtr& Originator, WeaponState WeaponToggleType) {
    QOR_IEntity& o = *Originator;
    if (WeaponToggleType == WeaponState::Drop) {
        if (!weaponDropActionApplyToAssignedGroups || weaponDropAction == WeaponDropAction::None) return;
        const bool remove = weaponDropAction == WeaponDropAction::DeleteWeapon;
        for (int id : enableAbilityGroupIDs) remove ? o.DeleteAbilityGroup(id) : o.ToggleAbilityGroup(id, false);
        for (const std::string& name : enableAbilityGroupNames)
            remove ? o.DeleteAbilityGroup(name) : o.ToggleAbilityGroup(name, false);
        return;
    }
    if (WeaponToggleType != WeaponState::Equip) return;
    // Switches every group missing from the given lists. The lists are parameters because the
    // enable pass turns the others off and the disable pass turns them on.
    const auto toggleOthers = [&](const Ints& IDs, const Strings& Names, bool Enabled) {
        for (const AbilityGroupPtr& group : o.AllAbilityGroups())
            if (group && !GroupListed(group->groupID, group->groupName, IDs, Names))
                o.ToggleAbilityGroup(group->groupID, Enabled);
    };
    if (enableAbilityGroupsWhenEquipped) {
        for (int id : enableAbilityGroupIDs) o.ToggleAbilityGroup(id, true);
        for (const std::string& name : enableAbilityGroupNames) o.ToggleAbilityGroup(name, true);
        if (disableAllOtherGroupsNotListed) toggleOthers(enableAbilityGroupIDs, enableAbilityGroupNames, false);
    }
    // As with abilities, disabling comes last and wins for a group in both lists.
    if (!disableAbilityGroupWhenEquipped) return;
    for (int id : disableAbilityGroupIDs) o.ToggleAbilityGroup(id, false);
    for (const std::string& name : disableAbilityGroupNames) o.ToggleAbilityGroup(name, false);
    if (enableAllOtherGroupsNotListed) toggleOthers(disableAbilityGroupIDs, disableAbilityGroupNames, true);
}

void Weapon::UIToggleHandler(const EntityPtr& Originator, WeaponState WeaponToggleType) {
    QOR_IEntity& o = *Originator;
    if (WeaponToggleType == WeaponState::Drop) {
        // Icons are removed only when the drop deletes the weapon; after any other drop action
        // they stay.
        if (!weaponDropActionApplyToAssignedUI || weaponDropAction != WeaponDropAction::DeleteWeapon) return;
        for (int icon : o.FindIconsLinkedToWeapon(weaponID)) o.DeleteIconUI(icon);
        return;
    }
    const QOR_Controller* controller = ControllerOf(o);
    // An entity without a controller, or a controller without an image, has no display to update.
    // The drop branch above needs neither, so it comes first.
    engine::RawImage* display = controller ? controller->weaponImageGUI.RawImage() : nullptr;
    if (!display) return;
    if (WeaponToggleType == WeaponState::UnEquip) {
        display->texture.clear();
        display->enabled = false;
        return;
    }
    if (WeaponToggleType != WeaponState::Equip) return;
    display->enabled = true;
    const engine::Texture2D* icon = weaponIconImage.Texture2D();
    if (icon) display->texture = icon->name;
    // A weapon without an icon leaves the display enabled but fully transparent, so whatever
    // texture it held before cannot be seen.
    display->color.a = icon ? kIconAlpha : 0.0f;
}

// ---------------------------------------------------------------- enabling, disabling, dropping

engine::Routine Weapon::Enable(float delay, EntityPtr Originator, bool RunSetup, bool EquipWeapon) {
    const std::shared_ptr<Weapon> keep = Self();
    // With no delay the routine does not suspend here.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    weaponEnabled = true;
    // Pools are created before the setup call, which may go on to equip this weapon.
    CreateObjectPools();
    if (RunSetup && Originator) Originator->SetupWeaponsAndScrollAbilities(EquipWeapon ? weaponID : -1, true);
}

// Without an entity the weapon is still marked disabled and its models put away; only the
// unblocking and the setup are skipped.
void Weapon::Disable(const EntityPtr& Originator, bool RunSetup) {
    if (Originator) Unblock(Originator);
    weaponEnabled = false;
    DisableWeaponGraphics();
    if (RunSetup && Originator) Originator->SetupWeaponsAndScrollAbilities(-1, true);
}

// Whatever the drop action, the weapon leaves the hands: models parked and hand IK removed.
float Weapon::DropWeapon(const EntityPtr& Originator) {
    // Zero tells the caller that nothing was dropped.
    if (!enableWeaponDrop || !Originator) return 0.0f;
    QOR_IEntity& o = *Originator;
    // The replacement is stored in the field, so a drop that goes ahead never returns the zero
    // that means refusal.
    if (weaponDropDuration == 0.0f) weaponDropDuration = 0.1f;
    Unblock(Originator);
    AnimateSituation(Originator, WeaponState::Drop, WeaponAnimationType::StartAndStop, true);
    // The drop object runs as its own routine, so its delay does not hold up the steps below.
    if (useWeaponDropObject) QOR_Utilities::Host(ActivateGraphic(Originator, WeaponGraphicType::WeaponDropObject));
    AbilitiesToggleHandler(Originator, WeaponState::Drop);
    AbilityGroupToggleHandler(Originator, WeaponState::Drop);
    UIToggleHandler(Originator, WeaponState::Drop);
    DisableWeaponGraphics();
    o.RemoveIKTarget(engine::AvatarIKGoal::LeftHand);
    o.RemoveIKTarget(engine::AvatarIKGoal::RightHand);
    // Any action but None disables the weapon; with None it leaves the hands yet stays enabled.
    if (weaponDropAction != WeaponDropAction::None) weaponEnabled = false;
    if (weaponDropAction == WeaponDropAction::DeleteWeapon) o.DeleteWeapon(weaponID);
    return weaponDropDuration;
}

}  // namespace QORToolkit
