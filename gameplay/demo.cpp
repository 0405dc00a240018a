/*
 * Looks up the experience value for the typed graph name and the slider's level, then shows it or
 * an error message. Without the lookup object, name field or slider, a press does nothing.
 */
#include "gameplay/demo.h"

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/xp_manager.h"

namespace gameplay {

ENGINE_COMPONENT(Demo);

void Demo::OnButton() {
    if (!XpScript || !FieldInputGraphName || !FieldLevelSlider) return;
    // The cast drops any fraction, so 3.7 asks for level 3.
    Feedback(XpScript->GetXPValue(FieldInputGraphName->text(), static_cast<int>(FieldLevelSlider->value())));
}

void Demo::Feedback(float value) {
    if (!FieldXpValueResult) return;
    // Both error values are tested first, or they would be printed as experience.
    if (value == XpManager::kUnknownGraph) {
        FieldXpValueResult->text = "GraphName is invalid!";
    } else if (value == XpManager::kNoSuchLevel) {
        FieldXpValueResult->text = "This Level is not available on this Graph";
    } else {
        FieldXpValueResult->text = fmt::format("{}", value);
    }
}

void Demo::OnSliderChange(float value) {
    if (FieldLevel) FieldLevel->text = fmt::format("Level {}", value);
}

}  // namespace gameplay
