// Hit application and linked abilities. The links are activated by the hit stage.
#include "combat/abilities/qor_ability.h"

namespace QORToolkit {

void QOR_Ability::ActivateLinkedAbilities(EntityPtr) {}

}  // namespace QORToolkit
