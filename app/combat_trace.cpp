/*
 * Turns a fight into trace lines in two ways. Casts and deaths come from event subscriptions made
 * in Start, so they are written the moment they fire. The rest is polled in LateUpdate against the
 * last reported value kept in armed_, rigs_ and watched_, and a line is written only when the two
 * differ. Those lists are filled in Start alone: objects that appear later get no lines.
 * References are checked again each frame, and one whose object is gone is passed over.
 */
#include "app/combat_trace.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "combat/controller/qor_camera_base.h"
#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_weapon_trail.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/trace.h"

namespace app {

using QORToolkit::QOR_CameraBase;
using QORToolkit::QOR_Controller;
using QORToolkit::QOR_StateManager;

void CombatTrace::Start() {
    for (QOR_Controller* controller : engine::FindObjectsOfType<QOR_Controller>()) {
        const std::string caster = controller->gameObject()->name;
        // The name is captured by value, so the callback needs neither the controller nor this
        // component's lists when it fires.
        controller->onAbilityActivation.Subscribe(
            [caster](std::string Ability, int) { engine::Trace::Emit(fmt::format("cast {} {}", caster, Ability)); },
            this);
        Armed armed;
        armed.controller = controller;
        armed.name = caster;
        armed_.push_back(std::move(armed));
    }
    for (QOR_StateManager* entity : engine::FindObjectsOfType<QOR_StateManager>()) {
        const std::string name = entity->gameObject()->name;
        entity->onPlayerDeath.Subscribe([name] { engine::Trace::Emit("death " + name); }, this);
        // The health at Start is the baseline, so an entity whose health never changes gets no
        // line.
        watched_.push_back({entity, name, entity->currentHealth()});
    }
    for (QOR_CameraBase* rig : engine::FindObjectsOfType<QOR_CameraBase>())
        rigs_.push_back({rig, rig->gameObject()->name, "none"});
}

// Health and weapons are read once a frame: every way of changing them shows, each change once.
void CombatTrace::LateUpdate() {
    for (Armed& character : armed_) TraceArmed(character);
    for (Rig& rig : rigs_) TraceRig(rig);
    for (Watched& w : watched_) {
        QOR_StateManager* entity = w.entity.get();
        // Compares the value at the end of the frame: two hits in one frame, 100 to 80 to 60, give
        // one line with 60. A change of the maximum alone writes nothing.
        if (!entity || entity->currentHealth() == w.health) continue;
        w.health = entity->currentHealth();
        engine::Trace::Emit(fmt::format("health {} {}/{}", w.name, w.health, entity->currentMaxHealth()));
    }
}

namespace {

bool Trailing(const QORToolkit::Weapon& Held) {
    // One enabled trail on any of the weapon's models is enough; a weapon without models counts as
    // not trailing.
    return std::any_of(Held.weaponGraphics.begin(), Held.weaponGraphics.end(), [](const QORToolkit::WeaponObj& model) {
        const QORToolkit::QOR_WeaponTrail* trail = model.GetWeaponTrail();
        return trail && trail->Enabled;
    });
}

// One line when a value changes; the first reading of the starting value shows nothing.
void Changed(std::string& Last, const std::string& Now, const char* What, const std::string& Name) {
    // With Last "none", Now "Thug", What "target" and Name "Hero" this writes "target Hero Thug";
    // the same Now on the next frame writes nothing.
    if (Now != Last) engine::Trace::Emit(fmt::format("{} {} {}", What, Name, Now));
    Last = Now;
}

// Read from flags and the agent alone: asking the controller would look entities up in the
// toolkit's cache, whose timed flush must not depend on whether a trace is kept. A path being
// planned again (every 0.3 s) has no length yet: the straight way to its end stands in.
std::string Movement(const QOR_Controller& Controller, const engine::NavMeshAgent& Agent) {
    const float remaining = Agent.pathPending()
                                ? glm::distance(Controller.meTransform->position(), Agent.destination())
                                : Agent.remainingDistance();
    // Should several flags be set, this order ranks them: a fall hides everything else, and
    // circling or stepping hides the chase. With a stopping distance of 2, a remaining 1.5 reads
    // as "hold" and 6 as "chase".
    if (Controller.navAIFalling) return "fall";
    if (Controller.navAIRotateAroundDestination) return "circle";
    if (Controller.navAIChangeDestinationMovingAway) return "back off";
    if (Controller.navAIChangeDestinationMovingTowards) return "step closer";
    if (Controller.navAIDestinationSet) return remaining <= Agent.stoppingDistance ? "hold" : "chase";
    return Controller.navAIWanderSet ? "wander" : "stand";
}

}  // namespace

void CombatTrace::TraceNavigation(Armed& Character, QOR_Controller& Controller) {
    if (!Controller.navAIEnabled) return;
    engine::Transform* destination = Controller.currentNavAIDestination.get();
    // Compared by name, so going from one destination to another of the same name writes nothing.
    Changed(Character.destination, destination ? destination->gameObject()->name : "none", "destination",
            Character.name);
    // A held agent (an ability activating, say) has no path to read: its last state stands.
    const engine::NavMeshAgent* agent = Controller.meNavAgent.get();
    if (agent && agent->enabled && agent->isOnNavMesh())
        Changed(Character.movement, Movement(Controller, *agent), "nav", Character.name);
}

// One line when a value changes; the first reading of "none" or false shows nothing.
void CombatTrace::TraceArmed(Armed& Character) {
    QOR_Controller* controller = Character.controller.get();
    if (!controller) return;
    const auto flag = [&](bool& Last, bool Now, const char* On, const char* Off, const std::string& Detail) {
        if (Now != Last) engine::Trace::Emit(fmt::format("{} {}{}", Now ? On : Off, Character.name, Detail));
        Last = Now;
    };
    const QORToolkit::WeaponPtr held = controller->CurrentEquippedWeapon();
    engine::GameObject* target = controller->GetCurrentTarget();
    Changed(Character.target, target ? target->name : "none", "target", Character.name);
    Changed(Character.weapon, held ? held->weaponName : "none", "weapon", Character.name);
    // The detail is the weapon held now, not the one held when the state began: if the hand
    // empties during a block, the flag turns false and "unblock Hero" is written without a weapon.
    const std::string detail = held ? " " + held->weaponName : "";
    flag(Character.blocking, held && held->isWeaponBlocking, "block", "unblock", detail);
    flag(Character.parrying, held && held->isWeaponParrying, "parry", "parry over", detail);
    flag(Character.reloading, held && held->weaponIsReloading, "reload", "reloaded", detail);
    flag(Character.trailing, held && Trailing(*held), "trail", "trail over", detail);
    for (const QORToolkit::WeaponPtr& each : controller->Weapons) {
        engine::GameObject* drop = each ? each->weaponDropObjectPool.get() : nullptr;
        const bool lying = drop && drop->activeInHierarchy();
        auto& names = Character.dropped;
        const auto known = std::find(names.begin(), names.end(), each ? each->weaponName : "");
        // A lying drop was reached through its weapon, so the weapon is not null here. The
        // remembered name holds a drop that lies there for many frames to one line.
        if (lying && known == names.end()) {
            names.push_back(each->weaponName);
            engine::Trace::Emit(fmt::format("dropped {} {}", Character.name, each->weaponName));
        } else if (!lying && known != names.end()) {
            // Forgetting the name, without a line, lets the same weapon be reported when it is
            // dropped again.
            names.erase(known);
        }
    }
    TraceNavigation(Character, *controller);
}

void CombatTrace::TraceRig(Rig& Camera) {
    QOR_CameraBase* rig = Camera.rig.get();
    if (!rig) return;
    engine::GameObject* target = rig->lockOnTarget.get();
    const std::string now = target ? target->name : "none";
    if (now != Camera.lockedOn) engine::Trace::Emit(fmt::format("lock {} {}", Camera.name, now));
    Camera.lockedOn = now;
}

ENGINE_COMPONENT(CombatTrace);

}  // namespace app
