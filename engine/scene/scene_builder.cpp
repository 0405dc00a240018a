/*
 * Turns JSON documents, or existing objects, into object hierarchies in two passes. The first pass
 * creates objects and components, records each object under its path, and queues the component
 * entries; the second reads the fields, when references can be resolved against the recorded
 * paths. An entry that names a template is built by cloning the loaded template and laying the
 * entry over the copy. Cloning has the same two passes, with a map from original to copy in place
 * of paths. Problems are thrown as LoadError, and the entry points discard the listed roots before
 * passing the error on.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/behaviour.h"
#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/math/quat.h"

namespace engine {

namespace {

// The keys an object entry may have. BuildObject refuses others, so a misspelt key fails the load
// instead of being ignored.
const std::set<std::string, std::less<>> kObjectKeys{"name",      "tag",        "layer",    "active",
                                                     "transform", "components", "children", "template"};
const std::set<std::string, std::less<>> kTransformKeys{"position", "rotation", "scale"};

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Levels of the hierarchy below and including `root`, walked without recursion.
int Height(const GameObject& root) {
    // A root alone has height 1, and a root with one child has height 2. The explicit stack keeps
    // deep hierarchies off the call stack.
    int height = 0;
    std::vector<std::pair<const Transform*, int>> open{{root.transform(), 1}};
    while (!open.empty()) {
        const auto [at, depth] = open.back();
        open.pop_back();
        height = std::max(height, depth);
        for (const Transform* child : at->children()) open.emplace_back(child, depth + 1);
    }
    return height;
}

std::string TooDeep() {
    return fmt::format("objects nest deeper than {} levels, counting those of templates", SceneBuilder::kMaxDepth);
}

}  // namespace

// One level of building, counted across the nested builds of templates, so that no data
// recurses past the limit.
class SceneBuilder::Nesting {
public:
    Nesting(const SceneBuilder& builder, const std::string& path) : engine_(Engine::Current()) {
        // The counter lives in the engine because loading a template starts another builder, whose
        // levels must add to this one's.
        if (++engine_.buildDepth_ <= kMaxBuildNesting) return;
        // A constructor that throws gets no destructor call, so the level is given back here
        // before Fail throws.
        --engine_.buildDepth_;
        builder.Fail(path, fmt::format("objects and templates nest deeper than {} levels", kMaxBuildNesting));
    }
    ~Nesting() { --engine_.buildDepth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    Engine& engine_;
};

void SceneBuilder::Fail(const std::string& path, const std::string& problem) const {
    // An empty path stands for the document itself or for a template's root, so the message names
    // the file alone.
    if (path.empty()) throw LoadError(fmt::format("{}: {}", file_, problem));
    throw LoadError(fmt::format("{}: object '{}': {}", file_, path, problem));
}

std::vector<GameObject*> SceneBuilder::BuildScene(const json& document, Scene& scene, const std::string& file) {
    SceneBuilder builder(scene, file);
    try {
        if (!document.is_object()) builder.Fail("", "a scene must be a JSON object");
        // "name" is accepted here but not read by the builder. A document without "objects" is
        // valid and gives no roots.
        for (const auto& [key, value] : document.items())
            if (key != "name" && key != "objects") builder.Fail("", fmt::format("unknown key '{}'", key));
        const auto objects = document.find("objects");
        if (objects != document.end()) {
            if (!objects->is_array()) builder.Fail("", "'objects' must be an array");
            for (const json& entry : *objects) builder.BuildObject(entry, nullptr, "", 1);
        }
        builder.ReadPendingFields();
    } catch (...) {
        // Whatever was thrown, the roots built so far are dropped before the error goes on, so the
        // caller gets either a whole scene or none of it.
        builder.Discard();
        throw;
    }
    return builder.roots_;
}

GameObject* SceneBuilder::BuildTemplate(const json& document, Scene& scene, const std::string& file) {
    SceneBuilder builder(scene, file);
    // Must be set before BuildObject, which uses it to give the root the empty path.
    builder.templateDocument_ = true;
    try {
        GameObject* root = builder.BuildObject(document, nullptr, "", 1);
        builder.ReadPendingFields();
        return root;
    } catch (...) {
        builder.Discard();
        throw;
    }
}

void SceneBuilder::Discard() {
    Engine& engine = Engine::Current();
    // Children are not listed in `roots_`; they hang below a root and go with it.
    for (GameObject* root : roots_) engine.DiscardUnstarted(root);
    roots_.clear();
}

GameObject* SceneBuilder::BuildObject(const json& entry, Transform* parent, const std::string& parentPath, int depth) {
    // Held for the whole call, so the count covers the children and templates built from here.
    const Nesting nesting(*this, parentPath);
    if (depth > kMaxDepth) Fail(parentPath, TooDeep());
    // The entry's own name is not known yet, so these first failures are reported against the
    // parent's path.
    if (!entry.is_object()) Fail(parentPath, "an object entry must be a JSON object");
    const auto nameIt = entry.find("name");
    if (nameIt != entry.end() && !nameIt->is_string()) Fail(parentPath, "'name' must be a string");
    const bool templated = entry.contains("template");
    const std::string name = nameIt != entry.end() ? nameIt->get<std::string>() : "GameObject";
    // Templates are addressed from their root: its own path is empty.
    const std::string path = templateDocument_ && !parent ? "" : JoinPath(parentPath, name);
    // For a template document's root `path` is "", and its child "Muzzle" is then just "Muzzle";
    // in a scene the same child would be "Enemy/Muzzle".
    for (const auto& [key, value] : entry.items())
        if (!kObjectKeys.contains(key)) Fail(path, fmt::format("unknown key '{}'", key));
    if (templated) return BuildFromTemplate(entry, parent, path, depth);

    GameObject* object = Engine::Current().CreateGameObject(name, &scene_);
    if (parent) {
        object->transform()->SetParent(parent, false);
    } else {
        roots_.push_back(object);
    }
    ApplyHeader(entry, *object, path);
    // Remembered before the children are built, so paths are recorded parent first and in document
    // order.
    Remember(*object, path);
    if (const auto components = entry.find("components"); components != entry.end())
        AddComponents(*components, *object, path);
    BuildChildren(entry, *object, path, depth);
    return object;
}

void SceneBuilder::BuildChildren(const json& entry, GameObject& object, const std::string& path, int depth) {
    const auto children = entry.find("children");
    if (children == entry.end()) return;
    if (!children->is_array()) Fail(path, "'children' must be an array");
    for (const json& child : *children) BuildObject(child, object.transform(), path, depth + 1);
}

GameObject* SceneBuilder::BuildFromTemplate(const json& entry, Transform* parent, const std::string& path, int depth) {
    const json& name = entry["template"];
    if (!name.is_string()) Fail(path, "'template' must name a template");
    GameObject* original = nullptr;
    const LoadResult loaded = Engine::Current().LoadTemplate(name.get<std::string>(), original);
    // The loader's own error is kept inside this message, so a failure several templates down
    // still tells its cause.
    if (!loaded)
        Fail(path, fmt::format("template '{}' could not be loaded: {}", name.get<std::string>(), loaded.error()));
    // The template's root takes the place at `depth`, hence the minus one: a template 501 levels
    // high fits at depth 500 (500 + 501 - 1 = 1000) but not at 501.
    if (depth + Height(*original) - 1 > kMaxDepth) Fail(path, TooDeep());
    GameObject* object = Clone(*original, scene_, parent);
    // With a parent the copy already hangs below a listed root; listing it too would discard it
    // twice.
    if (!parent) roots_.push_back(object);
    if (entry.contains("name")) {
        // BuildObject has already checked that a given name is a string. Without one the copy
        // takes the template's name.
        object->name = entry["name"].get<std::string>();
    } else {
        object->name = original->name;
    }
    ApplyHeader(entry, *object, path);
    // Runs after the renaming and before the entry's own children are built, so those come later
    // in path order than the copied ones.
    RememberCopy(*object, path);
    if (const auto components = entry.find("components"); components != entry.end())
        OverrideComponents(*components, *object, path);
    BuildChildren(entry, *object, path, depth);
    return object;
}

// A copy's component entry names a type: one the copy has takes the entry's fields over the
// template's; a type it lacks is added.
void SceneBuilder::OverrideComponents(const json& list, GameObject& object, const std::string& path) {
    if (!list.is_array()) Fail(path, "'components' must be an array");
    for (const json& entry : list) {
        // Matching compares TypeInfo addresses, so it needs the exact type: an entry for a base
        // type does not select a derived component.
        const TypeInfo& type = ComponentType(entry, path);
        std::vector<Component*> matches;
        for (const auto& component : object.components())
            if (&component->type() == &type) matches.push_back(component.get());
        if (matches.size() > 1)
            Fail(path, fmt::format("the template's copy has {} '{}' components: an entry cannot tell which it sets",
                                   matches.size(), type.name));
        Component* component = matches.empty() ? object.AddComponent(type) : matches.front();
        Defer(*component, entry, path, type.name);
    }
}

// Paths of a copied hierarchy, made top-down in one walk, in the order a build remembers them.
void SceneBuilder::RememberCopy(GameObject& root, const std::string& base) {
    std::vector<std::pair<Transform*, std::string>> open{{root.transform(), base}};
    while (!open.empty()) {
        auto [at, path] = std::move(open.back());
        open.pop_back();
        Remember(*at->gameObject(), path);
        const auto& children = at->children();
        // Pushed in reverse because the stack pops the last one first. Children are thus visited
        // first to last, as BuildChildren would, and among siblings of one name the same one wins.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            open.emplace_back(*child, JoinPath(path, (*child)->gameObject()->name));
    }
}

void SceneBuilder::ApplyHeader(const json& entry, GameObject& object, const std::string& path) {
    if (const auto tag = entry.find("tag"); tag != entry.end()) {
        if (!tag->is_string()) Fail(path, "'tag' must be a string");
        object.tag = tag->get<std::string>();
    }
    if (const auto layer = entry.find("layer"); layer != entry.end()) {
        // Empty when the value is no integer that fits an int, so 1.5 or a huge number ends in the
        // last branch rather than being cut down.
        const auto number = FittingInteger<int>(*layer);
        if (layer->is_string()) {
            // A negative result means the name was not found, which the check below turns into an
            // error.
            object.SetLayer(Engine::Current().NameToLayer(layer->get<std::string>()));
            if (object.layer() < 0)
                Fail(path, fmt::format("unknown layer '{}': a layer is one of the first 32 names of the project's "
                                       "layers, or a number from 0 to 31",
                                       layer->get<std::string>()));
        } else if (number && *number >= 0 && *number < 32) {
            object.SetLayer(*number);
        } else {
            Fail(path, "'layer' must be a layer name or a number from 0 to 31");
        }
    }
    if (const auto active = entry.find("active"); active != entry.end()) {
        if (!active->is_boolean()) Fail(path, "'active' must be true or false");
        // Stores the flag alone, since nothing may run while the build can still fail.
        object.activeSelf_ = active->get<bool>();
    }
    const auto transform = entry.find("transform");
    if (transform == entry.end()) return;
    if (!transform->is_object()) Fail(path, "'transform' must be an object");
    FieldReader reader(*transform, nullptr, true, fmt::format("{}: object '{}', transform", file_, path));
    Transform& t = *object.transform();
    // The locals start from the present values, so a key left out keeps them; on a template's copy
    // that is the template's own transform. They are stored only after Finish has accepted the
    // whole entry.
    Vector3 position = t.localPosition;
    Quaternion rotation = t.localRotation;
    Vector3 scale = t.localScale;
    reader("position", position);
    reader("rotation", rotation);
    reader("scale", scale);
    reader.Finish();
    t.localPosition = position;
    t.localRotation = rotation;
    t.localScale = scale;
}

void SceneBuilder::AddComponents(const json& list, GameObject& object, const std::string& path) {
    if (!list.is_array()) Fail(path, "'components' must be an array");
    for (const json& entry : list) {
        const TypeInfo& type = ComponentType(entry, path);
        Defer(*object.AddComponent(type), entry, path, type.name);
    }
}

const TypeInfo& SceneBuilder::ComponentType(const json& entry, const std::string& path) {
    // The order matters: `contains` and the lookup are reached only once the entry is known to be
    // an object.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        Fail(path, "each component needs a \"type\" name");
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) Fail(path, fmt::format("unknown component type '{}'", typeName));
    // An object has its transform from creation, so "Transform" is refused here and is set through
    // the "transform" key instead.
    if (!type->isComponent || !type->create || typeName == "Transform")
        Fail(path, fmt::format("'{}' cannot be added as a component", typeName));
    return *type;
}

// Fields are read once the whole build stands, so references may point anywhere in it.
void SceneBuilder::Defer(Component& component, const json& entry, const std::string& path, const std::string& typeName) {
    // Only a pointer to the entry is kept, so the document must outlive ReadPendingFields. `where`
    // is made now, as the path is not stored anywhere else with the component.
    pending_.push_back({&component, &entry, fmt::format("{}: object '{}', component '{}'", file_, path, typeName)});
}

// try_emplace leaves an existing entry alone: when two objects share a path, references reach the
// first one built.
void SceneBuilder::Remember(GameObject& object, const std::string& path) { paths_.try_emplace(path, &object); }

void SceneBuilder::ReadPendingFields() {
    for (const Pending& pending : pending_) {
        FieldReader reader(*pending.data, this, true, pending.where);
        // Claimed keys are ones the reader must not report as unknown in Finish, though no field
        // of the component bears their name.
        reader.Claim("type");
        // Behaviours take "enabled" here; other components may list it as a field of their own.
        auto* behaviour = dynamic_cast<Behaviour*>(pending.component);
        if (const auto enabled = pending.data->find("enabled"); behaviour && enabled != pending.data->end()) {
            reader.Claim("enabled");
            if (!enabled->is_boolean()) reader.Fail("enabled", "expected true or false");
            behaviour->enabled = enabled->get<bool>();
        }
        if (const auto read = pending.component->type().readFields) read(*pending.component, reader);
        reader.Finish();
    }
}

GameObject* SceneBuilder::ResolvePath(const std::string& path) {
    // In a template "." names the root, which is recorded under the empty path.
    const std::string key = templateDocument_ && path == "." ? "" : path;
    const auto it = paths_.find(key);
    return it == paths_.end() ? nullptr : it->second;
}

Object* SceneBuilder::ResolveId(ObjectId id) {
    const auto it = clones_.find(id.index);
    // A reference into the copied hierarchy becomes its copy; one to an object outside it misses
    // the map and still finds the original.
    if (it != clones_.end()) return it->second;
    return ObjectTable::Find(id);
}

// ---------------------------------------------------------------- cloning

GameObject* SceneBuilder::Clone(const GameObject& original, Scene& scene, Transform* parent) {
    SceneBuilder builder(scene, "clone of '" + original.name + "'");
    builder.cloning_ = true;
    // Mirror makes the complete hierarchy first, because CopyFields can redirect a reference only
    // if its target's copy is already in `clones_`.
    GameObject* root = builder.Mirror(original, nullptr);
    builder.roots_.push_back(root);
    try {
        builder.CopyFields();
    } catch (...) {
        builder.Discard();
        throw;
    }
    // Attached last, after the copying that may fail, so a discarded copy never hung below the
    // caller's parent.
    if (parent) root->transform()->Attach(parent, parent->childCount());
    // The copy was made in the template store, which may also be the target scene. Clearing the
    // pointer makes the adoption a change of scene in both cases.
    root->scene_ = nullptr;
    root->AdoptScene(&scene);
    // Needs the final parent and scene, so it comes last. A root has nothing above it to switch it
    // off and passes true.
    root->RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
    return root;
}

// Copies stay inert while they are made: they join no live scene until the end.
GameObject* SceneBuilder::Mirror(const GameObject& original, Transform* parent) {
    GameObject* copy = Engine::Current().CreateGameObject(original.name, &Engine::Current().templateScene());
    copy->tag = original.tag;
    copy->SetLayer(original.layer());
    copy->activeSelf_ = original.activeSelf_;
    Transform& t = *copy->transform();
    const Transform& source = *original.transform();
    t.localPosition = source.localPosition;
    t.localRotation = source.localRotation;
    t.localScale = source.localScale;
    if (parent) t.Attach(parent, parent->childCount());
    // The object and its transform have separate slots, so both are mapped; otherwise a reference
    // to the transform would stay on the original.
    clones_[original.id().index] = copy;
    clones_[source.id().index] = &t;
    for (const auto& component : original.components()) {
        // The copy got its own transform at creation, and the values were copied above.
        if (component.get() == &source) continue;
        const TypeInfo& type = component->type();
        if (!type.create) Fail(original.name, fmt::format("component '{}' cannot be copied", type.name));
        Component* made = copy->AddComponent(type);
        clones_[component->id().index] = made;
        copies_.emplace_back(component.get(), made);
    }
    for (Transform* child : source.children()) Mirror(*child->gameObject(), &t);
    return copy;
}

void SceneBuilder::CopyFields() {
    for (const auto& [source, copy] : copies_) {
        // `enabled` is carried over by hand, as it is in ReadPendingFields. The static_cast holds
        // because Mirror created the copy from the source's own TypeInfo.
        if (auto* from = dynamic_cast<const Behaviour*>(source)) static_cast<Behaviour*>(copy)->enabled = from->enabled;
        const TypeInfo& type = source->type();
        if (!type.writeFields) continue;
        json data = json::object();
        FieldWriter writer(data);
        type.writeFields(const_cast<Component&>(*source), writer);
        // Passing this builder as the resolver is what redirects the references: the writer stores
        // run-time ids, and the reader asks ResolveId for each.
        FieldReader reader(data, this, true, fmt::format("{}: component '{}'", file_, type.name));
        type.readFields(*copy, reader);
    }
}

}  // namespace engine
