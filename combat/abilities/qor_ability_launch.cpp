// Launching ability objects and casting rays. Both come with the launch and ray-cast stages;
// until then an initiated ability fires nothing.
#include "combat/abilities/qor_ability.h"

namespace QORToolkit {

void QOR_Ability::InitiateRayCast(EntityPtr) {}

engine::Routine QOR_Ability::InitiateProjectile(EntityPtr) { co_return; }

engine::Routine QOR_Ability::SendProjectileToStartPosition(EntityPtr, engine::Ref<engine::GameObject>, engine::Vector3,
                                                           float, float, float) {
    co_return;
}

engine::Routine QOR_Ability::ToggleObjectColliders(engine::Ref<engine::GameObject>, bool, float, bool) { co_return; }

void QOR_Ability::SendObjectToTarget(engine::GameObject*, engine::GameObject*, engine::Vector3, float, bool) {}

}  // namespace QORToolkit
