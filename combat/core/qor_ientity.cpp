/*
 * Builds the facade in two steps, since it can be given a weak handle to itself only once a shared
 * pointer owns it.
 */
#include "combat/core/qor_ientity.h"

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_state_manager.h"

namespace QORToolkit {

std::shared_ptr<QOR_IEntity> QOR_IEntity::Create(engine::GameObject* Obj, bool StaticTracking) {
    std::shared_ptr<QOR_IEntity> entity(new QOR_IEntity());
    entity->SetupEntity(Obj, entity);
    if (StaticTracking && (entity->_entitySM || entity->_entityQOR)) QOR_Utilities::AddStaticQOREntity(Obj, entity);
    return entity;
}

}  // namespace QORToolkit
