/*
 * Remembers the rope of the player who touches the pick-up and later checks whether the amount
 * fits.
 */
#include "movement/tq_grappling_rope_collectable.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqGrapplingRopeCollectable);

void tqGrapplingRopeCollectable::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* toucher = other.gameObject();
    if (toucher->tag != "Player") return;
    if (tqGrapplingRope* rope = toucher->GetComponentInChildren<tqGrapplingRope>()) grapplingRope = rope;
}

void tqGrapplingRopeCollectable::CollectGrapplingRope() {
    const tqGrapplingRope* rope = grapplingRope.get();
    if (!rope) return;
    // With a maximum of 10 and an amount of 3, holding 7 passes and 8 is refused. The count is not
    // changed here; onCollected's listeners do that.
    if (amount + rope->ropeAmount > rope->ropeMaxAmount) {
        onReachedMaxAmount.Invoke();
        return;
    }
    onCollected.Invoke();
    engine::Destroy(gameObject());
}

}  // namespace com::quillon::games
