#pragma once
#include "engine/core/behaviour.h"

namespace QORToolkit {

// Host of the resumable routines of plain toolkit records. Keeps its object across scene
// loads, so routines started on it survive them.
class QOR_MbSurrogate final : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace QORToolkit
