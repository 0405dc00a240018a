#pragma once
#include <memory>
#include <string>
#include <utility>

#include "combat/core/qor_forward.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// One effect running on an entity: the entity's own copy of the record, where the ability
// hit, when it took hold and the activation routine that its removal stops.
class ActiveEffect {
public:
    std::string abilityName;
    EffectPtr effect;
    engine::Vector3 hitPoint{0.0f};
    float activationTime = 0.0f;
    engine::Coroutine ActivateCoroutine;

    ActiveEffect(EffectPtr Effect, engine::Vector3 HitPosition, std::string AbilityName);
};

using ActiveEffectPtr = std::shared_ptr<ActiveEffect>;

}  // namespace QORToolkit
