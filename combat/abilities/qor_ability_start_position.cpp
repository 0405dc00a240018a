// Where an ability's objects start. Objects shown ahead of the launch come with the
// projectile-to-start stage; until then there are none to remove.
#include "combat/abilities/qor_ability.h"

namespace QORToolkit {

void QOR_Ability::RemovePreActivatedProjectile(bool, engine::GameObject*) {}

}  // namespace QORToolkit
