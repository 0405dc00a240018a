/*
 * Looks up the controller and the caster's entity afresh each frame, then calls Activate with its
 * four flags false on every non-null current ability; without a controller on the object the frame
 * does nothing.
 */
#include "app/ability_caster.h"

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/register_type.h"

namespace app {

void AbilityCaster::Update() {
    auto* controller = GetComponent<QORToolkit::QOR_Controller>();
    if (!controller) return;
    const QORToolkit::EntityPtr caster = QORToolkit::QOR_Utilities::GetStaticQOREntity(gameObject());
    for (const QORToolkit::AbilityPtr& ability : controller->CurrentAbilities())
        if (ability) ability->Activate(caster, false, false, false, false);
}

ENGINE_COMPONENT(AbilityCaster);

}  // namespace app
