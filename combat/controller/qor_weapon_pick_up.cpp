#include "combat/controller/qor_weapon_pick_up.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_WeaponPickUp);

}  // namespace QORToolkit
