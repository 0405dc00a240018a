#include "combat/core/qor_ik_controller.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

void QOR_IKController::SetIKTarget(engine::AvatarIKGoal, engine::Transform*, float, float) {}

void QOR_IKController::RemoveIKTarget(engine::AvatarIKGoal) {}

void QOR_IKController::ToggleIK(bool) {}

ENGINE_COMPONENT(QOR_IKController);

}  // namespace QORToolkit
