#pragma once
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowMissingReference(const char* typeName);

// Weak handle to an engine object: reads as null once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* object = ObjectTable::Find(id_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return require(); }
    T& operator*() const { return *require(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    ObjectId id() const { return id_; }
    // A handle that once named an object, alive or not.
    bool assigned() const { return id_.valid(); }

private:
    T* require() const {
        T* object = get();
        if (!object) ThrowMissingReference(typeid(T).name());
        return object;
    }
    ObjectId id_;
};

}  // namespace engine
