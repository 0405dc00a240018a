#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/scene/scene_event.h"
#include "platform/third_person/damage.h"

namespace third_person {

// The base of every character: its health, death and the damage it takes.
class HealthController : public engine::Behaviour {
public:
    int maxHealth = 100;
    float currentHealth = 100.0f;
    // Health regained per second once `healthRecoveryDelay` has passed since the last hit.
    float healthRecovery = 0.0f;
    float healthRecoveryDelay = 0.0f;
    bool fillHealthOnStart = true;

    engine::Event<const Damage&> onStartReceiveDamage;
    engine::Event<const Damage&> onReceiveDamage;
    engine::Event<engine::GameObject*> onDead;
    engine::SceneEvent<float> onChangeHealth;

    template <class F> void Fields(F& f) {
        f("maxHealth", maxHealth);
        f("currentHealth", currentHealth);
        f("healthRecovery", healthRecovery);
        f("healthRecoveryDelay", healthRecoveryDelay);
        f("fillHealthOnStart", fillHealthOnStart);
        f("onChangeHealth", onChangeHealth);
    }

    bool isDead() const { return isDead_; }

    // Applies the hit: health falls by its value, and death follows at 0 or below.
    virtual void TakeDamage(Damage damage);
    // Adds `value` (negative takes away) within 0 and the maximum.
    virtual void ChangeHealth(int value);
    // Adds `value` to the maximum (never below 1); health stays within it.
    virtual void ChangeMaxHealth(int value);
    virtual void ResetHealth();

protected:
    // Called once a frame by the layers above; regains health after the delay.
    void HealthRecovery(float deltaTime);
    void CheckHealth();

private:
    bool isDead_ = false;
    float recoveryTimer_ = 0.0f;
};

}  // namespace third_person
