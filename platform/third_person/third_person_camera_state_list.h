#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "platform/third_person/third_person_camera_state.h"

namespace third_person {

// The camera states a scene's third-person camera may take, by name (a resource).
class ThirdPersonCameraStateList final : public engine::Asset {
public:
    std::vector<ThirdPersonCameraState> tpCameraStates;

    template <class F> void Fields(F& f) { f("tpCameraStates", tpCameraStates); }

    // The state of that name, or null.
    const ThirdPersonCameraState* Find(const std::string& stateName) const;
};

}  // namespace third_person
