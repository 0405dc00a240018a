/*
 * Assigns the distance table to the current camera at start and again whenever SetCamera changes
 * it; a null camera is stored but gets nothing applied.
 */
#include "gameplay/camera_distance_system.h"

#include "engine/core/register_type.h"
#include "engine/render/camera.h"

namespace gameplay {

ENGINE_COMPONENT(CameraDistanceSystem);

void CameraDistanceSystem::Start() { Apply(); }

void CameraDistanceSystem::SetCamera(engine::Camera* Cam) {
    mainCamera = Cam;
    Apply();
}

void CameraDistanceSystem::Apply() {
    if (mainCamera) mainCamera->layerCullDistances = distances;
}

}  // namespace gameplay
