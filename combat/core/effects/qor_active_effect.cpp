/*
 * Stamps a newly built active effect with the current engine time, from which its age can later be
 * measured.
 */
#include "combat/core/effects/qor_active_effect.h"

#include "engine/schedule/time.h"

namespace QORToolkit {

ActiveEffect::ActiveEffect(EffectPtr Effect, engine::Vector3 HitPosition, std::string AbilityName)
    : abilityName(std::move(AbilityName)),
      effect(std::move(Effect)),
      hitPoint(HitPosition),
      activationTime(engine::Time::time) {}

}  // namespace QORToolkit
