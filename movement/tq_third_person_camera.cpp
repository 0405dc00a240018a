/*
 * Registers the camera and looks it up lazily; a search that finds none leaves the cache empty, so
 * the next call searches again.
 */
#include "movement/tq_third_person_camera.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqThirdPersonCamera);

tqThirdPersonCamera* tqThirdPersonCamera::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<tqThirdPersonCamera>();
    return instance_.get();
}

}  // namespace com::quillon::games
