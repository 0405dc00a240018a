#pragma once
// Registration of component and asset types by data name. Registering a type makes the JSON
// readers and writers of its field list, so only source files include this.
#include "engine/core/fields_json.h"
#include "engine/core/type_registry.h"

namespace engine {

template <class T> bool RegisterType(const char* name) {
    auto& info = const_cast<TypeInfo&>(TypeInfoOf<T>());
    if constexpr (Record<T>) {
        info.readFields = [](Object& o, FieldReader& r) { static_cast<T&>(o).Fields(r); };
        info.writeFields = [](Object& o, FieldWriter& w) { static_cast<T&>(o).Fields(w); };
    }
    TypeRegistry::Register(info, name);
    return true;
}

}  // namespace engine

// Registers a component or asset type under its data name. Use at namespace scope in the
// type's source file, inside the type's namespace.
#define ENGINE_COMPONENT(T) [[maybe_unused]] static const bool engine_registered_##T = ::engine::RegisterType<T>(#T)
#define ENGINE_ASSET(T) ENGINE_COMPONENT(T)
// Registers under a qualified data name, for class names that recur in other namespaces.
#define ENGINE_COMPONENT_NAMED(T, name) \
    [[maybe_unused]] static const bool engine_registered_##T = ::engine::RegisterType<T>(name)
