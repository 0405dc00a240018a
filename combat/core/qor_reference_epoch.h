#pragma once
#include <cstdint>

#include "engine/engine_module.h"

namespace QORToolkit {

// Counts scene changes, so a by-name reference that found nothing searches again only once
// the loaded objects have changed as a whole.
class QOR_ReferenceEpoch final : public engine::EngineModule {
public:
    static std::uint64_t Current();
    void SceneUnloading(engine::Scene&) override { ++epoch_; }

private:
    std::uint64_t epoch_ = 1;
};

}  // namespace QORToolkit
