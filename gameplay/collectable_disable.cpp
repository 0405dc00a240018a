/*
 * Runs one hand-out of a pooled collectable per enabling. OnEnable resets the state and starts the
 * long timer, the hero's touch pays and swaps it for the short one, and both end in
 * DisableCollectable, which returns the object to the pool.
 */
#include "gameplay/collectable_disable.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"
#include "engine/trace.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/pool_manager_collectables.h"

namespace gameplay {

namespace {

constexpr const char* kDisable = "DisableCollectable";

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_COMPONENT(CollectableDisable);

// A timer of the last hand-out must not return this one early.
void CollectableDisable::OnEnable() {
    paid_ = false;
    SetShown(fxtrigger, true);
    SetShown(fxCollect, false);
    CancelInvoke(kDisable);
    Invoke(kDisable, kUntouched, [this] { DisableCollectable(); });
}

void CollectableDisable::OnTriggerEnter(engine::Collider& other) {
    if (paid_ || other.gameObject()->tag != "Player") return;
    // Set before the reward, so a second entry during the 2 s that the object stays out pays
    // nothing.
    paid_ = true;
    SetShown(fxCollect, true);
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get())
        hub->GiveReward(GameplayScript_Handler::cashOnDiamond);
    engine::Trace::Emit("diamond collected " + gameObject()->name);
    // A touch at 7 s would otherwise be cut off at 8 s; now the object stays until 9 s.
    CancelInvoke(kDisable);
    Invoke(kDisable, kAfterPickUp, [this] { DisableCollectable(); });
}

void CollectableDisable::DisableCollectable() {
    // A direct call may come before the timer, which must not return the object a second time.
    CancelInvoke(kDisable);
    SetShown(fxCollect, false);
    SetShown(fxtrigger, false);
    if (PoolManagerCollectables* pool = PoolManagerCollectables::Instance()) pool->ReturnToPool(transform());
}

}  // namespace gameplay
