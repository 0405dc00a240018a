/*
 * StartAnimation ignores its arguments and returns false, so callers must cope with a clip that
 * does not start; EndAnimation does nothing.
 */
#include "combat/core/qor_animations_runner.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

bool QOR_AnimationsRunner::StartAnimation(engine::AnimationClip*, float, float, const std::string&, bool, bool, bool,
                                          engine::AnimationClip*) {
    return false;
}

void QOR_AnimationsRunner::EndAnimation(engine::AnimationClip*, float) {}

ENGINE_COMPONENT(QOR_AnimationsRunner);

}  // namespace QORToolkit
