/*
 * Casts a ray forward each frame and chooses a look by the tag of the collider it meets. Look is
 * the one place that writes to the image, and a miss or an unknown tag falls through to the normal
 * look.
 */
#include "gameplay/scr_crosshair_script.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "platform/touch_input/touch_input.h"

namespace gameplay {

ENGINE_COMPONENT(scr_crosshair_Script);

void scr_crosshair_Script::Start() { platform::TouchInput::Current().cursorVisible = false; }

// With byFlags, only the parts enabled by ChangeColor and ChangeSprite are written. The normal
// look passes false, so both parts are restored whatever the flags say.
void scr_crosshair_Script::Look(const engine::Color& color, const std::string& sprite, bool byFlags) {
    engine::Image* image = CanvasCrosshairImage.get();
    if (!image) return;
    if (!byFlags || ChangeColor) image->color = color;
    if (!byFlags || ChangeSprite) image->sprite = sprite;
}

void scr_crosshair_Script::Update() {
    // Cleared first so that a miss keeps nothing from the frame before.
    Hit = {};
    const engine::Transform& at = *transform();
    if (engine::Physics::Raycast(at.position(), at.forward(), Hit, SightDistance) && Hit.collider) {
        const std::string& tag = Hit.collider->gameObject()->tag;
        if (tag == "Enemy") return Look(EnemyCrosshairColor, EnemyCrosshairImage, true);
        if (tag == "Friendly") return Look(FriendlyCrosshairColor, FriendlyCrosshairImage, true);
        // Something usable out of reach keeps the look of the frame before.
        if (tag == "Useable") {
            if (Hit.distance < InteractionRange) Look(UseCrosshairColor, UseCrosshairImage, true);
            return;
        }
    }
    Look(NormalCrosshairColor, NormalCrosshairImage, false);
}

}  // namespace gameplay
