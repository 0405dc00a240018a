#include "engine/animation/animator_controller_layer.h"

namespace engine {

int AnimatorControllerLayer::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName || name + "." + states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerLayer::defaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return FindState(defaultState);
}

}  // namespace engine
