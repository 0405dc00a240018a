/*
 * Forwards object-level calls to the current Engine and adds what callers expect on top, such as
 * the clone's name and its world pose. The list functions walk the engine's objects in stored
 * order and return raw pointers, which own nothing.
 */
#include "engine/core/object_api.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {

void Destroy(Object* target, float delay) { Engine::Current().Destroy(target, delay); }

void DestroyImmediate(Object* target) { Engine::Current().DestroyImmediate(target); }

std::vector<GameObject*> LiveObjects(bool includeInactive) {
    std::vector<GameObject*> live;
    for (const auto& object : Engine::Current().objects()) {
        if (!object || !object->scene()->live() || (!includeInactive && !object->activeInHierarchy())) continue;
        live.push_back(object.get());
    }
    return live;
}

namespace {

bool Counts(const GameObject& object, MarkedForDestroy marked) {
    // Skip drops an object as soon as its destruction is requested; Keep goes by the object table,
    // so it drops one only when handles to it read null.
    return marked == MarkedForDestroy::Skip ? !object.destroyRequested() : object.alive();
}

bool InScope(const GameObject& object, ObjectScope scope) {
    return scope == ObjectScope::Everything || (object.scene() && object.scene()->live());
}

}  // namespace

std::vector<GameObject*> AllObjects(ObjectScope scope, MarkedForDestroy marked) {
    std::vector<GameObject*> found;
    for (const auto& object : Engine::Current().objects())
        if (object && Counts(*object, marked) && InScope(*object, scope)) found.push_back(object.get());
    return found;
}

void DontDestroyOnLoad(Object* target) {
    // A component stands for its whole object, so the object is what gets kept.
    if (auto* component = dynamic_cast<Component*>(target)) target = component->gameObject();
    Engine::Current().DontDestroyOnLoad(dynamic_cast<GameObject*>(target));
}

GameObject* Instantiate(const GameObject& original) { return Instantiate(original, nullptr, false); }

GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    GameObject* copy = Engine::Current().Instantiate(original, parent);
    copy->name = original.name + "(Clone)";
    // The copy starts with the original's local values, which mean another place under a new
    // parent. Writing the world pose after parenting lets the setters convert it; scale is not
    // converted.
    if (instantiateInWorldSpace && parent) {
        copy->transform()->SetPosition(original.transform()->position());
        copy->transform()->SetRotation(original.transform()->rotation());
    }
    return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // The world pose is not carried over here, as the next call overwrites it.
    GameObject* copy = Instantiate(original, parent, false);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

}  // namespace engine
