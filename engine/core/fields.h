#pragma once
// The field lists' visitor interface, light enough for every component header: a type lists
// its fields once in `template <class F> void Fields(F& f)`. The JSON reading and writing
// behind it is in fields_json.h, which only source files include.
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"

namespace engine {

using json = nlohmann::json;
class GameObject;

// A field, reference or document that cannot be read. The text names where.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the objects that field values name. Scene loading resolves paths; runtime copies
// resolve object ids (remapped for the objects of a clone).
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* ResolvePath(const std::string& path) = 0;
    virtual Object* ResolveId(ObjectId id) { return ObjectTable::Find(id); }
    virtual Object* ResolveAsset(const std::string& name, const std::type_info& type);
    // Null, with the reason in `error`, when the template cannot be loaded.
    virtual GameObject* ResolveTemplate(const std::string& name, std::string& error);
    // Whether {"id": [slot, generation]} may name a live object: only copies made at run time.
    virtual bool AcceptsRunTimeIds() const { return true; }
    // Whether a path that names nothing reads as none instead of failing: for saved state, whose
    // objects may have gone since.
    virtual bool MissingPathsReadAsNone() const { return false; }
};

// The resolver of copies made at run time (a JSON copy of a live record). A reader given no
// resolver reads data: it takes no ids.
ReferenceResolver& RunTimeCopies();

class FieldSource;

// Reads fields from JSON. Missing fields keep their values; in strict mode a key that
// names no field is an error, as is any value of the wrong type.
class FieldReader {
public:
    FieldReader(const json& object, ReferenceResolver* refs, bool strict, std::string where,
                std::string fieldPrefix = "")
        : object_(object), refs_(refs), strict_(strict), where_(std::move(where)), prefix_(std::move(fieldPrefix)) {}
    // Reads the fields of another record instead of JSON, as if from that record's JSON.
    FieldReader(const FieldSource* source, ReferenceResolver* refs, bool strict, std::string where,
                std::string fieldPrefix = "")
        : FieldReader(NoFields(), refs, strict, std::move(where), std::move(fieldPrefix)) {
        source_ = source;
    }

    template <class V> void operator()(const char* name, V& value);

    // Keys the caller reads itself, so strict mode does not flag them.
    void Claim(const std::string& key) { seen_.insert(key); }
    void Finish() const;

    ReferenceResolver* refs() const { return refs_; }
    bool strict() const { return strict_; }
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    const std::string& where() const { return where_; }
    std::string FieldPath(std::string_view field) const { return prefix_ + std::string(field); }

private:
    static const json& NoFields();

    const json& object_;
    const FieldSource* source_ = nullptr;
    ReferenceResolver* refs_;
    bool strict_;
    std::string where_;
    std::string prefix_;
    std::set<std::string, std::less<>> seen_;
};

// Writes fields to JSON; references as runtime object ids.
class FieldWriter {
public:
    explicit FieldWriter(json& object) : object_(object) {}
    template <class V> void operator()(const char* name, const V& value);

private:
    json& object_;
};

template <class V>
concept Record = requires(V& v, FieldReader& r) {
    v.Fields(r);
};

template <class E> struct EnumNames { static constexpr bool defined = false; };

// Lists an enumeration's names in value order, so data may name values by text.
#define ENGINE_ENUM_NAMES(E, ...)                       \
    template <> struct engine::EnumNames<E> {           \
        static constexpr bool defined = true;           \
        static constexpr std::array names{__VA_ARGS__}; \
    }

template <class V, class = void> struct FieldCodec;

}  // namespace engine
