#include "combat/core/qor_camera_shake.h"

namespace QORToolkit {

void QOR_CameraShake::ActivateCameraShake(float, float, float) {}

ENGINE_COMPONENT(QOR_CameraShake);

}  // namespace QORToolkit
