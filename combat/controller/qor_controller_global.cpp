// Global elements on a character: the copies standing for placeholder entries, their refresh
// on a reload and elements added while the game runs.
#include <algorithm>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ai_rule.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_global_element.h"
#include "engine/core/fields_json.h"

namespace QORToolkit {

namespace {

// Empty slots are skipped before Matches runs, so a predicate may use its argument without a null
// check. With no match the result is Items.end(), which callers compare before dereferencing. The
// iterator points into the list passed in, and a push_back on that list can invalidate it.
template <class List, class Match> auto FindIn(List& Items, Match Matches) {
    return std::find_if(Items.begin(), Items.end(), [&](const auto& item) { return item && Matches(*item); });
}

}  // namespace

// The source record is copied first and the placeholder's settings are laid over it, so the
// placeholder wins. Enable state and key change only when their override flag is set, while the
// game-type pair is taken over unconditionally.
AbilityPtr QOR_Controller::CopyElementAbility(const QOR_Ability& Source, const QOR_Ability& Placeholder) {
    auto copy = std::make_shared<QOR_Ability>();
    engine::Json::Copy(Source, *copy);
    if (Placeholder.globalAbilityOverrideEnableStatus) copy->abilityEnabled = Placeholder.abilityEnabled;
    if (Placeholder.globalAbilityOverrideKeyTrigger) copy->key = Placeholder.key;
    copy->globalAbilitiesEnableGameTypeModification = Placeholder.globalAbilitiesEnableGameTypeModification;
    copy->globalAbilitiesGameTypeModification = Placeholder.globalAbilitiesGameTypeModification;
    // Conversion needs the filled copy; done before the Json copy, its results would be
    // overwritten.
    if (copy->globalAbilitiesEnableGameTypeModification)
        copy->ConvertToGameType(copy->globalAbilitiesGameTypeModification);
    copy->globalElementSource = Placeholder.globalAbilities;
    return copy;
}

// Returns null when the placeholder names no element or the element holds no weapon, and
// ReloadGlobalElements skips such a placeholder. The copy's weaponID comes from the element's
// weapon, so a placeholder's own -1 does not reach it.
WeaponPtr QOR_Controller::CopyElementWeapon(const Weapon& Placeholder) {
    const QOR_GlobalElement* element = Placeholder.globalWeapon.get();
    if (!element || !element->ElementWeapon) return nullptr;
    auto copy = std::make_shared<Weapon>();
    engine::Json::Copy(*element->ElementWeapon, *copy);
    copy->globalElementSource = Placeholder.globalWeapon;
    if (Placeholder.globalWeaponOverrideEnableStatus) copy->weaponEnabled = Placeholder.weaponEnabled;
    return copy;
}

// Copies found are replaced by fresh ones that keep what play changed: enable state, ammo and
// the equip, and their pools go with them.
void QOR_Controller::ReloadGlobalElements() {
    // A reference to the list in use, so additions and replacements below take effect in place and
    // keep the order of the entries.
    AbilityList& abilities = CurrentAbilities();
    for (const AbilityPtr& placeholder : Abilities) {
        if (!placeholder || !placeholder->globalAbilities) continue;
        for (const AbilityPtr& source : QOR_Utilities::GetAbilitiesFromGlobalElement(placeholder->globalAbilities)) {
            AbilityPtr copy = CopyElementAbility(*source, *placeholder);
            // Matching by abilityID gives one copy per ID even when several placeholders name the
            // same element. With 11, 12 and 13 already held, a second placeholder for them
            // replaces three entries and adds none.
            const auto held = FindIn(abilities, [&](const QOR_Ability& a) { return a.abilityID == source->abilityID; });
            if (held == abilities.end()) {
                abilities.push_back(std::move(copy));
                continue;
            }
            QOR_Ability& old = **held;
            // The key is not carried over, so a reload takes it from the source or the
            // placeholder's override again.
            copy->abilityEnabled = old.abilityEnabled;
            copy->ammoCount = old.ammoCount;
            // The game-type setting of the held copy outranks the placeholder's here, so a
            // different setting on a later placeholder does not change an ability already held.
            copy->globalAbilitiesEnableGameTypeModification = old.globalAbilitiesEnableGameTypeModification;
            copy->globalAbilitiesGameTypeModification = old.globalAbilitiesGameTypeModification;
            if (copy->globalAbilitiesEnableGameTypeModification)
                copy->ConvertToGameType(copy->globalAbilitiesGameTypeModification);
            old.ClearObjectPools();
            // This must come before the slot is overwritten: the comparison needs the old pointer,
            // and the move leaves copy empty.
            if (_currentScrollAbility == *held) _currentScrollAbility = copy;
            *held = std::move(copy);
        }
    }
    std::vector<WeaponPtr>& weapons = CurrentWeapons();
    for (const WeaponPtr& placeholder : Weapons) {
        if (!placeholder || !placeholder->globalWeapon) continue;
        WeaponPtr copy = CopyElementWeapon(*placeholder);
        if (!copy) continue;
        const auto held = FindIn(weapons, [&](const Weapon& w) { return w.weaponID == copy->weaponID; });
        if (held == weapons.end()) {
            weapons.push_back(std::move(copy));
            continue;
        }
        Weapon& old = **held;
        old.ClearObjectPools();
        copy->weaponEnabled = old.weaponEnabled;
        copy->weaponAmmoCount = old.weaponAmmoCount;
        // The equip is handed over while the slot still holds the old weapon, for the same reason
        // as the scroll ability above.
        if (_currentEquippedWeapon == *held) CurrentEquippedWeapon(copy);
        *held = std::move(copy);
    }
}

// Adds placeholders for the element's weapon and abilities, copies its AI rules directly, then
// re-initialises the controller so that the placeholders become usable copies. A null element ends
// the routine without re-initialising anything.
engine::Routine QOR_Controller::AddGlobalElementAtRunTime(GlobalElementPtr GlobalElement, bool EquipWeapon,
                                                         bool EnableGameTypeModification,
                                                         QOR_GlobalPortal::GameType GameTypeModification) {
    QOR_GlobalElement* element = GlobalElement.get();
    if (!element) co_return;
    // Stays -1 unless the element has a weapon and the caller asked for it to be equipped.
    int weaponEquipID = -1;
    if (const WeaponPtr& elementWeapon = element->ElementWeapon) {
        if (EquipWeapon) weaponEquipID = elementWeapon->weaponID;
        // The placeholder is recognised by the element it points to, not by weaponID, which is -1
        // on placeholders made here.
        const bool present =
            FindIn(Weapons, [&](const Weapon& w) { return w.globalWeapon.get() == element; }) != Weapons.end();
        if (present) {
            // The held copy is enabled before the re-initialisation, because ReloadGlobalElements
            // carries weaponEnabled from the held copy to the fresh one.
            EnableWeapon(elementWeapon->weaponID, EquipWeapon, false);
        } else {
            auto placeholder = std::make_shared<Weapon>();
            placeholder->globalWeapon = GlobalElement;
            placeholder->weaponID = -1;
            Weapons.push_back(std::move(placeholder));
        }
    }
    if (!element->ElementAbilities.empty()) {
        auto placeholder = std::make_shared<QOR_Ability>();
        placeholder->globalAbilities = GlobalElement;
        placeholder->abilityID = -1;
        placeholder->globalAbilitiesEnableGameTypeModification = EnableGameTypeModification;
        placeholder->globalAbilitiesGameTypeModification = GameTypeModification;
        Abilities.push_back(std::move(placeholder));
    }
    for (const auto& rule : element->ElementAIRules) {
        if (!rule) continue;
        // A rule counts as known when its action and ability ID both match; the name plays no
        // part.
        const bool known = FindIn(AIRules, [&](const AIRule& r) {
                               return r.selectedAIAction == rule->selectedAIAction && r.AIAbilityID == rule->AIAbilityID;
                           }) != AIRules.end();
        if (known) continue;
        // The character gets its own record, so changing a rule during play leaves the shared
        // element as it was.
        auto copy = std::make_shared<AIRule>();
        engine::Json::Copy(*rule, *copy);
        AIRules.push_back(std::move(copy));
    }
    co_await InitialiseComponent(true, weaponEquipID);
}

}  // namespace QORToolkit
