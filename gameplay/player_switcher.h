/*
 * Declares the switcher and its list entry, a named and numbered pair of object and camera.
 * Switching goes by the number, so the position in the list matters just for random picks and for
 * ties.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// Makes one of several character-and-camera pairs the active one.
class PlayerSwitcher : public engine::Behaviour {
public:
    struct SwitchEntity {
        std::string name = "New Switch Entity";
        // Should be unique: the lookup takes the first entry with an id, and others with the same
        // id are not switched off.
        int switchID = 0;
        engine::Ref<engine::GameObject> entityObject;
        engine::Ref<engine::GameObject> entityCamera;

        template <class F> void Fields(F& f) {
            f("name", name);
            f("switchID", switchID);
            f("entityObject", entityObject);
            f("entityCamera", entityCamera);
        }
        void SwitchToEntity();
        // Hides the camera in either case; false leaves the object itself active.
        void SwitchFromEntity(bool DisableEntity);
    };

    // Set to true to ask for a random switch; the next Update clears it.
    bool randomSwitch = false;
    std::vector<SwitchEntity> switchEntities;

    template <class F> void Fields(F& f) {
        f("randomSwitch", randomSwitch);
        f("switchEntities", switchEntities);
    }

    void Update() override;
    void SwitchToEntity(int SwitchEntityID);
    void SwitchToEntity(const std::string& SwitchEntityName);
};

}  // namespace gameplay
