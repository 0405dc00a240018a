#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace QORToolkit {
class QOR_CameraBase;
class QOR_Controller;
class QOR_StateManager;
}  // namespace QORToolkit

namespace app {

// Puts a combat scene's story in the program's trace: each cast of a character with a combat
// controller, its hard target, the weapon it holds, blocks, parries, reloads and drops, each
// change of an entity's health and each death; for an AI that navigates, each destination set
// or lost and what it does on its way (wander, chase, hold, circle, step closer, back off, fall);
// and what each toolkit follow rig locks on to.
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
        std::string weapon = "none";
        std::string target = "none";
        bool blocking = false;
        bool parrying = false;
        bool reloading = false;
        bool trailing = false;
        std::string destination = "none";
        std::string movement = "stand";
        // Weapon names whose drop object lies in the world.
        std::vector<std::string> dropped;
    };
    struct Rig {
        engine::Ref<QORToolkit::QOR_CameraBase> rig;
        std::string name;
        std::string lockedOn;
    };
    void TraceArmed(Armed& Character);
    static void TraceNavigation(Armed& Character, QORToolkit::QOR_Controller& Controller);
    void TraceRig(Rig& Camera);
    std::vector<Watched> watched_;
    std::vector<Armed> armed_;
    std::vector<Rig> rigs_;
};

}  // namespace app
