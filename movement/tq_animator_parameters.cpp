/*
 * Hashes each parameter name once at static initialisation. The strings must match the animator's
 * parameter names exactly, and static initialisers in other source files must not rely on these
 * values, since C++ fixes no order between files.
 */
#include "movement/tq_animator_parameters.h"

#include "engine/animation/animator.h"

namespace com::quillon::games {

const int tqAnimatorParameters::AnimationSpeed = engine::Animator::StringToHash("AnimationSpeed");
const int tqAnimatorParameters::HorizontalInput = engine::Animator::StringToHash("HorizontalInput");
const int tqAnimatorParameters::VerticalInput = engine::Animator::StringToHash("VerticalInput");
const int tqAnimatorParameters::MoveSet_ID = engine::Animator::StringToHash("MoveSet_ID");
const int tqAnimatorParameters::HorizontalVelocity = engine::Animator::StringToHash("HorizontalVelocity");
const int tqAnimatorParameters::IgnoreFalling = engine::Animator::StringToHash("IgnoreFalling");

}  // namespace com::quillon::games
