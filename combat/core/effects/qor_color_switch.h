#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// Tints the renderers of an entity's direct children (and its own, on a root object) for a
// while, then clears their overrides.
class QOR_ColorSwitch : public engine::Behaviour {
public:
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    float switchDelay = 0.0f;
    float switchDuration = 0.1f;
    bool useEmission = false;
    bool activateColourSwitch = false;
    bool colorSwitchInProgress = false;
    std::vector<engine::Ref<engine::Renderer>> entityRenderers;
    engine::MaterialPropertyBlock matPropertyBlock;

    template <class F> void Fields(F& f) {
        f("Color", Color);
        f("switchDelay", switchDelay);
        f("switchDuration", switchDuration);
        f("useEmission", useEmission);
        f("activateColourSwitch", activateColourSwitch);
    }

    // A request while a switch runs starts nothing; the running switch reads the new settings.
    void ActivateColorSwitch(engine::Color Color, float Duration, float Delay, bool UseEmission);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine SwitchColour();
    std::string ColourProperty(const engine::Renderer& Renderer) const;
    void ClearOverrides();
};

}  // namespace QORToolkit
