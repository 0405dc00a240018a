/*
 * Tints a set of renderers through property blocks, leaving their materials untouched, and removes
 * the tint after a time. Awake gathers the renderers once; a direct call or the
 * activateColourSwitch flag then starts SwitchColour, which waits, paints, waits again and clears.
 * colorSwitchInProgress admits one switch at a time, and OnDisable must reset it because a stopped
 * routine cannot.
 */
#include "combat/core/effects/qor_color_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace QORToolkit {

void QOR_ColorSwitch::Awake() {
    engine::Transform* me = transform();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        engine::Transform* parent = renderer->transform()->parent();
        // Grandchildren are left out. The entity's own renderer has no parent only when the entity
        // is a root, so on a nested entity it is skipped.
        if (parent == me || !parent) entityRenderers.emplace_back(renderer);
    }
}

void QOR_ColorSwitch::ActivateColorSwitch(engine::Color Colour, float Duration, float Delay, bool UseEmission) {
    Color = Colour;
    switchDuration = Duration;
    switchDelay = Delay;
    useEmission = UseEmission;
    StartCoroutine(SwitchColour());
}

void QOR_ColorSwitch::Update() {
    if (!activateColourSwitch) return;
    StartCoroutine(SwitchColour());
    activateColourSwitch = false;
}

// A switch cut short by deactivation would keep its tint and refuse every later request.
void QOR_ColorSwitch::OnDisable() {
    if (!colorSwitchInProgress) return;
    StopAllCoroutines();
    ClearOverrides();
    colorSwitchInProgress = false;
}

std::string QOR_ColorSwitch::ColourProperty(const engine::Renderer& Renderer) const {
    if (!useEmission) return "_Color";
    const engine::Material* material = Renderer.sharedMaterial();
    const auto flags = material ? static_cast<int>(material->globalIlluminationFlags) : 0;
    const auto emissiveIsBlack = static_cast<int>(engine::MaterialGlobalIlluminationFlags::EmissiveIsBlack);
    // A material flagged as having black emission is tinted through its main colour instead. A
    // missing material counts as having no flags.
    return (flags & emissiveIsBlack) ? "_Color" : "_EmissionColor";
}

void QOR_ColorSwitch::ClearOverrides() {
    for (const auto& renderer : entityRenderers) {
        if (!renderer) continue;
        renderer->GetPropertyBlock(matPropertyBlock);
        // This empties the whole block, so overrides set by other code go too.
        matPropertyBlock.Clear();
        renderer->SetPropertyBlock(matPropertyBlock);
    }
}

engine::Routine QOR_ColorSwitch::SwitchColour() {
    if (entityRenderers.empty() || colorSwitchInProgress) co_return;
    // Set before the first wait, so a request made during the delay is already refused.
    colorSwitchInProgress = true;
    if (switchDelay > 0.0f) co_await engine::WaitForSeconds{switchDelay};
    for (const auto& renderer : entityRenderers) {
        // A renderer may have been destroyed since Awake or during the delay.
        if (!renderer) continue;
        renderer->GetPropertyBlock(matPropertyBlock);
        matPropertyBlock.SetColor(ColourProperty(*renderer), Color);
        renderer->SetPropertyBlock(matPropertyBlock);
    }
    co_await engine::WaitForSeconds{switchDuration};
    ClearOverrides();
    colorSwitchInProgress = false;
}

ENGINE_COMPONENT(QOR_ColorSwitch);

}  // namespace QORToolkit
