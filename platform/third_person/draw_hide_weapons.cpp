/*
 * Switches the weapon objects of both managers on or off together and remembers which way they
 * stand. HideWeapons and DrawWeapons check that the change is possible, then share Show.
 */
#include "platform/third_person/draw_hide_weapons.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(DrawHideWeapons);

namespace {

template <class W> void SetShown(const engine::Ref<W>& weapon, bool show) {
    if (weapon) weapon->gameObject()->SetActive(show);
}

}  // namespace

// Refuses when the weapons are already hidden or when neither manager is present, so repeated
// requests raise no second event.
bool DrawHideWeapons::CanHideWeapons() { return !hidden_ && (melee() || shooter()); }

bool DrawHideWeapons::CanDrawWeapons() { return hidden_ && (melee() || shooter()); }

void DrawHideWeapons::HideWeapons(bool immediate) {
    if (!CanHideWeapons()) return;
    Show(false, immediate);
}

void DrawHideWeapons::DrawWeapons(bool immediate) {
    if (!CanDrawWeapons()) return;
    Show(true, immediate);
}

void DrawHideWeapons::Show(bool show, bool immediate) {
    hidden_ = !show;
    if (MeleeManager* m = melee()) {
        SetShown(m->leftWeapon, show);
        SetShown(m->rightWeapon, show);
    }
    if (ShooterManager* s = shooter()) {
        SetShown(s->lWeapon, show);
        SetShown(s->rWeapon, show);
    }
    // An immediate change still switches the objects; it only leaves out the event.
    if (!immediate) (show ? onDrawWeapons : onHideWeapons).Invoke();
}

}  // namespace third_person
