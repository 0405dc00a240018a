/*
 * Writes trace lines for jumps, dives and three heads-up objects while a movement level plays.
 * Awake registers the component with the hub link, Start subscribes to the jump and swim events,
 * and LateUpdate polls the objects and compares them with the states kept from the frame before.
 */
#include "app/movement_trace.h"

#include <fmt/format.h>

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/trace.h"
#include "movement/tq_multi_jump.h"
#include "movement/tq_swimming.h"
#include "shell/gameplay_hub_link.h"

namespace app {

using com::quillon::games::tqHubObject;

ENGINE_COMPONENT(MovementTrace);

void MovementTrace::Awake() { shell::GameplayHubLink::Register(this); }

void MovementTrace::Start() {
    // Both components are optional. The player is taken from the multi-jump's object, so a level
    // without one leaves player_ unset.
    if (auto* jump = engine::FindObjectOfType<com::quillon::games::tqMultiJump>()) {
        player_ = jump->gameObject();
        // The listeners capture nothing, so they do not depend on this component staying alive.
        jump->OnMultiJump.AddListener([](int index) { engine::Trace::Emit(fmt::format("OnMultiJump {}", index)); });
    }
    if (auto* swim = engine::FindObjectOfType<com::quillon::games::tqSwimming>()) {
        swim->OnUnderWater.AddListener([] { engine::Trace::Emit("OnUnderWater"); });
        swim->OnAboveWater.AddListener([] { engine::Trace::Emit("OnAboveWater"); });
    }
}

// The shown objects are read once a frame, each change once.
void MovementTrace::LateUpdate() {
    // The order fixes which slot of shown_ belongs to which object, and the array size must match
    // that of shown_.
    const std::array<std::pair<const char*, engine::GameObject*>, 3> objects{
        {{"btn_climb_end", btn_climb_end.get()}, {"btn_roll", btn_roll.get()}, {"btn_jump", btn_jump.get()}}};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // An unset reference counts as hidden. Only the object's own active flag is read, so
        // switching off a parent gives no line.
        const bool shown = objects[i].second && objects[i].second->activeSelf();
        // The slots start as false, so an object visible in the first frame is traced as shown,
        // while one hidden from the start gives no line.
        if (shown == shown_[i]) continue;
        shown_[i] = shown;
        engine::Trace::Emit(fmt::format("{} {}", objects[i].first, shown ? "shown" : "hidden"));
    }
}

engine::GameObject* MovementTrace::HubObject(tqHubObject which) const {
    switch (which) {
        case tqHubObject::btn_climb_end: return btn_climb_end.get();
        case tqHubObject::btn_roll: return btn_roll.get();
        case tqHubObject::btn_jump: return btn_jump.get();
        default: return nullptr;
    }
}

}  // namespace app
