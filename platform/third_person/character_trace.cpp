/*
 * Turns per-frame character state into trace lines by comparing it with the values remembered from
 * the previous check. Start finds the sources, LateUpdate detects the changes, and Emit adds the
 * object's name and position.
 */
#include "platform/third_person/character_trace.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/trace.h"

namespace third_person {

ENGINE_COMPONENT(CharacterTrace);

void CharacterTrace::Start() {
    cc_ = GetComponent<ThirdPersonController>();
    swim_ = GetComponent<SwimAction>();
}

void CharacterTrace::Emit(const std::string& what) const {
    const engine::Vector3 p = transform()->position();
    engine::Trace::Emit(fmt::format("{} {} at ({:.1f}, {:.1f}, {:.1f})", gameObject()->name, what, p.x, p.y, p.z));
}

void CharacterTrace::LateUpdate() {
    const ThirdPersonController* cc = cc_.get();
    if (!cc || !cc->isInitialized() || !cc->rigidbody()) return;
    TraceIntegers();
    const bool walking = glm::length(cc->input) > 0.1f && !cc->lockMovement && !cc->customAction;
    // walking_ changes only on the ground, so a jump in mid-walk does not count as a stop.
    if (cc->isGrounded && walking != walking_) {
        Emit(walking ? "walks" : "stops");
        walking_ = walking;
    }
    if (cc->isJumping && !jumping_) Emit("jumps");
    jumping_ = cc->isJumping;
    if (cc->isGrounded && !grounded_ && !cc->disableCheckGround) Emit("lands");
    // Stored even when no line was written, so ground contact made while the check is disabled is
    // not announced later.
    grounded_ = cc->isGrounded;
    const SwimAction* swim = swim_.get();
    if (!swim) return;
    if (swim->isSwimming != swimming_) Emit(swim->isSwimming ? "swims" : "leaves the water");
    swimming_ = swim->isSwimming;
    if (swim->isUnderWater != underWater_) Emit(swim->isUnderWater ? "dives under water" : "comes up");
    underWater_ = swim->isUnderWater;
}

void CharacterTrace::TraceIntegers() {
    const engine::Animator* animator = cc_->animator();
    if (!animator || !animator->runtimeAnimatorController()) return;
    // Entries added to the list start at 0, so an integer that is already 3 at its first check is
    // traced, while one at 0 stays silent.
    integers_.resize(animatorIntegers.size(), 0);
    for (std::size_t i = 0; i < animatorIntegers.size(); ++i) {
        const int value = animator->GetInteger(animatorIntegers[i]);
        if (value == integers_[i]) continue;
        integers_[i] = value;
        Emit(fmt::format("{} {}", animatorIntegers[i], value));
    }
}

}  // namespace third_person
