#pragma once
// The engine's object-level calls: destroy, keep across loads, copy, and find by type.
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// Destroys at the end of this frame (or after `delay` seconds of game time).
void Destroy(Object* target, float delay = 0.0f);
template <class T> void Destroy(const Ref<T>& target, float delay = 0.0f) { Destroy(target.get(), delay); }
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(Object* target);

// Copies an object with its children, components and fields; the copy's name ends in "(Clone)".
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
    const GameObject& owner = *original.gameObject();
    const auto& components = owner.components();
    std::size_t index = 0;
    while (components[index].get() != &original) ++index;
    GameObject* copy = Instantiate(owner, parent, false);
    return static_cast<T*>(copy->components()[index].get());
}

// The objects of the loaded scenes in creation order, active ones only unless asked.
std::vector<GameObject*> LiveObjects(bool includeInactive);

// Where a walk over every object looks; inactive objects always count.
enum class ObjectScope {
    LoadedScenes,  // objects placed in a loaded scene
    Everything,    // templates and objects of scenes on their way out too
};
// Whether an object marked to be destroyed at the end of the frame still counts.
enum class MarkedForDestroy {
    Skip,  // leaves out every object marked to go, now or at the end of the frame
    Keep,  // keeps them until they are gone, so only objects whose references read null drop out
};

// Every object of `scope` in creation order, for callers that filter by more than name.
std::vector<GameObject*> AllObjects(ObjectScope scope, MarkedForDestroy marked);

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* object : LiveObjects(includeInactive))
        if (T* found = object->template GetComponent<T>()) return found;
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (GameObject* object : LiveObjects(includeInactive))
        for (T* each : object->template GetComponents<T>()) found.push_back(each);
    return found;
}

}  // namespace engine
