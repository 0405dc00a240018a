/*
 * A component that holds a parent object and a list of object references, and registers both as
 * scene fields and GetChildren as a method that can be called by name.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// Collects the children of `parent`, in order, into `myArray`.
class TestPickerChildern : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> myArray;
    engine::Ref<engine::GameObject> parent;

    template <class F> void Fields(F& f) {
        f("myArray", myArray);
        f("parent", parent);
    }
    template <class M> static void Methods(M& m) { m("GetChildren", &TestPickerChildern::GetChildren); }

    void GetChildren();
};

}  // namespace gameplay
