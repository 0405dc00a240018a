#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace ClawMachine {

// The profile bar: element i shows exactly when row i throws prizes in.
class UIProfileController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> UIProfileElements;

    template <class F> void Fields(F& f) { f("UIProfileElements", UIProfileElements); }

    void Start() override;
};

}  // namespace ClawMachine
