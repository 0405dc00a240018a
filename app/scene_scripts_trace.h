#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace app {

// Puts the scene-scripts test level's story in the program's trace: each watched object
// shown or hidden, each spawned copy (found by name) as it appears and goes, and each change
// of the time scale. Read once a frame, each change once.
class SceneScriptsTrace : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> watched;
    std::vector<std::string> spawned;

    template <class F> void Fields(F& f) {
        f("watched", watched);
        f("spawned", spawned);
    }

    void Start() override;
    void LateUpdate() override;

private:
    void Report(const std::string& name, bool shown, std::size_t slot, const char* away);

    std::vector<bool> shown_;
    float timeScale_ = 1.0f;
};

}  // namespace app
