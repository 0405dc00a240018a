#pragma once
// Reading and writing field values as JSON. Only source files include this: headers see the
// light interface in fields.h.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/math/types.h"

namespace engine {

template <class R> void ReadRecord(const json& value, R& record, FieldReader& parent, std::string_view field);

template <class V> void ReadValue(const json& value, V& out, FieldReader& reader, std::string_view field) {
    FieldCodec<V>::Read(value, out, reader, field);
}

template <class V> json WriteValue(const V& value) { return FieldCodec<V>::Write(value); }

// Sets `to` as reading `from`'s JSON would. Codecs with a `Copy` assign directly; the others
// go through their JSON.
template <class V> void CopyValue(const V& from, V& to, FieldReader& reader, std::string_view field) {
    if constexpr (requires { FieldCodec<V>::Copy(from, to, reader, field); }) {
        FieldCodec<V>::Copy(from, to, reader, field);
    } else {
        ReadValue(WriteValue(from), to, reader, field);
    }
}

template <class R> void CopyRecord(const R& from, R& to, FieldReader& parent, std::string_view field);

// A JSON round trip leaves these values as they were.
template <class V> struct ExactCopy {
    static void Copy(const V& from, V& to, FieldReader&, std::string_view) { to = from; }
};

inline std::string ItemName(std::string_view field, std::size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

template <> struct FieldCodec<bool> : ExactCopy<bool> {
    static void Read(const json& v, bool& out, FieldReader& r, std::string_view f) {
        if (!v.is_boolean()) r.Fail(f, "expected true or false");
        out = v.get<bool>();
    }
    static json Write(bool v) { return v; }
};

// The value as an `I`, when it is an integer that `I` holds exactly.
template <class I> std::optional<I> FittingInteger(const json& v) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        return std::in_range<I>(n) ? std::optional<I>(static_cast<I>(n)) : std::nullopt;
    }
    if (!v.is_number_integer()) return std::nullopt;
    const auto n = v.get<std::int64_t>();
    return std::in_range<I>(n) ? std::optional<I>(static_cast<I>(n)) : std::nullopt;
}

// Built with fmt: gcc 12 flags string concatenation here with a false out-of-bounds warning.
template <class I> std::string IntegerRange() {
    // Unary plus: character-sized integers print as numbers.
    return fmt::format("expected an integer from {} to {}", +std::numeric_limits<I>::min(),
                       +std::numeric_limits<I>::max());
}

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : ExactCopy<V> {
    static void Read(const json& v, V& out, FieldReader& r, std::string_view f) {
        const auto n = FittingInteger<V>(v);
        if (!n) r.Fail(f, IntegerRange<V>());
        out = *n;
    }
    static json Write(V v) { return v; }
};

// The value as a `V`, when it is a number `V` holds without turning infinite.
template <class V> std::optional<V> FittingFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double n = v.get<double>();
    if (!std::isfinite(n) || n > std::numeric_limits<V>::max() || n < std::numeric_limits<V>::lowest())
        return std::nullopt;
    return static_cast<V>(n);
}

template <class V> std::string FloatRange() {
    return fmt::format("expected a number from {:g} to {:g}", std::numeric_limits<V>::lowest(),
                       std::numeric_limits<V>::max());
}

template <class V> struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : ExactCopy<V> {
    static void Read(const json& v, V& out, FieldReader& r, std::string_view f) {
        const auto n = FittingFloat<V>(v);
        if (!n) r.Fail(f, FloatRange<V>());
        out = *n;
    }
    static json Write(V v) { return v; }
};

