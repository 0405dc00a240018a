#include "combat/controller/qor_weapon_pick_up.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_WeaponPickUp);

}  // namespace QORToolkit
