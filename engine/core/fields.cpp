/*
 * Holds the non-template part of field reading: the resolvers, error reporting, the strict check,
 * rotations and object references. A FieldCodec calls ReadReference, which picks a lookup by the
 * reference's single key and passes it to the reader's resolver. Failures leave through
 * FieldReader::Fail as a LoadError that names the place and field.
 */
#include "engine/core/fields.h"

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "engine/math/quat.h"

namespace engine {

namespace {

// Stand-alone records read from data resolve templates and assets, but no paths and no ids.
class PlainResolver final : public ReferenceResolver {
public:
    // Null makes ReadReference fail with "no object at", since this resolver does not read missing
    // paths as none.
    GameObject* ResolvePath(const std::string&) override { return nullptr; }
    bool AcceptsRunTimeIds() const override { return false; }
};

// Copies of live records resolve ids too.
class RunTimeResolver final : public ReferenceResolver {
public:
    // Ids are left to the base class, which accepts them and looks them up in ObjectTable.
    GameObject* ResolvePath(const std::string&) override { return nullptr; }
};

}  // namespace

ReferenceResolver& RunTimeCopies() {
    static RunTimeResolver resolver;
    return resolver;
}

Object* ReferenceResolver::ResolveAsset(const std::string& name, const std::type_info& type) {
    return Engine::Current().LoadAsset(name, type);
}

GameObject* ReferenceResolver::ResolveTemplate(const std::string& name, std::string& error) {
    GameObject* root = nullptr;
    error = Engine::Current().LoadTemplate(name, root).error();
    return root;
}

const json& FieldReader::NoFields() {
    // Static because a reader keeps only a reference to its JSON; one that copies from a
    // FieldSource is bound to this object.
    static const json none = json::object();
    return none;
}

void FieldReader::Fail(std::string_view field, std::string_view problem) const {
    // An empty field name means the fault concerns the whole value. Otherwise the prefix is added:
    // prefix "stats." and field "hp" give 'stats.hp'.
    if (field.empty()) throw LoadError(fmt::format("{}: {}", where_, problem));
    throw LoadError(fmt::format("{}, field '{}': {}", where_, FieldPath(field), problem));
}

void FieldReader::Finish() const {
    // Call only after the field list has run, since the names it visits fill seen_, and only in
    // strict mode.
    if (!strict_) return;
    for (const auto& [key, value] : object_.items())
        if (!seen_.contains(key)) Fail(key, "no such field");
}

void FieldCodec<Quaternion>::Read(const json& v, Quaternion& out, FieldReader& r, std::string_view f) {
    // Three numbers are Euler angles; other input must pass as four numbers or fails below.
    if (v.is_array() && v.size() == 3) {
        Vector3 euler;
        ReadNumbers<3>(v, euler, r, f);
        out = Quat::Euler(euler);
        return;
    }
    Vector4 xyzw;
    ReadNumbers<4>(v, xyzw, r, f);
    // The constructor takes w first while data puts it last: [0, 0, 0, 1] becomes Quaternion(1, 0,
    // 0, 0).
    out = Quaternion(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
}

Object* ReadReference(const json& v, const std::type_info& type, bool wantsGameObject, FieldReader& r,
                      std::string_view f) {
    static PlainResolver plain;
    ReferenceResolver& refs = r.refs() ? *r.refs() : plain;
    // Exactly one key is required, as it alone selects the kind of lookup.
    if (!v.is_object() || v.size() != 1) r.Fail(f, "expected a reference like {\"ref\": \"Path/To/Object\"}");
    const std::string& key = v.begin().key();
    const json& value = v.begin().value();
    if (key == "id") {
        // It binds to whatever live object holds the slot: only copies of live objects may use it.
        if (!refs.AcceptsRunTimeIds())
            r.Fail(f,
                   "{\"id\": ...} names a live object and is only for run-time copies; data names objects with "
                   "{\"ref\": \"Path/To/Object\"}");
        const auto index =
            value.is_array() && value.size() == 2 ? FittingInteger<std::uint32_t>(value[0]) : std::nullopt;
        // Stays empty when the index is bad, so the one check below covers both numbers: [3, -1]
        // fails because -1 does not fit an unsigned integer.
        const auto generation = index ? FittingInteger<std::uint32_t>(value[1]) : std::nullopt;
        if (!generation) r.Fail(f, "expected an id pair of two unsigned integers");
        // May be null for an object that has gone; unlike the named kinds, this is not an error,
        // and the Ref codec reads it as none.
        return refs.ResolveId({*index, *generation});
    }
    if (!value.is_string()) r.Fail(f, "expected a name in the reference");
    const std::string name = value.get<std::string>();
    Object* found = nullptr;
    if (key == "ref") {
        found = refs.ResolvePath(name);
        if (!found && !refs.MissingPathsReadAsNone()) r.Fail(f, fmt::format("no object at '{}'", name));
    } else if (key == "template") {
        // A template yields a GameObject, so component fields refuse it before anything is loaded.
        if (!wantsGameObject) r.Fail(f, "a template can only fill an object field");
        std::string error;
        found = refs.ResolveTemplate(name, error);
        if (!found) r.Fail(f, fmt::format("no template '{}' ({})", name, error));
    } else if (key == "asset") {
        found = refs.ResolveAsset(name, type);
        if (!found) r.Fail(f, fmt::format("no asset '{}'", name));
    } else {
        r.Fail(f, fmt::format("unknown reference kind '{}'", key));
    }
    return found;
}

}  // namespace engine
