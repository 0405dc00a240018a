/*
 * Maps data names to type records and turns the ABI's mangled names into readable ones. Register
 * stores a pointer to the caller's record, not a copy, and Find returns that same pointer, so a
 * record must live as long as lookups are made.
 */
#include "engine/core/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Built on first use, so registrations that run before main find it ready whatever the order of
// initialization. The transparent std::less<> lets Find search by string_view without building a
// string.
std::map<std::string, TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, TypeInfo*, std::less<>> types;
    return types;
}

}  // namespace

// Relies on ArgKind listing its values in the order of MethodArg's alternatives: index 3 is
// std::string and String. Change both together.
ArgKind KindOf(const MethodArg& arg) { return static_cast<ArgKind>(arg.index()); }

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
        case ArgKind::Bool:
            return "a bool";
    }
    return "?";
}

// The pointer refers into methods and dangles if that vector later reallocates.
const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const MethodInfo& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto& types = Types();
    const auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

namespace {

std::string Demangle(const char* mangledName) {
    int status = 0;
    // The returned buffer comes from malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangledName;
}

}  // namespace

// A name taken twice would make scene data build whichever type registered last, so the
// program refuses to start instead (registration runs before main).
void TypeRegistry::Register(TypeInfo& type, std::string name) {
    auto& types = Types();
    // Registering the same record again under its name is allowed; only a different record throws.
    if (const auto taken = types.find(name); taken != types.end() && taken->second != &type)
        throw std::logic_error("type name '" + name + "' is registered twice: by " +
                               Demangle(taken->second->type.name()) + " and by " + Demangle(type.type.name()));
    // Copied before the next line moves name away.
    type.name = name;
    types[std::move(name)] = &type;
}

std::string DemangledTypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string ShortTypeName(const char* mangledName) {
    const std::string name = Demangle(mangledName);
    const auto template_start = name.find('<');
    // Searching back from the first '<' keeps template arguments whole: a::Pool<b::Item> gives
    // Pool<b::Item>, not Item>. Without a '<' the whole name is searched.
    const auto cut = name.rfind("::", template_start);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(type.name()); }

}  // namespace engine
