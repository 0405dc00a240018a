#pragma once
#include "engine/core/ref.h"
#include "platform/third_person/third_person_camera.h"

namespace com::quillon::games {

// The hero's camera, reachable from anywhere through `Instance`.
class tqThirdPersonCamera : public third_person::ThirdPersonCamera {
public:
    template <class F> void Fields(F& f) { ThirdPersonCamera::Fields(f); }

    // The cached camera, found in the loaded scenes when none is cached or it was destroyed.
    static tqThirdPersonCamera* Instance();

private:
    static inline engine::Ref<tqThirdPersonCamera> instance_;
};

}  // namespace com::quillon::games
