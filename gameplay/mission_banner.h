#pragma once
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
}

namespace platform {
class UIAnimator;
}

namespace gameplay {

// The mission banner's way out, shared by the accept, the mission start and each new task:
// 1.5 s shown, its animator taken (into `animator`), 0.5 s later its outro, 1.5 s after
// that `alsoHidden` (when given) and the banner hidden. A banner already gone ends it early.
class MissionBanner {
public:
    static engine::Routine PlayOut(engine::Ref<engine::GameObject> banner, engine::Ref<platform::UIAnimator>& animator,
                                   engine::Ref<engine::GameObject> alsoHidden = nullptr);
};

}  // namespace gameplay
