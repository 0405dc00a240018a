#include "gameplay/xp_manager_character.h"

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/trace.h"
#include "engine/ui/slider.h"
#include "gameplay/xp_manager.h"

namespace gameplay {

ENGINE_COMPONENT(XPManagerCharacter);

float XPManagerCharacter::Graph(const char* name, int level) const {
    return XPComponent ? XPComponent->GetXPValue(name, level) : XpManager::kUnknownGraph;
}

void XPManagerCharacter::AddXpValue(int val) {
    CurrentXP += val;
    if (fillbar) fillbar->SetValue(static_cast<float>(CurrentXP));
    engine::Trace::Emit(fmt::format("experience {} at level {}", CurrentXP, Level));
    RefreshXP();
}

// A life value the graph lacks (-1, -2) leaves the last one.
void XPManagerCharacter::RefreshXP() {
    const float life = Graph("Life", Level);
    if (life >= 0.0f) Life = static_cast<int>(life);
    CheckLevel();
}

// A threshold the graph lacks never raises the level; past the graph's end the bar shows full.
void XPManagerCharacter::CheckLevel() {
    const float next = Graph("XP", Level);
    if (next >= 0.0f && next <= static_cast<float>(CurrentXP)) ++Level;
    if (!fillbar) return;
    const float previous = Level == 1 ? 0.0f : Graph("XP", Level - 1);
    const float top = Graph("XP", Level);
    fillbar->minValue = previous >= 0.0f ? previous : 0.0f;
    fillbar->maxValue = top >= 0.0f ? top : static_cast<float>(CurrentXP);
    fillbar->SetValue(static_cast<float>(CurrentXP));
}

}  // namespace gameplay
