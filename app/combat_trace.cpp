#include "app/combat_trace.h"

#include <algorithm>

#include <fmt/format.h>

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
        if (!controller->CurrentWeapons().empty()) armed_.push_back({controller, caster, {}, {}});
    }
    for (QOR_StateManager* entity : engine::FindObjectsOfType<QOR_StateManager>()) {
        const std::string name = entity->gameObject()->name;
        entity->onPlayerDeath.Subscribe([name] { engine::Trace::Emit("death " + name); }, this);
        watched_.push_back({entity, name, entity->currentHealth()});
    }
}

// Health and weapons are read once a frame: every way of changing them shows, each change once.
void CombatTrace::LateUpdate() {
    for (Armed& character : armed_) TraceWeapons(character);
    for (Watched& w : watched_) {
        QOR_StateManager* entity = w.entity.get();
        if (!entity || entity->currentHealth() == w.health) continue;
        w.health = entity->currentHealth();
        engine::Trace::Emit(fmt::format("health {} {}/{}", w.name, w.health, entity->currentMaxHealth()));
    }
}

void CombatTrace::TraceWeapons(Armed& Character) {
    QOR_Controller* controller = Character.controller.get();
    if (!controller) return;
    const QORToolkit::WeaponPtr held = controller->CurrentEquippedWeapon();
    const std::string weapon = held ? held->weaponName : "none";
    if (weapon != Character.weapon) engine::Trace::Emit(fmt::format("weapon {} {}", Character.name, weapon));
    Character.weapon = weapon;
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

ENGINE_COMPONENT(CombatTrace);

}  // namespace app
