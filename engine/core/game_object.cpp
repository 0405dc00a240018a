/*
 * Keeps a game object's components, scene and activity in step. An object is active in the
 * hierarchy only if its own switch is on, its parent is active and its scene is live; SetActive
 * has RefreshActive work this out and carry a change down the subtree. States are settled before
 * behaviours are switched, as their callbacks may change the hierarchy again. Components join
 * through Attach, which activates a behaviour at once on an active object, while the constructor
 * puts in the Transform itself. The static searches go through the engine's object list and return
 * active objects only.
 */
#include "engine/core/game_object.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/behaviour.h"
#include "engine/core/dispatch_scope.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {

// The Transform goes in by hand as the first component, and transform_ relies on that entry
// staying for the object's whole life. The object starts without a scene and inactive.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    transform->type_ = &TypeInfoOf<Transform>();
    components_.push_back(std::move(transform));
}

// The watcher is told while the components still exist. They then go from last to first, leaving
// the Transform at index 0 for the member's own destruction, so the others can still reach it as
// they are destroyed.
GameObject::~GameObject() {
    TellGone();
    while (components_.size() > 1) components_.pop_back();
}

// Clears the watcher before calling it, so a second call reports nothing, and a watch set from
// within Gone is not wiped afterwards.
void GameObject::TellGone() {
    ActivityWatcher* watcher = watcher_;
    watcher_ = nullptr;
    if (watcher) watcher->Gone(*this, watchTag_);
}

GameObject* GameObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

// Takes ownership. The check comes before any change, so when it throws the object is as it was
// and the component is freed. Owner, type and list entry are set before activation, so that
// callbacks run then can already find the component on its object.
void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    // Unregistered, its fields would be lost on copies without a word.
    if (type.listsFields && !type.readFields)
        throw std::logic_error(fmt::format("component type {} lists fields but is not registered", type.name));
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(component));
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (behaviour && activeInHierarchy_) Engine::Current().ActivateBehaviour(*behaviour);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.isComponent || !type.create) {
        Debug::LogError(fmt::format("AddComponent: '{}' is not a component type that can be added", type.name));
        return nullptr;
    }
    // The isComponent check above is what makes the static_cast valid. Ownership is released from
    // the Object pointer and taken up again as a Component; the caller gets a plain pointer that
    // the object owns.
    std::unique_ptr<Object> made = type.create();
    auto* component = static_cast<Component*>(made.release());
    Attach(std::unique_ptr<Component>(component), type);
    return component;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
        Debug::LogError(fmt::format("AddComponent: unknown component type '{}'", typeName));
        return nullptr;
    }
    return AddComponent(*type);
}

// Matches the registered name exactly, so asking for a base class does not find a derived
// component, unlike the template with a non-final type. Components due for destruction are passed
// over.
Component* GameObject::GetComponent(const std::string& typeName) const {
    for (const auto& c : components_)
        if (!c->destroyRequested_ && c->type_->name == typeName) return c.get();
    return nullptr;
}

// The new value is stored first, so LayerChanged can read it. Setting the same value notifies
// nobody, and child objects keep their own layers.
void GameObject::SetLayer(int value) {
    if (value == layer_) return;
    layer_ = value;
    for (const auto& component : components_) component->LayerChanged();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    GameObject* parent = parentObject();
    // A root has no parent to hold it back, so it counts as having an active one. Under an
    // inactive parent only the own switch changes, and the object wakes once the parent does.
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_->children()) child->gameObject()->CollectSubtree(out);
}

// Every reparenting comes here, so it walks the subtree without building a list.
void GameObject::AdoptScene(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children()) child->gameObject()->AdoptScene(scene);
}

// The whole subtree takes its new state first, then callbacks run in hierarchy order,
// each skipped if an earlier callback changed that object again.
void GameObject::RefreshActive(bool parentActive) {
    // Only the starting object's scene is looked at; those below follow through their parent's
    // state. A new scene must therefore be set before this runs.
    const bool active = parentActive && activeSelf_ && scene_ && scene_->live();
    // With the state here unchanged, nothing below can change either, so the subtree is left
    // alone.
    if (active == activeInHierarchy_) return;
    // Stops once a callback switches the object back.
    const auto switchBehaviours = [active](GameObject& object) {
        Engine& engine = Engine::Current();
        const auto& components = object.components_;
        // Goes by index and reads the size afresh each time, because a callback may add a
        // component and so move the vector's storage, which would break iterators.
        for (std::size_t i = 0; i < components.size(); ++i) {
            // The registered type answers without a dynamic_cast, the larger part of switching
            // a pooled object on and off.
            Component* component = components[i].get();
            if (!component->type().isBehaviour || component->destroyRequested()) continue;
            auto* behaviour = static_cast<Behaviour*>(component);
            if (active) {
                engine.ActivateBehaviour(*behaviour);
            } else {
                engine.DisableBehaviour(*behaviour);
                // Comes after disabling, so routines started during that step are stopped too.
                engine.routines().StopAll(*behaviour);
            }
            if (object.activeInHierarchy_ != active) break;
        }
    };
    // A lone object, as pooled ones mostly are, needs no lists.
    if (transform_->children().empty()) {
        SetActiveInHierarchy(active);
        switchBehaviours(*this);
        return;
    }
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        const GameObject* parent = object == this ? nullptr : object->parentObject();
        // The start uses the result worked out above. A child switched off by itself stays
        // inactive under a waking parent, and the walk does not go below it.
        const bool now = object == this ? active : parent->activeInHierarchy_ && object->activeSelf_;
        if (now == object->activeInHierarchy_) continue;
        object->SetActiveInHierarchy(now);
        changed.push_back(object);
        const auto& children = object->transform_->children();
        // Pushed in reverse so that the first child is popped first: children A and B go on as B,
        // A, and A's whole subtree is done before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // A behaviour that wakes may destroy an object further down the list at once.
    const DispatchScope scope;
    for (GameObject* object : changed)
        if (object->alive() && object->activeInHierarchy_ == active) switchBehaviours(*object);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    for (const auto& object : Engine::Current().objects()) {
        if (!object || !object->activeInHierarchy_) continue;
        if (slash == std::string::npos) {
            if (object->name == nameOrPath) return object.get();
            continue;
        }
        // For "Root/Arm/Hand" only a root named "Root" qualifies, and its transform looks for
        // "Arm/Hand". If that is missing or inactive, the search goes on to the next root of the
        // same name.
        if (object->parentObject() || object->name != first) continue;
        Transform* found = object->transform_->Find(nameOrPath.substr(slash + 1));
        if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (const auto& object : Engine::Current().objects())
        if (object && object->activeInHierarchy_ && object->tag == tag) return object.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    for (const auto& object : Engine::Current().objects())
        if (object && object->activeInHierarchy_ && object->tag == tag) found.push_back(object.get());
    return found;
}

}  // namespace engine
