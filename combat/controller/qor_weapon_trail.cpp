#include "combat/controller/qor_weapon_trail.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
engine::Routine QOR_WeaponTrail::Activate(float Duration, float Delay, const std::vector<engine::Color>* TrailColours,
                                          AbilityPtr ActivatedAbility) {
    co_return;
}
#pragma GCC diagnostic pop

void QOR_WeaponTrail::InterruptTrail() {}

ENGINE_COMPONENT(QOR_WeaponTrail);

}  // namespace QORToolkit
