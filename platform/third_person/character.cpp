/*
 * Adds animator and ragdoll responses to the damage handling of the base class.
 */
#include "platform/third_person/character.h"

namespace third_person {

void Character::Init() {
    animator_ = GetComponent<engine::Animator>();
    if (fillHealthOnStart) currentHealth = static_cast<float>(maxHealth);
    initialized_ = true;
}

void Character::TakeDamage(Damage damage) {
    // Read before the base applies the damage: the killing hit still reaches the death code below,
    // while hits on an already dead character stop at the return.
    const bool wasDead = isDead();
    HealthController::TakeDamage(damage);
    if (wasDead) return;
    if (damage.activeRagdoll) ActiveRagdoll(damage);
    engine::Animator* anim = animator();
    if (!anim || !anim->runtimeAnimatorController()) return;
    if (isDead()) {
        anim->SetBool("IsDead", true);
        return;
    }
    if (damage.hitReaction) anim->SetTrigger("TriggerReaction");
}

void Character::ActiveRagdoll(const Damage& damage) { onActiveRagdoll.Invoke(damage); }

}  // namespace third_person