template <> struct FieldCodec<std::string> : ExactCopy<std::string> {
    static void Read(const json& v, std::string& out, FieldReader& r, std::string_view f) {
        if (!v.is_string()) r.Fail(f, "expected a string");
        out = v.get<std::string>();
    }
    static json Write(const std::string& v) { return v; }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static void Read(const json& v, E& out, FieldReader& r, std::string_view f) {
        if (v.is_number_integer()) {
            const auto n = FittingInteger<U>(v);
            if constexpr (EnumNames<E>::defined) {
                const auto count = EnumNames<E>::names.size();
                if (!n || *n < 0 || static_cast<std::size_t>(*n) >= count)
                    r.Fail(f, "expected a name or a number from 0 to " + std::to_string(count - 1));
            }
            if (!n) r.Fail(f, IntegerRange<U>());
            out = static_cast<E>(*n);
            return;
        }
        if constexpr (EnumNames<E>::defined) {
            if (v.is_string()) {
                const auto& names = EnumNames<E>::names;
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (v.get<std::string>() == names[i]) {
                        out = static_cast<E>(i);
                        return;
                    }
                r.Fail(f, "unknown name '" + v.get<std::string>() + "'");
            }
        }
        r.Fail(f, "expected an enumeration value");
    }
    static json Write(E v) { return static_cast<U>(v); }
    // A value without a name fails to read back, so it takes the JSON path to the same error.
    static void Copy(E from, E& to, FieldReader& r, std::string_view f) {
        if constexpr (EnumNames<E>::defined) {
            const auto n = static_cast<U>(from);
            if (!std::in_range<std::size_t>(n) || static_cast<std::size_t>(n) >= EnumNames<E>::names.size()) {
                Read(Write(from), to, r, f);
                return;
            }
        }
        to = from;
    }
};

template <int N, class V> void ReadNumbers(const json& v, V& out, FieldReader& r, std::string_view f) {
    if (!v.is_array() || v.size() != N) r.Fail(f, fmt::format("expected an array of {} numbers", N));
    for (int i = 0; i < N; ++i) {
        const auto n = FittingFloat<float>(v[i]);
        if (!n) r.Fail(f, fmt::format("expected an array of {} finite numbers", N));
        out[i] = *n;
    }
}

template <int N, class V> json WriteNumbers(const V& v) {
    json out = json::array();
    for (int i = 0; i < N; ++i) out.push_back(v[i]);
    return out;
}

template <> struct FieldCodec<Vector2> : ExactCopy<Vector2> {
    static void Read(const json& v, Vector2& out, FieldReader& r, std::string_view f) { ReadNumbers<2>(v, out, r, f); }
    static json Write(const Vector2& v) { return WriteNumbers<2>(v); }
};
template <> struct FieldCodec<Vector3> : ExactCopy<Vector3> {
    static void Read(const json& v, Vector3& out, FieldReader& r, std::string_view f) { ReadNumbers<3>(v, out, r, f); }
    static json Write(const Vector3& v) { return WriteNumbers<3>(v); }
};
template <> struct FieldCodec<Vector4> : ExactCopy<Vector4> {
    static void Read(const json& v, Vector4& out, FieldReader& r, std::string_view f) { ReadNumbers<4>(v, out, r, f); }
    static json Write(const Vector4& v) { return WriteNumbers<4>(v); }
};

// Rotations are written as [x, y, z, w]; data may also give Euler angles in degrees.
template <> struct FieldCodec<Quaternion> : ExactCopy<Quaternion> {
    static void Read(const json& v, Quaternion& out, FieldReader& r, std::string_view f);
    static json Write(const Quaternion& v) { return json::array({v.x, v.y, v.z, v.w}); }
};

template <class V> struct FieldCodec<std::vector<V>> {
    static void Read(const json& v, std::vector<V>& out, FieldReader& r, std::string_view f) {
        if (!v.is_array()) r.Fail(f, "expected an array");
        std::vector<V> items(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            ReadValue(v[i], items[i], r, std::string(f) + "[" + std::to_string(i) + "]");
        out = std::move(items);
    }
    static json Write(const std::vector<V>& items) {
        json out = json::array();
        for (const V& item : items) out.push_back(WriteValue(item));
        return out;
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, FieldReader& r, std::string_view f) {
        std::vector<V> items(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], items[i], r, ItemName(f, i));
        to = std::move(items);
    }
};

// An optional value: null (or a missing field) for none.
template <class V> struct FieldCodec<std::optional<V>> {
    static void Read(const json& v, std::optional<V>& out, FieldReader& r, std::string_view f) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        V value{};
        ReadValue(v, value, r, f);
        out = std::move(value);
    }
    static json Write(const std::optional<V>& v) { return v ? WriteValue(*v) : json(nullptr); }
    // A value that writes as null (a reference to nothing, say) reads back as none, so only
    // values copied exactly skip the JSON.
    static void Copy(const std::optional<V>& from, std::optional<V>& to, FieldReader& r, std::string_view f) {
        if constexpr (std::is_base_of_v<ExactCopy<V>, FieldCodec<V>>) {
            to = from;
        } else {
            Read(Write(from), to, r, f);
        }
    }
};

