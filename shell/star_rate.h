#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace shell {

// The rate-us dialog: tapping a star lights it and those before it; the rate button works
// only for four or five stars and opens the store page.
class StarRate : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> RatePanel;
    engine::Ref<engine::GameObject> RateButton;                // carries the rate button
    std::vector<engine::Ref<engine::GameObject>> starButtons;  // child 0 of each: its lit image

    template <class F> void Fields(F& f) {
        f("RatePanel", RatePanel);
        f("RateButton", RateButton);
        f("starButtons", starButtons);
    }
    // Scene events pass no objects: `close` takes the object's name.
    template <class M> static void Methods(M& m) {
        m("OpenRateUsPanel", &StarRate::OpenRateUsPanel);
        m("Initialize", &StarRate::Initialize);
        m("clickStar", &StarRate::clickStar);
        m("OpenThanks", &StarRate::OpenThanks);
        m("OpenURL", &StarRate::OpenURL);
        m("close", &StarRate::closeNamed);
    }

    void OnEnable() override;

    void OpenRateUsPanel();
    void Initialize();
    // n is the star's index from 0; an index past the stars is ignored.
    void clickStar(int n);
    void OpenThanks();
    void OpenURL();
    void close(engine::GameObject* gm);
    void closeNamed(const std::string& objectName);

private:
    void LightStars(int count);
    void SetRateButton(bool interactable);
};

}  // namespace shell
