#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services {

// A repeating advert counter: every remote "gameplay_TimerAd" seconds of play it hides its
// counter object.
class InGameAd : public engine::Behaviour {
public:
    static inline engine::Ref<InGameAd> instance;

    engine::Ref<engine::GameObject> adCounter;
    engine::Ref<engine::Text> numbering;
    bool isRewardedVideoClicked = false;

    template <class F> void Fields(F& f) {
        f("adCounter", adCounter);
        f("numbering", numbering);
    }
    template <class M> static void Methods(M& m) { m("CheckScenerio", &InGameAd::CheckScenerio); }

    void Awake() override;
    void OnDestroy() override;

    // Starts the cycle while the remote interval is above 0.
    void CheckScenerio();

private:
    engine::Routine WaitInterval(float seconds);
    engine::Routine HideCounter();
};

}  // namespace services
