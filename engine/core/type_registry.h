#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Component;
class Behaviour;
class Collider;
struct Collision;

// Trigger enter, stay and exit, then collision enter, stay and exit.
constexpr unsigned ContactCallBit(bool trigger, int phase) { return 1u << ((trigger ? 0 : 3) + phase); }

// The argument of an editor-wired call: none, or one int, float, text or flag.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;
enum class ArgKind { None, Int, Float, String, Bool };
ArgKind KindOf(const MethodArg& arg);
const char* ArgKindName(ArgKind kind);

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object&, const MethodArg&)> call;
};

// What the engine knows of a component or asset type: its data name, how to make one,
// its field list and its methods callable by name. The field list is known once the type
// is registered (register_type.h), where its JSON readers are made.
struct TypeInfo {
    std::string name;
    std::type_index type;
    bool isComponent = false;
    bool isBehaviour = false;
    bool hasUpdate = false;
    bool hasFixedUpdate = false;
    bool hasLateUpdate = false;
    bool hasOnGUI = false;
    // The 3D contact calls it answers, one bit each (`ContactCallBit`).
    unsigned contactCalls = 0;
    std::unique_ptr<Object> (*create)() = nullptr;
    void (*readFields)(Object&, FieldReader&) = nullptr;
    void (*writeFields)(Object&, FieldWriter&) = nullptr;
    std::vector<MethodInfo> methods{};
    bool listsFields = false;  // its readers and writers come with its registration

    const MethodInfo* FindMethod(std::string_view method) const;
};

class TypeRegistry {
public:
    static void Register(TypeInfo& type, std::string name);
    static const TypeInfo* Find(std::string_view name);
};

std::string ShortTypeName(const std::type_info& type);
// The full name with namespaces, as the compiler spells it in source.
std::string DemangledTypeName(const std::type_info& type);
std::string ShortTypeName(const char* mangledName);

// Collects the methods a type lists in `template <class M> static void Methods(M& m)`.
template <class T> class MethodCollector {
public:
    explicit MethodCollector(std::vector<MethodInfo>& out) : out_(out) {}
    template <class C> void operator()(const char* name, void (C::*fn)()) {
        Add(name, ArgKind::None, [fn](T& t, const MethodArg&) { (t.*fn)(); });
    }
    template <class C> void operator()(const char* name, void (C::*fn)(int)) {
        Add(name, ArgKind::Int, [fn](T& t, const MethodArg& a) { (t.*fn)(std::get<int>(a)); });
    }
    template <class C> void operator()(const char* name, void (C::*fn)(float)) {
        Add(name, ArgKind::Float, [fn](T& t, const MethodArg& a) { (t.*fn)(std::get<float>(a)); });
    }
    template <class C> void operator()(const char* name, void (C::*fn)(bool)) {
        Add(name, ArgKind::Bool, [fn](T& t, const MethodArg& a) { (t.*fn)(std::get<bool>(a)); });
    }
    template <class C> void operator()(const char* name, void (C::*fn)(const std::string&)) {
        Add(name, ArgKind::String, [fn](T& t, const MethodArg& a) { (t.*fn)(std::get<std::string>(a)); });
    }
    template <class C> void operator()(const char* name, void (C::*fn)(std::string)) {
        Add(name, ArgKind::String, [fn](T& t, const MethodArg& a) { (t.*fn)(std::get<std::string>(a)); });
    }

private:
    template <class F> void Add(const char* name, ArgKind kind, F call) {
        out_.push_back({name, kind, [call](Object& o, const MethodArg& a) { call(static_cast<T&>(o), a); }});
    }
    std::vector<MethodInfo>& out_;
};

template <class T> const TypeInfo& TypeInfoOf();

namespace detail {

template <class T> TypeInfo MakeTypeInfo() {
    TypeInfo info{.name = ShortTypeName(typeid(T)), .type = std::type_index(typeid(T))};
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        info.isBehaviour = true;
        info.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        info.hasOnGUI = !std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>;
        using TriggerCall = void (Behaviour::*)(Collider&);
        using CollisionCall = void (Behaviour::*)(const Collision&);
        const bool answers[6] = {!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCall>,
                                 !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCall>,
                                 !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCall>,
                                 !std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCall>,
                                 !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCall>,
                                 !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCall>};
        for (int call = 0; call < 6; ++call)
            if (answers[call]) info.contactCalls |= ContactCallBit(call < 3, call % 3);
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    info.listsFields = Record<T>;
    if constexpr (requires(MethodCollector<T> & m) { T::Methods(m); }) {
        MethodCollector<T> collector(info.methods);
        T::Methods(collector);
    }
    return info;
}

}  // namespace detail

template <class T> const TypeInfo& TypeInfoOf() {
    static TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

}  // namespace engine
