/*
 * ActivateCameraShake accepts its three values and leaves the camera as it is.
 */
#include "combat/core/qor_camera_shake.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

void QOR_CameraShake::ActivateCameraShake(float, float, float) {}

ENGINE_COMPONENT(QOR_CameraShake);

}  // namespace QORToolkit
