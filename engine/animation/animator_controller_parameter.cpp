/*
 * Hashes a parameter's name through Animator::StringToHash, computing it anew on each call.
 */
#include "engine/animation/animator_controller_parameter.h"

#include "engine/animation/animator.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

}  // namespace engine
