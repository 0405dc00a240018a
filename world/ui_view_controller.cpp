/*
 * Connects the flight panel to a player and publishes the current panel through `runtime`. The
 * info calls all end in `ShowInfoPanel`, and absent references are skipped.
 */
#include "world/ui_view_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/ui/text.h"
#include "world/gyroscope_view_controller.h"

namespace world {

template <class M> void UIViewController::Methods(M& m) {
    m("ShowInfo", &UIViewController::ShowInfo);
    m("HideInfo", &UIViewController::HideInfo);
    m("RestartGame", &UIViewController::RestartGame);
}

ENGINE_COMPONENT(UIViewController);

void UIViewController::Awake() { runtime = this; }

void UIViewController::Start() { ShowInfoPanel(false); }

void UIViewController::OnDestroy() {
    // A newer panel may have taken over `runtime`, so only the current holder clears it.
    if (runtime.get() == this) runtime = nullptr;
}

void UIViewController::SetPlayer(engine::Transform* player) {
    if (PlayerUI) PlayerUI->SetActive(true);
    if (GyroscopeView) GyroscopeView->TargetPlayer = player;
}

// Only the attitude display lets go of the player; `PlayerUI` stays as it is.
void UIViewController::DeletePlayer(engine::Transform* /*player*/) {
    if (GyroscopeView) GyroscopeView->TargetPlayer = nullptr;
}

void UIViewController::ShowInfoPanel(bool isShow) {
    // Inverted on purpose: showing the info hides the engine read-out.
    if (EngineForceView) EngineForceView->gameObject()->SetActive(!isShow);
}

}  // namespace world
