/*
 * Finds a camera state by exact name; the first match in list order wins.
 */
#include "platform/third_person/third_person_camera_state_list.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_ASSET(ThirdPersonCameraStateList);

const ThirdPersonCameraState* ThirdPersonCameraStateList::Find(const std::string& stateName) const {
    // The result points into the vector, so changing the list can invalidate it.
    for (const ThirdPersonCameraState& state : tpCameraStates)
        if (state.Name == stateName) return &state;
    return nullptr;
}

}  // namespace third_person
