#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace QORToolkit {
class QOR_Controller;
class QOR_StateManager;
}

namespace app {

// Puts a combat scene's story in the program's trace: each cast of a character with a combat
// controller, its hard target, the weapon it holds, blocks, parries, reloads and drops, each
// change of an entity's health and each death, the scroll ability held ready, idle mode and
// the ability groups switched on and off.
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
    struct Armed {
        engine::Ref<QORToolkit::QOR_Controller> controller;
        std::string name;
        std::string weapon;
        std::string target;
        bool blocking = false;
        bool parrying = false;
        bool reloading = false;
        std::string scroll = "none";
        bool idle = false;
        // Names of the ability groups switched on.
        std::vector<std::string> groupsOn;
        // Weapon names whose drop object lies in the world.
        std::vector<std::string> dropped;
    };
    void TraceArmed(Armed& Character);
    void TraceGroups(Armed& Character, QORToolkit::QOR_Controller& Controller);
    std::vector<Watched> watched_;
    std::vector<Armed> armed_;
};

}  // namespace app
