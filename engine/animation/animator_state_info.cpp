/*
 * Matches a state against names by hash; a fullPathHash of 0 means no state and matches nothing,
 * not even an empty tag.
 */
#include "engine/animation/animator_state_info.h"

#include "engine/animation/animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    const int hash = Animator::StringToHash(name);
    return fullPathHash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    return fullPathHash != 0 && Animator::StringToHash(tag) == tagHash;
}

}  // namespace engine
