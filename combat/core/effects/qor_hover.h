#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace QORToolkit {

// Bobs its object up and down around the height it had when enabled, on game time.
class QOR_Hover : public engine::Behaviour {
public:
    float hoverDistance = 0.3f;
    float startingY = 0.0f;

    template <class F> void Fields(F& f) { f("hoverDistance", hoverDistance); }

    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> meTransform;
};

}  // namespace QORToolkit
