#include "app/combat_trace.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/trace.h"

namespace app {

using QORToolkit::QOR_Controller;
using QORToolkit::QOR_StateManager;

void CombatTrace::Start() {
    for (QOR_Controller* controller : engine::FindObjectsOfType<QOR_Controller>()) {
        const std::string caster = controller->gameObject()->name;
        controller->onAbilityActivation.Subscribe(
            [caster](std::string Ability, int) { engine::Trace::Emit(fmt::format("cast {} {}", caster, Ability)); },
            this);
        armed_.push_back({controller, caster, "none", "none", false, false, false, "none", false, {}, {}});
    }
    for (QOR_StateManager* entity : engine::FindObjectsOfType<QOR_StateManager>()) {
        const std::string name = entity->gameObject()->name;
        entity->onPlayerDeath.Subscribe([name] { engine::Trace::Emit("death " + name); }, this);
        watched_.push_back({entity, name, entity->currentHealth()});
    }
}

// Health and weapons are read once a frame: every way of changing them shows, each change once.
void CombatTrace::LateUpdate() {
    for (Armed& character : armed_) TraceArmed(character);
    for (Watched& w : watched_) {
        QOR_StateManager* entity = w.entity.get();
        if (!entity || entity->currentHealth() == w.health) continue;
        w.health = entity->currentHealth();
        engine::Trace::Emit(fmt::format("health {} {}/{}", w.name, w.health, entity->currentMaxHealth()));
    }
}

// One line when a value changes; the first reading of "none" or false shows nothing.
void CombatTrace::TraceArmed(Armed& Character) {
    QOR_Controller* controller = Character.controller.get();
    if (!controller) return;
    const auto changed = [&](std::string& Last, const std::string& Now, const char* What) {
        if (Now != Last) engine::Trace::Emit(fmt::format("{} {} {}", What, Character.name, Now));
        Last = Now;
    };
    const auto flag = [&](bool& Last, bool Now, const char* On, const char* Off, const std::string& Detail) {
        if (Now != Last) engine::Trace::Emit(fmt::format("{} {}{}", Now ? On : Off, Character.name, Detail));
        Last = Now;
    };
    const QORToolkit::WeaponPtr held = controller->CurrentEquippedWeapon();
    engine::GameObject* target = controller->GetCurrentTarget();
    changed(Character.target, target ? target->name : "none", "target");
    changed(Character.weapon, held ? held->weaponName : "none", "weapon");
    const std::string detail = held ? " " + held->weaponName : "";
    flag(Character.blocking, held && held->isWeaponBlocking, "block", "unblock", detail);
    flag(Character.parrying, held && held->isWeaponParrying, "parry", "parry over", detail);
    flag(Character.reloading, held && held->weaponIsReloading, "reload", "reloaded", detail);
    const QORToolkit::AbilityPtr scroll = controller->CurrentScrollAbility();
    changed(Character.scroll, scroll ? scroll->name : "none", "scroll");
    if (controller->inIdleMode != Character.idle)
        engine::Trace::Emit(fmt::format("idle {} {}", Character.name, controller->inIdleMode ? "on" : "off"));
    Character.idle = controller->inIdleMode;
    TraceGroups(Character, *controller);
    for (const QORToolkit::WeaponPtr& each : controller->Weapons) {
        engine::GameObject* drop = each ? each->weaponDropObjectPool.get() : nullptr;
        const bool lying = drop && drop->activeInHierarchy();
        auto& names = Character.dropped;
        const auto known = std::find(names.begin(), names.end(), each ? each->weaponName : "");
        if (lying && known == names.end()) {
            names.push_back(each->weaponName);
            engine::Trace::Emit(fmt::format("dropped {} {}", Character.name, each->weaponName));
        } else if (!lying && known != names.end()) {
            names.erase(known);
        }
    }
}

void CombatTrace::TraceGroups(Armed& Character, QOR_Controller& Controller) {
    std::vector<std::string> on;
    for (const QORToolkit::AbilityGroupPtr& group : Controller.AbilityGroups)
        if (group && group->groupEnabled) on.push_back(group->groupName);
    for (const std::string& name : on)
        if (std::find(Character.groupsOn.begin(), Character.groupsOn.end(), name) == Character.groupsOn.end())
            engine::Trace::Emit(fmt::format("group {} {} on", Character.name, name));
    for (const std::string& name : Character.groupsOn)
        if (std::find(on.begin(), on.end(), name) == on.end())
            engine::Trace::Emit(fmt::format("group {} {} off", Character.name, name));
    Character.groupsOn = std::move(on);
}

ENGINE_COMPONENT(CombatTrace);

}  // namespace app