// A fixed-size list; data may give fewer items, the rest take their default.
template <class V, std::size_t N> struct FieldCodec<std::array<V, N>> {
    static void Read(const json& v, std::array<V, N>& out, FieldReader& r, std::string_view f) {
        if (!v.is_array() || v.size() > N) r.Fail(f, "expected an array of at most " + std::to_string(N) + " items");
        std::array<V, N> items{};
        for (std::size_t i = 0; i < v.size(); ++i)
            ReadValue(v[i], items[i], r, std::string(f) + "[" + std::to_string(i) + "]");
        out = items;
    }
    static json Write(const std::array<V, N>& items) {
        json out = json::array();
        for (const V& item : items) out.push_back(WriteValue(item));
        return out;
    }
    static void Copy(const std::array<V, N>& from, std::array<V, N>& to, FieldReader& r, std::string_view f) {
        std::array<V, N> items{};
        for (std::size_t i = 0; i < N; ++i) CopyValue(from[i], items[i], r, ItemName(f, i));
        to = items;
    }
};

template <class V> struct FieldCodec<std::map<std::string, V>> {
    static void Read(const json& v, std::map<std::string, V>& out, FieldReader& r, std::string_view f) {
        if (!v.is_object()) r.Fail(f, "expected an object");
        std::map<std::string, V> items;
        for (const auto& [key, item] : v.items()) ReadValue(item, items[key], r, std::string(f) + "." + key);
        out = std::move(items);
    }
    static json Write(const std::map<std::string, V>& items) {
        json out = json::object();
        for (const auto& [key, item] : items) out[key] = WriteValue(item);
        return out;
    }
    static void Copy(const std::map<std::string, V>& from, std::map<std::string, V>& to, FieldReader& r,
                     std::string_view f) {
        std::map<std::string, V> items;
        for (const auto& [key, item] : from) CopyValue(item, items[key], r, std::string(f) + "." + key);
        to = std::move(items);
    }
};

// Object references: {"ref": "Path/To/Object"}, {"template": "Name"}, {"asset": "name"},
// or at run time {"id": [slot, generation]}; null for none.
Object* ReadReference(const json& v, const std::type_info& type, bool wantsGameObject, FieldReader& r,
                      std::string_view f);
template <class T> T* CastReference(Object* object);

template <class T> struct FieldCodec<Ref<T>> {
    static void Read(const json& v, Ref<T>& out, FieldReader& r, std::string_view f);
    static json Write(const Ref<T>& v) {
        if (!v) return nullptr;
        return json{{"id", json::array({v.id().index, v.id().generation})}};
    }
    // The id resolves to the object it names while that lives, else to none.
    static void Copy(const Ref<T>& from, Ref<T>& to, FieldReader&, std::string_view) { to = from ? from : Ref<T>(); }
};

template <Record R> struct FieldCodec<R> {
    static void Read(const json& v, R& out, FieldReader& r, std::string_view f) { ReadRecord(v, out, r, f); }
    static json Write(const R& record) {
        json out = json::object();
        FieldWriter writer(out);
        const_cast<R&>(record).Fields(writer);
        return out;
    }
    static void Copy(const R& from, R& to, FieldReader& r, std::string_view f) { CopyRecord(from, to, r, f); }
};

// A shared record: null for none, else the record's own fields. Reading makes a fresh record,
// so a copy never shares its items with the original.
template <Record R> struct FieldCodec<std::shared_ptr<R>> {
    static void Read(const json& v, std::shared_ptr<R>& out, FieldReader& r, std::string_view f) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        auto record = std::make_shared<R>();
        ReadRecord(v, *record, r, f);
        out = std::move(record);
    }
    static json Write(const std::shared_ptr<R>& record) {
        if (!record) return nullptr;
        return FieldCodec<R>::Write(*record);
    }
    static void Copy(const std::shared_ptr<R>& from, std::shared_ptr<R>& to, FieldReader& r, std::string_view f) {
        if (!from) {
            to = nullptr;
            return;
        }
        auto record = std::make_shared<R>();
        CopyRecord(*from, *record, r, f);
        to = std::move(record);
    }
};

// The fields of a record being copied, gathered from its field list. A field the list gives
// from outside the record (a value made on the fly) is kept as JSON while the list runs.
class FieldSource {
public:
    template <Record R> explicit FieldSource(const R& record) : begin_(Address(record)), end_(begin_ + sizeof(R)) {
        fields_.reserve(32);
        const_cast<R&>(record).Fields(*this);
    }

