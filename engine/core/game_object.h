/*
 * Defines the object that scenes are built from: it owns its components, the Transform among them,
 * and finds them by type on itself, below or above. The hierarchy lives in the transforms, so
 * searches and activity changes step from object to object through them. Lookups hand out plain
 * pointers that the object keeps owning, and skip components whose destruction has been requested.
 * Every change of the effective active state goes through SetActiveInHierarchy, which counts it
 * and tells the watcher. The Component shortcuts at the end forward to the owning object.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/activity_watcher.h"
#include "engine/core/component.h"
#include "engine/core/play_changes.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace engine {

class Scene;

// The component as a T, or null. A final T is matched by its exact type, which costs far
// less than a cast that walks the component's class tree.
template <class T> T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>)
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer() const { return layer_; }
    // Its components hear of a new value.
    void SetLayer(int value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // The object's own switch, which can be on while activeInHierarchy is false because a parent
    // is inactive or the scene is not live.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& other) const { return tag == other; }

    // T is fixed at compile time, so no registry lookup is needed and the result is never null. On
    // an active object a behaviour has already been activated when this returns.
    template <class T> T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), TypeInfoOf<T>());
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(const std::string& typeName);

    // Returns the first match in the order the components were added, or null.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* match = ComponentAs<T>(c.get()); match && !c->destroyRequested_) return match;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = ComponentAs<T>(c.get()); match && !c->destroyRequested_) found.push_back(match);
        return found;
    }
    // Looks depth first, starting with the object itself. Unless inactive ones are included, an
    // inactive object ends the search of its whole branch, as nothing below it can be active.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children())
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // Starts with the object itself and goes up to the root. An inactive object is skipped, not a
    // stopping point, so an active ancestor above it is still asked.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* at = this; at; at = at->parentObject())
            if (includeInactive || at->activeInHierarchy_)
                if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }
    Component* GetComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finds an active object by name, or by a slash-separated path from a root object.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    bool destroyRequested() const { return destroyRequested_; }

    // One watcher an object; a new one replaces the old, null stops the watch.
    void WatchActivity(ActivityWatcher* watcher, std::uint32_t tag = 0) {
        watcher_ = watcher;
        watchTag_ = tag;
    }
    ActivityWatcher* activityWatcher() const { return watcher_; }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneBuilder;

    // Appends to one shared list, parents before children, which spares building and joining a
    // list for each level.
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(found, includeInactive);
    }
    GameObject* parentObject() const;
    void AdoptScene(Scene* scene);
    // Appends this object and all below it, parents first, active or not; what the list already
    // holds stays.
    void CollectSubtree(std::vector<GameObject*>& out);
    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void RefreshActive(bool parentActive);
    // The state is set before the watcher is called, so it reads the new value. During a subtree
    // change that call comes before the descendants are updated and before behaviours are
    // switched, so a watcher must not count on either.
    void SetActiveInHierarchy(bool active) {
        activeInHierarchy_ = active;
        PlayChanges::Count();
        if (watcher_) watcher_->ActivityChanged(*this, watchTag_);
    }
    void TellGone();

    // Not owning: it points at the first entry of components_.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    // Owns the components, in the order they were added. Entries awaiting destruction may still be
    // here, which is why lookups test destroyRequested_.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // The effective state, kept ready so that reading it needs no walk up the parents. It is false
    // until a refresh finds the object in a live scene.
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;  // its destroy is being carried out: the hierarchy is fixed
    std::size_t slot_ = 0;     // index in the engine's object list
    ActivityWatcher* watcher_ = nullptr;
    std::uint32_t watchTag_ = 0;
};

// These bodies stand here because they call into GameObject, which must be complete, and
// component.h is included before it is defined. They need gameObject_ to be set, which happens on
// attaching, so a component's constructor cannot use them.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
