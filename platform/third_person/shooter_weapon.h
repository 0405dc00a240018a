#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_event.h"

namespace third_person {

// A gun in the character's hand: its ammunition and the camera state it aims with.
class ShooterWeapon : public engine::Behaviour {
public:
    // The camera state while aiming with this weapon; empty uses the input's own.
    std::string customAimCameraState;
    int ammo = 30;
    int clipSize = 30;
    bool isLeftWeapon = false;
    // Where the other hand holds the weapon.
    engine::Ref<engine::Transform> handIKTarget;
    engine::SceneEvent<> onShot;
    engine::SceneEvent<> onEmptyClip;
    engine::SceneEvent<> onReload;

    template <class F> void Fields(F& f) {
        f("customAimCameraState", customAimCameraState);
        f("ammo", ammo);
        f("clipSize", clipSize);
        f("isLeftWeapon", isLeftWeapon);
        f("handIKTarget", handIKTarget);
        f("onShot", onShot);
        f("onEmptyClip", onEmptyClip);
        f("onReload", onReload);
    }

    // One shot when there is ammunition; an empty clip only says so.
    bool Shoot();
    void Reload();
};

}  // namespace third_person
