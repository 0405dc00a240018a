#include "shell/on_enable_disable.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace shell {

void OnEnableDisable::OnEnable() {
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->worldCamera = SelectionCamera;
    Guns->SetActive(true);
}

// While a scene unloads, the canvas or the weapons may already be gone.
void OnEnableDisable::OnDisable() {
    if (canvas) canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    if (Guns) Guns->SetActive(false);
}

ENGINE_COMPONENT(OnEnableDisable);

}  // namespace shell
