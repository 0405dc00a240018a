#pragma once
#include <string>

#include "engine/core/ref.h"
#include "shell/loading_leave_fields.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace shell {

// What every menu screen lists first: its coin text, the loading panel it shows while it
// leaves, and the scenes either way. Keys stay flat, as the scene files write them.
struct ScreenLeaveFields : LoadingLeaveFields {
    engine::Ref<engine::Text> UserCoinsText;
    engine::Ref<engine::GameObject> LoadingPanel;
    std::string ScenePrevious;

    template <class F> void Fields(F& f) {
        f("UserCoinsText", UserCoinsText);
        f("LoadingPanel", LoadingPanel);
        LoadingLeaveFields::Fields(f);
        f("ScenePrevious", ScenePrevious);
    }
};

}  // namespace shell
