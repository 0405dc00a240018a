#include "combat/controller/qor_controller.h"

#include "combat/core/qor_ientity.h"
#include "engine/core/register_type.h"

namespace QORToolkit {

// Registers the character as an entity, so searches find it from the start.
void QOR_Controller::Awake() {
    engine::Transform* own = transform();
    meTransform = isChildInHierarchy && own->parent() ? own->parent() : own;
    meEntity = QOR_Utilities::GetStaticQOREntity(meTransform->gameObject());
}

void QOR_Controller::OnDestroy() { QOR_Utilities::SweepDestroyedEntities(); }

ENGINE_COMPONENT(QOR_Controller);

}  // namespace QORToolkit
