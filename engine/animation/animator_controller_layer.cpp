#include "engine/animation/animator_controller_layer.h"

namespace engine {

namespace {

// Whether `text` is "layer.state", without building it; transitions look states up every frame.
bool IsFullPath(std::string_view text, std::string_view layer, std::string_view state) {
    return text.size() == layer.size() + 1 + state.size() && text.starts_with(layer) && text[layer.size()] == '.' &&
           text.ends_with(state);
}

}  // namespace

int AnimatorControllerLayer::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName || IsFullPath(stateName, name, states[i].name)) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerLayer::defaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return FindState(defaultState);
}

}  // namespace engine
