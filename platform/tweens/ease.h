#pragma once

namespace platform {

// How a tween's progress runs from 0 to 1 over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

// The eased progress at `t` (0..1); 0 at 0 and 1 at 1 for every ease.
float EaseValue(Ease ease, float t);

}  // namespace platform
