#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of objects loaded together. Besides the loaded scene there is the persistent one
// (objects kept across loads) and the template store, whose objects never run.
class Scene {
public:
    enum class Kind { Regular, Persistent, Templates };

    Scene(std::string name, Kind kind) : name(std::move(name)), kind(kind) {}

    std::string name;
    std::string path;
    int buildIndex = -1;
    Kind kind;
    bool isLoaded = false;

    // Objects of a live scene run their callbacks.
    bool live() const { return isLoaded && kind != Kind::Templates; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
    // The first object of this scene with the name, inactive ones included (which
    // GameObject::Find skips); null when there is none.
    GameObject* FindIncludingInactive(const std::string& objectName) const;
};

}  // namespace engine
