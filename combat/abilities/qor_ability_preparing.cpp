// The preparing stage: the wind-up between targeting and initiation, counted down in 0.2 s
// steps so an interruption is noticed within one step. Graphics, movement, the hold rule
// and the preparation bar join with the rest of the stage.
#include <algorithm>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr float kPrepareStep = 0.2f;

}  // namespace

float QOR_Ability::GetAbilityPrepareTime() const { return prepareTime / 100.0f * abilityCurrentPrepareTimeAdjustment; }

engine::Routine QOR_Ability::StartPreparing(EntityPtr Originator) {
    if (abilityActivationInterrupted) co_return;
    const engine::Vector3 start = Originator->transform()->position();
    abilityCurrentPrepareTimeAdjustment =
        ignoreGlobalPrepareTimeAdjustments ? 100.0f : Originator->GetAbilityGlobalPrepareTimeAdjustment();
    float remaining = GetAbilityPrepareTime();
    if (remaining <= 0.0f) co_return;
    Originator->AddToDiagnosticLog("Preparing to activate " + name);
    if (Originator->LogInformationAbout(LoggingType::Preparing)) Originator->AddToAbilityLog("Preparing " + name);
    abilitySecondsPrepared = engine::Time::time;
    while (remaining > 0.0f) {
        co_await engine::WaitForSeconds{std::min(remaining, kPrepareStep)};
        const bool moved = moveInteruptPreparation &&
                           glm::distance(Originator->transform()->position(), start) > distanceInteruptPreparation;
        if (moved || abilityActivationInterrupted) {
            InterruptAbilityActivation(Originator, false);
            const std::string text = "Preparation interrupted " + name + " will not activate";
            Originator->AddToDiagnosticLog(text);
            if (Originator->LogInformationAbout(LoggingType::AbilityInterruption)) Originator->AddToAbilityLog(text);
            break;
        }
        remaining -= kPrepareStep;
    }
    abilitySecondsPrepared = engine::Time::time - abilitySecondsPrepared;
    Originator->AddToDiagnosticLog(fmt::format("{} was preparing for: {} seconds", name, abilitySecondsPrepared));
    if (Originator->LogInformationAbout(LoggingType::Preparing)) Originator->AddToAbilityLog("Preparing " + name);
}

}  // namespace QORToolkit
