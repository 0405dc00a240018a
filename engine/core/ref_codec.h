#pragma once
// Reading of object references, which needs the full object model.
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/game_object.h"

namespace engine {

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
