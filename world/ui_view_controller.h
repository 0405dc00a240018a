#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace world {

class GyroscopeViewController;

// The helicopter's flight panel: the attitude display, height and engine read-outs. The
// engine read-out shows while the info panel is hidden, and the other way round.
class UIViewController : public engine::Behaviour {
public:
    static inline engine::Ref<UIViewController> runtime;

    engine::Ref<engine::GameObject> PlayerUI;
    engine::Ref<GyroscopeViewController> GyroscopeView;
    engine::Ref<engine::Text> UpDragView;
    engine::Ref<engine::Text> HeigthUpView;
    engine::Ref<engine::Text> HeigthView;
    engine::Ref<engine::Text> EngineForceView;

    template <class F> void Fields(F& f) {
        f("PlayerUI", PlayerUI);
        f("GyroscopeView", GyroscopeView);
        f("UpDragView", UpDragView);
        f("HeigthUpView", HeigthUpView);
        f("HeigthView", HeigthView);
        f("EngineForceView", EngineForceView);
    }
    template <class M> static void Methods(M& m);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetPlayer(engine::Transform* player);
    void DeletePlayer(engine::Transform* player);
    void ShowInfoPanel(bool isShow);
    void ShowInfo() { ShowInfoPanel(true); }
    void HideInfo() { ShowInfoPanel(false); }
    void RestartGame() {}
};

}  // namespace world
