#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
}

namespace gameplay {

class XpManager;

// The hero's experience for this scene: kills add to it, the "XP" graph's cumulative
// thresholds raise the level one step per refresh, and the bar runs from the last threshold
// to the next. Life follows the "Life" graph.
class XPManagerCharacter : public engine::Behaviour {
public:
    int Level = 1;
    int CurrentXP = 0;
    int Life = 100;
    engine::Ref<XpManager> XPComponent;
    engine::Ref<engine::Slider> fillbar;

    template <class F> void Fields(F& f) {
        f("Level", Level);
        f("CurrentXP", CurrentXP);
        f("Life", Life);
        f("XPComponent", XPComponent);
        f("fillbar", fillbar);
    }
    template <class M> static void Methods(M& m) {
        m("AddXpValue", &XPManagerCharacter::AddXpValue);
        m("RefreshXP", &XPManagerCharacter::RefreshXP);
        m("CheckLevel", &XPManagerCharacter::CheckLevel);
    }

    void Start() override { RefreshXP(); }

    void AddXpValue(int val);
    void RefreshXP();
    void CheckLevel();

private:
    float Graph(const char* name, int level) const;
};

}  // namespace gameplay
