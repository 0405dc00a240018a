/*
 * Turns four engine callbacks into scene events, so that a scene can react to an object's life
 * cycle. Each override does nothing but invoke its event, and Fields exposes the events under
 * their member names.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/scene/scene_event.h"

namespace gameplay {

// Relays its object's life cycle to scene events.
class OnEvent : public engine::Behaviour {
public:
    engine::SceneEvent<> start;
    engine::SceneEvent<> onEnable;
    engine::SceneEvent<> onDisable;
    engine::SceneEvent<> onDestroy;

    template <class F> void Fields(F& f) {
        f("start", start);
        f("onEnable", onEnable);
        f("onDisable", onDisable);
        f("onDestroy", onDestroy);
    }

    void Start() override { start.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override { onDestroy.Invoke(); }
};

}  // namespace gameplay
