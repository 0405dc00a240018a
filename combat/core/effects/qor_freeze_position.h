#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace QORToolkit {

// Holds its object where it was when enabled; with a slow reset it snaps back only after 3 s
// and then at most once every 15 s. Removes itself when disabled, by default.
class QOR_FreezePosition : public engine::Behaviour {
public:
    bool removeComponentOnDisable = true;
    bool enableFreezePosition = true;
    bool slowReset = false;
    engine::Vector3 freezePosition{0.0f};
    float timeOfLastPositionReset = 0.0f;

    template <class F> void Fields(F& f) {
        f("removeComponentOnDisable", removeComponentOnDisable);
        f("enableFreezePosition", enableFreezePosition);
        f("slowReset", slowReset);
    }

    void RecordFreezePosition();
    void FreezePosition();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> meTransform;
};

}  // namespace QORToolkit
