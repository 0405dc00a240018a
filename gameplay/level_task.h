#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// One task of a mission: its caption, the object holding its markers and targets, and what
// runs when it starts.
struct LevelTask {
    std::string TaskDiscription;
    engine::Ref<engine::GameObject> Tasks;
    engine::SceneEvent<> On_TriggerEnter;

    template <class F> void Fields(F& f) {
        f("TaskDiscription", TaskDiscription);
        f("Tasks", Tasks);
        f("On_TriggerEnter", On_TriggerEnter);
    }
};

}  // namespace gameplay
