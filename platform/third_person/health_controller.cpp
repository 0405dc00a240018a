/*
 * Runs a character's health: a hit lowers it, restarts the recovery delay and may end in death,
 * while recovery adds health up to the maximum. Once dead, the character ignores hits and recovery
 * until a heal or a reset clears the flag.
 */
#include "platform/third_person/health_controller.h"

#include <algorithm>

namespace third_person {

void HealthController::TakeDamage(Damage damage) {
    if (isDead_ || damage.damageValue <= 0) return;
    onStartReceiveDamage.Invoke(damage);
    currentHealth -= static_cast<float>(damage.damageValue);
    recoveryTimer_ = healthRecoveryDelay;
    onChangeHealth.Invoke(currentHealth);
    onReceiveDamage.Invoke(damage);
    // Comes after the listeners, so health they give back during the events can still prevent the
    // death.
    CheckHealth();
}

void HealthController::ChangeHealth(int value) {
    if (isDead_ && value <= 0) return;
    currentHealth = std::clamp(currentHealth + static_cast<float>(value), 0.0f, static_cast<float>(maxHealth));
    isDead_ = currentHealth <= 0.0f;
    onChangeHealth.Invoke(currentHealth);
}

void HealthController::ChangeMaxHealth(int value) {
    maxHealth = std::max(1, maxHealth + value);
    currentHealth = std::min(currentHealth, static_cast<float>(maxHealth));
}

void HealthController::ResetHealth() {
    currentHealth = static_cast<float>(maxHealth);
    isDead_ = false;
    onChangeHealth.Invoke(currentHealth);
}

void HealthController::HealthRecovery(float deltaTime) {
    if (isDead_ || healthRecovery <= 0.0f || currentHealth >= static_cast<float>(maxHealth)) return;
    // With a delay of 1 s and frames of 0.25 s, four calls only count down and the fifth adds
    // health.
    if (recoveryTimer_ > 0.0f) {
        recoveryTimer_ -= deltaTime;
        return;
    }
    currentHealth = std::min(currentHealth + healthRecovery * deltaTime, static_cast<float>(maxHealth));
}

void HealthController::CheckHealth() {
    if (isDead_ || currentHealth > 0.0f) return;
    currentHealth = 0.0f;
    isDead_ = true;
    onDead.Invoke(gameObject());
}

}  // namespace third_person
