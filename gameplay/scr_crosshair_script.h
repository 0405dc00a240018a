/*
 * Declares the crosshair's settings and its latest ray hit, with a sprite and a color for each
 * kind of target. Two flags choose whether a target changes the sprite, the color or both, and the
 * normal look is the state to return to. The settings are registered by name for scene data, while
 * the hit is runtime state and is left out.
 */
#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class Image;
}

namespace gameplay {

// The screen crosshair: looks along its object's forward and takes the look of what it
// points at (enemy, friend, something usable in range), else the normal look.
class scr_crosshair_Script : public engine::Behaviour {
public:
    // Length of the ray; a target beyond it gives the normal look.
    float SightDistance = 100.0f;
    engine::Ref<engine::Image> CanvasCrosshairImage;
    std::string NormalCrosshairImage;
    engine::Color NormalCrosshairColor{1.0f};
    // Applies to target looks; the normal sprite is set even when this is false.
    bool ChangeSprite = false;
    std::string EnemyCrosshairImage;
    std::string FriendlyCrosshairImage;
    bool ChangeColor = false;
    engine::Color EnemyCrosshairColor{1.0f};
    engine::Color FriendlyCrosshairColor{1.0f};
    bool InteractionObjects = false;
    // Compared strictly with the hit distance, so the default of 0 never gives the usable look.
    float InteractionRange = 0.0f;
    std::string UseCrosshairImage;
    engine::Color UseCrosshairColor{1.0f};
    engine::RaycastHit Hit;

    template <class F> void Fields(F& f) {
        f("SightDistance", SightDistance);
        f("CanvasCrosshairImage", CanvasCrosshairImage);
        f("NormalCrosshairImage", NormalCrosshairImage);
        f("NormalCrosshairColor", NormalCrosshairColor);
        f("ChangeSprite", ChangeSprite);
        f("EnemyCrosshairImage", EnemyCrosshairImage);
        f("FriendlyCrosshairImage", FriendlyCrosshairImage);
        f("ChangeColor", ChangeColor);
        f("EnemyCrosshairColor", EnemyCrosshairColor);
        f("FriendlyCrosshairColor", FriendlyCrosshairColor);
        f("InteractionObjects", InteractionObjects);
        f("InteractionRange", InteractionRange);
        f("UseCrosshairImage", UseCrosshairImage);
        f("UseCrosshairColor", UseCrosshairColor);
    }

    void Start() override;
    void Update() override;

private:
    void Look(const engine::Color& color, const std::string& sprite, bool byFlags);
};

}  // namespace gameplay
