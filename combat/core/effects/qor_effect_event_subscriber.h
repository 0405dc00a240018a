/*
 * Pairs effect names with scene events, in one list for activations and another for removals.
 * OnEnable connects the two listeners to the state manager and OnDisable disconnects them, so a
 * notification raised while the component is disabled fires nothing.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/core/qor_forward.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"

namespace QORToolkit {

class QOR_StateManager;

// Turns the effect notifications of an entity's state manager into scene events chosen by
// the effect's name.
class QOR_EffectEventSubscriber : public engine::Behaviour {
public:
    class CustomEffectEvent {
    public:
        std::string effectName;
        engine::SceneEvent<> customEvent;

        template <class F> void Fields(F& f) {
            f("effectName", effectName);
            f("customEvent", customEvent);
        }
    };

    std::vector<CustomEffectEvent> customEffectEvents;
    std::vector<CustomEffectEvent> customEffectRemovalEvents;
    // May be left unset; OnEnable then looks for one on the same object.
    engine::Ref<QOR_StateManager> playerStateManager;
    // Not listed in Fields: OnEnable sets it anew from the object each time.
    engine::Ref<engine::Transform> meTransform;

    template <class F> void Fields(F& f) {
        f("customEffectEvents", customEffectEvents);
        f("customEffectRemovalEvents", customEffectRemovalEvents);
        f("playerStateManager", playerStateManager);
    }

    void EffectListener(EffectPtr effect, EntityPtr Target, EntityPtr Originator);
    void EffectRemovalListener(EffectPtr effect, EntityPtr Target, EntityPtr Originator);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QORToolkit
