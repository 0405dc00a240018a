#pragma once
#include <string>
#include <vector>

#include "combat/core/qor_reference.h"

namespace QORToolkit {

// While the animator plays a clip whose name contains one of the names, the animation runner
// plays this record's clip instead (a weapon's own idle or run, say).
struct AnimatorClipRunnerOverride {
    std::vector<std::string> animatorClipNamesToOverride;
    QOR_AnimationClipReference animationRunnerClip;
    float animationRunnerClipSpeed = 1.0f;
    float animationRunnerClipDelay = 0.0f;
    QOR_AvatarMaskReference animationRunnerMask;
    bool animationRunnerOnEntity = true;
    bool animationRunnerOnScrollGraphic = false;
    bool animationRunnerOnWeapon = false;

    template <class F> void Fields(F& f) {
        f("animatorClipNamesToOverride", animatorClipNamesToOverride);
        f("animationRunnerClip", animationRunnerClip);
        f("animationRunnerClipSpeed", animationRunnerClipSpeed);
        f("animationRunnerClipDelay", animationRunnerClipDelay);
        f("animationRunnerMask", animationRunnerMask);
        f("animationRunnerOnEntity", animationRunnerOnEntity);
        f("animationRunnerOnScrollGraphic", animationRunnerOnScrollGraphic);
        f("animationRunnerOnWeapon", animationRunnerOnWeapon);
    }
};

}  // namespace QORToolkit
