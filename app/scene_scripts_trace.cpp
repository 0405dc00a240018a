/*
 * Emits a trace line when a watched object, a spawned name or the time scale differs from what was
 * remembered. Start fills that memory and LateUpdate compares against it, once per frame, through
 * Report.
 */
#include "app/scene_scripts_trace.h"

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"

namespace app {

ENGINE_COMPONENT(SceneScriptsTrace);

void SceneScriptsTrace::Start() {
    shown_.clear();
    for (const auto& object : watched) shown_.push_back(object && object->activeInHierarchy());
    // Watched objects take the first slots and spawned names follow: with 2 watched and 3 spawned,
    // slots 0-1 and 2-4. Spawned slots start as absent, so a copy already there at the first
    // LateUpdate is still traced as shown.
    shown_.resize(watched.size() + spawned.size(), false);
    timeScale_ = engine::Time::timeScale;
}

void SceneScriptsTrace::LateUpdate() {
    for (std::size_t i = 0; i < watched.size(); ++i) {
        engine::GameObject* object = watched[i].get();
        // A watched reference that is empty is skipped and keeps its last state, so it gives no
        // "hidden" line.
        if (object) Report(object->name, object->activeInHierarchy(), i, "hidden");
    }
    for (std::size_t i = 0; i < spawned.size(); ++i)
        Report(spawned[i], engine::GameObject::Find(spawned[i]) != nullptr, watched.size() + i, "gone");
    if (engine::Time::timeScale == timeScale_) return;
    timeScale_ = engine::Time::timeScale;
    engine::Trace::Emit(fmt::format("time scale {}", timeScale_));
}

void SceneScriptsTrace::Report(const std::string& name, bool shown, std::size_t slot, const char* away) {
    if (shown_[slot] == shown) return;
    shown_[slot] = shown;
    engine::Trace::Emit(fmt::format("{} {}", name, shown ? "shown" : away));
}

}  // namespace app
