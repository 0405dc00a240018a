/*
 * Declares a component that holds one hidden flag for melee and shooter weapons alike, so the two
 * kinds are never put away separately through it.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "platform/third_person/melee_manager.h"
#include "platform/third_person/shooter_manager.h"

namespace third_person {

// Puts the character's weapons away (sprinting, climbing) and draws them again.
class DrawHideWeapons : public engine::Behaviour {
public:
    engine::SceneEvent<> onHideWeapons;
    engine::SceneEvent<> onDrawWeapons;

    // Only the events are listed here; hidden_ is not, and it begins as false.
    template <class F> void Fields(F& f) {
        f("onHideWeapons", onHideWeapons);
        f("onDrawWeapons", onDrawWeapons);
    }

    bool weaponsHidden() const { return hidden_; }

    virtual bool CanHideWeapons();
    virtual bool CanDrawWeapons();
    // `immediate` skips the hiding animation.
    void HideWeapons(bool immediate = false);
    void DrawWeapons(bool immediate = false);

protected:
    void Show(bool show, bool immediate);
    // Looked up on each call instead of being stored, so callers must test the result for null.
    MeleeManager* melee() const { return GetComponent<MeleeManager>(); }
    ShooterManager* shooter() const { return GetComponent<ShooterManager>(); }

    bool hidden_ = false;
};

}  // namespace third_person
