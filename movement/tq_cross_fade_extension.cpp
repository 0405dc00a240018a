/*
 * Unpacks a record into the animator's calls; a duration of 0.25 is a quarter of the state in
 * CrossFade but a quarter second in CrossFadeInFixedTime.
 */
#include "movement/tq_cross_fade_extension.h"

#include "engine/animation/animator.h"

namespace com::quillon::games {

void tqCrossFadeExtension::CrossFade(engine::Animator& animator, const tqCrossFadeData& data) {
    animator.CrossFade(data.stateName, data.transitionDuration, data.layer, data.timeOffset);
}

void tqCrossFadeExtension::CrossFadeInFixedTime(engine::Animator& animator, const tqCrossFadeData& data) {
    animator.CrossFadeInFixedTime(data.stateName, data.transitionDuration, data.layer, data.timeOffset);
}

}  // namespace com::quillon::games
