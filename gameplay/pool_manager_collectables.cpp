/*
 * Keeps dropped collectables as inactive children of this object and hands diamonds out again from
 * a ready list. Enabling records the children in Collectables, then passes them through Offer,
 * which decides what joins CollectablesDiamond. GetCollectableFromPool draws on that ready list,
 * and ReturnToPool files an object again through the same Offer.
 */
#include "gameplay/pool_manager_collectables.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "gameplay/collectable_spawner.h"
#include "gameplay/pool_hand_out.h"

namespace gameplay {

using engine::GameObject;

ENGINE_COMPONENT(PoolManagerCollectables);

PoolManagerCollectables* PoolManagerCollectables::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<PoolManagerCollectables>();
    return _instance.get();
}

void PoolManagerCollectables::Awake() {
    engine::ClaimSingleton(_instance, this, engine::SingletonClaim::FirstWins);
}

void PoolManagerCollectables::OnDestroy() {
    // A duplicate that lost the claim must not clear the winner's reference when it is destroyed.
    if (_instance.get() == this) _instance = nullptr;
}

void PoolManagerCollectables::OnEnable() {
    AddChildrenOnce(*transform(), Collectables);
    GetCollectableType();
}

void PoolManagerCollectables::Offer(GameObject& collectable) {
    if (collectable.activeSelf() || collectable.transform()->parent() != transform()) return;
    const auto* marker = collectable.GetComponent<CollectableSpawner>();
    if (marker && marker->mydropper == _dropper::diamond && !PoolHolds(CollectablesDiamond, collectable))
        CollectablesDiamond.push_back(&collectable);
}

void PoolManagerCollectables::GetCollectableType() {
    for (const engine::Ref<GameObject>& collectable : Collectables)
        if (collectable) Offer(*collectable);
}

GameObject* PoolManagerCollectables::GetCollectableFromPool(engine::Transform* Pos, _dropper Type) {
    // Other kinds get null, although objects of those kinds stay recorded in Collectables.
    return Type == _dropper::diamond ? HandOutFirst(CollectablesDiamond, Pos) : nullptr;
}

void PoolManagerCollectables::ReturnToPool(engine::Transform* obj) {
    if (!obj) return;
    GameObject& collectable = *obj->gameObject();
    // Offer refuses anything active or parented elsewhere, so deactivating and reparenting both
    // have to come before it.
    collectable.SetActive(false);
    obj->SetParent(transform());
    if (!PoolHolds(Collectables, collectable)) Collectables.push_back(&collectable);
    Offer(collectable);
    engine::Debug::Log(collectable.name + "Returned To Pool");
}

}  // namespace gameplay
