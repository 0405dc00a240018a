#pragma once
#include "platform/third_person/draw_hide_weapons.h"

namespace com::quillon::games {

// The add-on's weapon hider for melee heroes: weapons come back only to a hero whose melee
// input has a melee manager.
class tqDrawHideMeleeWeapons : public third_person::DrawHideWeapons {
public:
    template <class F> void Fields(F& f) { DrawHideWeapons::Fields(f); }

    bool CanDrawWeapons() override;
};

}  // namespace com::quillon::games
