/*
 * Connects the scene's input controls to the experience lookup through named references and named
 * handlers. Each reference may be empty, and the handlers check those they use.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
// Names are enough here, as the class only holds references to these types.
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace gameplay {

class XpManager;

// A test screen for the experience graphs: a graph name, a level and the value found.
class Demo : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> FieldInputGraphName;
    engine::Ref<engine::Slider> FieldLevelSlider;
    engine::Ref<engine::Text> FieldLevel;
    engine::Ref<engine::Text> FieldXpValueResult;
    engine::Ref<XpManager> XpScript;

    template <class F> void Fields(F& f) {
        // These strings are the keys that scene data uses, so a renamed member should keep its
        // key.
        f("FieldInputGraphName", FieldInputGraphName);
        f("FieldLevelSlider", FieldLevelSlider);
        f("FieldLevel", FieldLevel);
        f("FieldXpValueResult", FieldXpValueResult);
        f("XpScript", XpScript);
    }
    template <class M> static void Methods(M& m) {
        // Handlers are registered under these names, separately from the C++ names.
        m("OnButton", &Demo::OnButton);
        m("Feedback", &Demo::Feedback);
        m("OnSliderChange", &Demo::OnSliderChange);
    }

    void OnButton();
    void Feedback(float value);
    void OnSliderChange(float value);
};

}  // namespace gameplay
