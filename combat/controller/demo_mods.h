#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// One-shot switches for demonstration scenes, set while the game runs: arm the player
// characters with all their weapons, or make them (nearly) invulnerable and back.
class DemoMods : public engine::Behaviour {
public:
    // The regeneration a switch adds or takes away, per second.
    static constexpr float kInvincibilityRegen = 5000.0f;

    bool EnableWeapons = false;
    bool EnableInvincibility = false;
    bool DisableInvincibility = false;

    template <class F> void Fields(F& f) {
        f("EnableWeapons", EnableWeapons);
        f("EnableInvincibility", EnableInvincibility);
        f("DisableInvincibility", DisableInvincibility);
    }

    void Update() override;

private:
    static void EnableAllWeapons();
    static void AdjustPlayersHealthRegen(float Amount);
};

}  // namespace QORToolkit
