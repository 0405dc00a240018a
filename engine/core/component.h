#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

// Anything attached to a GameObject. Owned by its object; destroyed with it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;
    const TypeInfo& type() const { return *type_; }
    const std::string& TypeName() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }

    // Set between Destroy and the end of the frame that carries it out.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class GameObject;
    // After its object's layer changed.
    virtual void LayerChanged() {}

    friend class Engine;
    friend class SceneBuilder;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace engine
