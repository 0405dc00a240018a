#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace QORToolkit {
class QOR_StateManager;
}

namespace app {

// Puts a combat scene's story in the program's trace: each cast of a character with a combat
// controller, each change of an entity's health and each death.
class CombatTrace : public engine::Behaviour {
public:
    template <class F> void Fields(F&) {}

    void Start() override;
    void LateUpdate() override;

private:
    struct Watched {
        engine::Ref<QORToolkit::QOR_StateManager> entity;
        std::string name;
        float health = 0.0f;
    };
    std::vector<Watched> watched_;
};

}  // namespace app
