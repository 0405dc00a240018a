/*
 * Turns the JSON of a state behaviour into a checked entry, and an entry into new behaviour
 * objects. Read resolves the type name, builds a throwaway probe and runs the fields through it,
 * so that bad data fails while loading. Instantiate repeats the creation later without those
 * reports and returns null when the type can't be made. Write puts the type name back beside the
 * stored fields.
 */
#include "engine/animation/state_behaviour_entry.h"

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/core/type_registry.h"

namespace engine {

namespace {

// Takes only a type that has a factory and is not a component; whether it really is a behaviour is
// left to the caller's cast. The dereference at the end relies on Fail not returning, since the
// pointer may be null there.
const TypeInfo& BehaviourType(const std::string& name, FieldReader& r, std::string_view f) {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type || type->isComponent || !type->create) r.Fail(f, fmt::format("unknown state behaviour '{}'", name));
    return *type;
}

}  // namespace

std::unique_ptr<StateMachineBehaviour> StateBehaviourEntry::Instantiate() const {
    const TypeInfo* type = TypeRegistry::Find(this->type);
    if (!type || !type->create) return nullptr;
    std::unique_ptr<Object> made = type->create();
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
    if (!behaviour) return nullptr;
    if (type->readFields) {
        static const json none = json::object();
        FieldReader reader(fields ? *fields : none, nullptr, false, "state behaviour " + this->type);
        type->readFields(*made, reader);
    }
    // Ownership passes to the behaviour pointer only after the fields are read, so an exception
    // from readFields still frees the object.
    made.release();
    return std::unique_ptr<StateMachineBehaviour>(behaviour);
}

void FieldCodec<StateBehaviourEntry>::Read(const json& v, StateBehaviourEntry& out, FieldReader& r,
                                           std::string_view f) {
    if (!v.is_object() || !v.contains("type") || !v["type"].is_string())
        r.Fail(f, "a state behaviour needs a \"type\" name");
    StateBehaviourEntry entry;
    entry.type = v["type"].get<std::string>();
    const TypeInfo& type = BehaviourType(entry.type, r, f);
    std::unique_ptr<Object> probe = type.create();
    if (!dynamic_cast<StateMachineBehaviour*>(probe.get()))
        r.Fail(f, fmt::format("'{}' is not a state behaviour", entry.type));
    auto fields = std::make_shared<json>(v);
    fields->erase("type");
    entry.fields = fields;
    // Reading the fields once here reports bad ones when the controller loads.
    FieldReader reader(*fields, r.refs(), r.strict(), r.where(), r.FieldPath(f) + ".");
    if (type.readFields) type.readFields(*probe, reader);
    reader.Finish();
    // Assigned last, so `out` keeps its old value until every check above has passed.
    out = std::move(entry);
}

json FieldCodec<StateBehaviourEntry>::Write(const StateBehaviourEntry& entry) {
    // Works on a copy, because the stored fields are shared between copies of the entry.
    json out = entry.fields ? *entry.fields : json::object();
    out["type"] = entry.type;
    return out;
}

}  // namespace engine
