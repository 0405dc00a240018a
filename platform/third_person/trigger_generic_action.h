#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/scene/scene_event.h"
#include "platform/third_person/input_binding.h"

namespace third_person {

// A trigger volume offering a scripted action (open a door, pull a lever): the animator
// state it plays and how it starts.
class TriggerGenericAction : public engine::Behaviour {
public:
    std::string actionName;
    std::string playAnimation;
    InputBinding actionInput{"E"};
    // Starts as soon as the character is inside, without the input.
    bool autoAction = false;
    engine::SceneEvent<> OnPlayerEnter;
    engine::SceneEvent<> OnPlayerExit;
    engine::SceneEvent<> OnStartAnimation;
    engine::SceneEvent<> OnEndAnimation;
    // Raised with the character when the action becomes its current one.
    engine::Event<engine::GameObject*> OnValidate;

    template <class F> void Fields(F& f) {
        f("actionName", actionName);
        f("playAnimation", playAnimation);
        f("actionInput", actionInput);
        f("autoAction", autoAction);
        f("OnPlayerEnter", OnPlayerEnter);
        f("OnPlayerExit", OnPlayerExit);
        f("OnStartAnimation", OnStartAnimation);
        f("OnEndAnimation", OnEndAnimation);
    }
};

}  // namespace third_person
