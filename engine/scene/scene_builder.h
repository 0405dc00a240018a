#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;
struct TypeInfo;

// Builds objects from scene and template data, and clones objects. Nothing it builds runs
// until the whole build has succeeded; a failed build frees what it made, without callbacks.
class SceneBuilder final : public ReferenceResolver {
public:
    // How deeply objects may nest (a root is at depth 1), counting the objects of templates.
    static constexpr int kMaxDepth = 1000;
    // How deeply building may recurse: objects within objects, and through templates that
    // include or name others (each loaded on first use). Only data far past kMaxDepth meets it.
    static constexpr int kMaxBuildNesting = 2500;

    // The roots of a scene document, built into a scene that is not yet live.
    static std::vector<GameObject*> BuildScene(const json& document, Scene& scene, const std::string& file);
    // A template document's root object, built into the template store.
    static GameObject* BuildTemplate(const json& document, Scene& scene, const std::string& file);
    // A copy of an object and its children: components and their fields, with references
    // inside the copied hierarchy pointing at the copies.
    static GameObject* Clone(const GameObject& original, Scene& scene, Transform* parent);

    GameObject* ResolvePath(const std::string& path) override;
    Object* ResolveId(ObjectId id) override;
    bool AcceptsRunTimeIds() const override { return cloning_; }

private:
    struct Pending {
        Component* component;
        const json* data;
        std::string where;
    };

    SceneBuilder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}
    class Nesting;
    GameObject* BuildObject(const json& entry, Transform* parent, const std::string& parentPath, int depth);
    GameObject* BuildFromTemplate(const json& entry, Transform* parent, const std::string& path, int depth);
    void RememberCopy(GameObject& root, const std::string& base);
    void ApplyHeader(const json& entry, GameObject& object, const std::string& path);
    void AddComponents(const json& list, GameObject& object, const std::string& path);
    void OverrideComponents(const json& list, GameObject& object, const std::string& path);
    void BuildChildren(const json& entry, GameObject& object, const std::string& path, int depth);
    const TypeInfo& ComponentType(const json& entry, const std::string& path);
    void Defer(Component& component, const json& entry, const std::string& path, const std::string& typeName);
    void Remember(GameObject& object, const std::string& path);
    void ReadPendingFields();
    GameObject* Mirror(const GameObject& original, Transform* parent);
    void CopyFields();
    void Discard();
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;

    Scene& scene_;
    std::string file_;
    bool templateDocument_ = false;
    bool cloning_ = false;
    std::vector<GameObject*> roots_;
    std::map<std::string, GameObject*> paths_;
    std::vector<Pending> pending_;
    std::map<std::uint32_t, Object*> clones_;  // original slot -> copy, for clone remapping
    std::vector<std::pair<const Component*, Component*>> copies_;
};

}  // namespace engine
