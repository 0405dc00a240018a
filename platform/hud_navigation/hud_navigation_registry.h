#pragma once
#include <vector>

#include "engine/engine_module.h"

namespace platform {

class HUDNavigationElement;

// The marker elements enabled in this run, in the order they were enabled.
class HUDNavigationRegistry final : public engine::EngineModule {
public:
    static HUDNavigationRegistry& Current();

    void Add(HUDNavigationElement& element);
    void Remove(HUDNavigationElement& element);
    const std::vector<HUDNavigationElement*>& elements() const { return elements_; }

private:
    std::vector<HUDNavigationElement*> elements_;
};

}  // namespace platform
