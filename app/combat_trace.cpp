#include "app/combat_trace.h"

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
    }
    for (QOR_StateManager* entity : engine::FindObjectsOfType<QOR_StateManager>()) {
        const std::string name = entity->gameObject()->name;
        entity->onPlayerDeath.Subscribe([name] { engine::Trace::Emit("death " + name); }, this);
        watched_.push_back({entity, name, entity->currentHealth()});
    }
}

// Health is read once a frame: every way of changing it shows, each change once.
void CombatTrace::LateUpdate() {
    for (Watched& w : watched_) {
        QOR_StateManager* entity = w.entity.get();
        if (!entity || entity->currentHealth() == w.health) continue;
        w.health = entity->currentHealth();
        engine::Trace::Emit(fmt::format("health {} {}/{}", w.name, w.health, entity->currentMaxHealth()));
    }
}

ENGINE_COMPONENT(CombatTrace);

}  // namespace app
