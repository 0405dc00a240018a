#pragma once
#include "platform/third_person/draw_hide_weapons.h"

namespace com::quillon::games {

// The add-on's weapon hider for shooter heroes: weapons come back only with a shooter manager.
class tqDrawHideShooterWeapons : public third_person::DrawHideWeapons {
public:
    template <class F> void Fields(F& f) { DrawHideWeapons::Fields(f); }

    bool CanDrawWeapons() override { return shooter() && DrawHideWeapons::CanDrawWeapons(); }
};

}  // namespace com::quillon::games