    template <class V> void operator()(const char* name, const V& value) {
        const char* at = Address(value);
        const bool inside = at >= begin_ && at < end_;
        fields_.push_back(
            {name, inside ? &value : nullptr, &typeid(V), &WriteAny<V>, inside ? json() : WriteValue(value)});
    }

    // Absent fields keep their value, as with JSON lacking the key.
    template <class V> void CopyTo(const char* name, V& to, FieldReader& reader) const {
        const Field* field = Find(name);
        if (!field) return;
        if (field->value && *field->type == typeid(V)) {
            CopyValue(*static_cast<const V*>(field->value), to, reader, name);
            return;
        }
        ReadValue(field->value ? field->write(field->value) : field->written, to, reader, name);
    }

private:
    struct Field {
        const char* name;
        const void* value;
        const std::type_info* type;
        json (*write)(const void*);
        json written;
    };

    template <class V> static const char* Address(const V& value) {
        return reinterpret_cast<const char*>(std::addressof(value));
    }
    template <class V> static json WriteAny(const void* value) { return WriteValue(*static_cast<const V*>(value)); }

    // The lists of source and copy run in step, so the next field is almost always the one.
    const Field* Find(std::string_view name) const {
        if (next_ < fields_.size() && fields_[next_].name == name) return &fields_[next_++];
        for (std::size_t i = fields_.size(); i-- > 0;)
            if (fields_[i].name == name) {
                next_ = i + 1;
                return &fields_[i];
            }
        return nullptr;
    }

    const char* begin_;
    const char* end_;
    std::vector<Field> fields_;
    mutable std::size_t next_ = 0;
};

template <class R> void CopyRecord(const R& from, R& to, FieldReader& parent, std::string_view field) {
    const FieldSource source(from);
    FieldReader reader(&source, parent.refs(), parent.strict(), parent.where(), parent.FieldPath(field) + ".");
    to.Fields(reader);
    reader.Finish();
}

// Only strict mode reads the names seen.
template <class V> void FieldReader::operator()(const char* name, V& value) {
    if (strict_) seen_.insert(name);
    if (source_) {
        source_->CopyTo(name, value, *this);
        return;
    }
    const auto it = object_.find(name);
    if (it == object_.end()) return;
    ReadValue(*it, value, *this, name);
}

template <class V> void FieldWriter::operator()(const char* name, const V& value) { object_[name] = WriteValue(value); }

template <class R> void ReadRecord(const json& value, R& record, FieldReader& parent, std::string_view field) {
    if (!value.is_object()) parent.Fail(field, "expected an object");
    FieldReader reader(value, parent.refs(), parent.strict(), parent.where(), parent.FieldPath(field) + ".");
    record.Fields(reader);
    reader.Finish();
}

// Deep copies and overwrites of plain records through JSON, from their one field list.
struct Json {
    template <Record R> static json ToJson(const R& record) { return FieldCodec<R>::Write(record); }
    template <Record R> static void FromJsonOverwrite(const json& data, R& record) {
        FieldReader reader(data, &RunTimeCopies(), false, "json");
        if (!data.is_object()) reader.Fail("", "expected an object");
        record.Fields(reader);
    }
    // Field by field as the JSON round trip would, without building the JSON.
    template <Record R> static R Copy(const R& record) {
        R copy;
        Copy(record, copy);
        return copy;
    }
    // Over a record that already exists, for records that cannot be moved or are shared.
    template <Record R> static void Copy(const R& record, R& into) {
        const FieldSource source(record);
        FieldReader reader(&source, &RunTimeCopies(), false, "json");
        into.Fields(reader);
    }
};

// Reading of object references, which needs the full object model.
template <class T> void FieldCodec<Ref<T>>::Read(const json& v, Ref<T>& out, FieldReader& r, std::string_view f) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    Object* object = ReadReference(v, typeid(T), std::is_same_v<T, GameObject>, r, f);
    if (!object) {
        out = nullptr;  // a runtime copy of a reference whose object has gone
        return;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* holder = dynamic_cast<GameObject*>(object)) {
            T* component = holder->GetComponent<T>();
            if (!component) r.Fail(f, fmt::format("object '{}' has no {}", holder->name, TypeInfoOf<T>().name));
            out = component;
            return;
        }
    }
    T* typed = dynamic_cast<T*>(object);
    if (!typed) r.Fail(f, fmt::format("refers to something that is not a {}", ShortTypeName(typeid(T))));
    out = typed;
}

}  // namespace engine
