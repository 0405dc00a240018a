#include "world/object_respawner.h"

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/math/quat.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "world/pool_manager.h"

namespace world {

ENGINE_COMPONENT(ObjectRespawner);

void ObjectRespawner::Awake() { WakeOnce(); }

// The first child is the editor's placeholder of the prop.
void ObjectRespawner::WakeOnce() {
    if (awaked) return;
    if (transform()->childCount() > 0) engine::DestroyImmediate(transform()->GetChild(0)->gameObject());
    awaked = true;
    lostControllTime = engine::Time::time - RespawnTime;
}

// A copy still held (the point was switched off without being hidden) goes back first, so
// no copy is lost to the pool.
void ObjectRespawner::OnEnable() {
    WakeOnce();
    PoolManager& pool = PoolManager::Instance();
    if (transform()->childCount() > 0) pool.ReturnToPool(transform()->GetChild(0)->gameObject());
    engine::GameObject* copy = pool.GetFromPool(ObjectPrefab.get());
    controlledObject = copy;
    if (!copy) return;
    engine::Transform* placed = copy->transform();
    placed->SetParent(transform(), false);
    placed->localPosition = engine::Vector3(0.0f);
    placed->localRotation = engine::Quat::identity();
    placed->localScale = engine::Vector3(1.0f);
}

void ObjectRespawner::DeInit() {
    if (transform()->childCount() > 0) PoolManager::Instance().ReturnToPool(transform()->GetChild(0)->gameObject());
    if (ObjectType != RespawnedObjectType::SimpleProps || !controlledObject) return;
    if (auto* body = controlledObject->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

}  // namespace world
