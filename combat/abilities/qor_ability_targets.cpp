// Ability targets: finding and checking what an activation aims at. Until the target stage
// is built every ability is on the right elevation, has what it needs and finds nothing
// around it.
#include "combat/abilities/qor_ability.h"

namespace QORToolkit {

engine::Routine QOR_Ability::EstablishTargets(EntityPtr, bool, bool) { co_return; }

bool QOR_Ability::CorrectElevation(EntityPtr) { return true; }

bool QOR_Ability::TargetExists(EntityPtr) { return true; }

std::vector<engine::GameObject*> QOR_Ability::GetSurroundingTags(EntityPtr) { return {}; }

engine::GameObject* QOR_Ability::GetSurroundingTarget(EntityPtr) { return nullptr; }

std::vector<engine::GameObject*> QOR_Ability::GetSurroundingObjects(EntityPtr) { return {}; }

engine::Vector3 QOR_Ability::GetCrosshairRayCastPosition(EntityPtr) { return engine::Vector3(0.0f); }

}  // namespace QORToolkit
