#include "combat/core/effects/qor_object_shake.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/ref.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/random.h"

namespace QORToolkit {

void QOR_ObjectShake::Update() {
    if (shake) {
        StartCoroutine(ActivateObjectShake(shakeAmount, shakeDecay, 0.0f));
        shake = false;
    }
    ShakeObject();
}

void QOR_ObjectShake::ShakeObject() {
    engine::Transform* me = transform();
    const float a = currentShakeAmount;
    if (a > 0.0f) {
        me->SetPosition(me->position() + engine::Random::insideUnitSphere() * a);
        engine::Quaternion q = me->rotation();
        for (int i = 0; i < 4; ++i) q[i] += engine::Random::Range(-a, a) * 0.2f;
        // Noise on all four components leaves no rotation: it is brought back to unit length.
        me->SetRotation(glm::normalize(q));
        currentShakeAmount -= shakeDecay;
        return;
    }
    if (!shakeActivated) return;
    me->SetEulerAngles(originalRotation);
    shakeActivated = false;
    engine::Destroy(this);
}

// Run on the routine host, it may outlive this component: a shake that ran out during the
// delay removed it.
engine::Routine QOR_ObjectShake::ActivateObjectShake(float Amount, float Decay, float Delay) {
    const engine::Ref<QOR_ObjectShake> self(this);
    if (!gameObject()->activeInHierarchy()) co_return;
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    if (!self) co_return;
    shakeAmount = Amount;
    shakeDecay = Decay;
    if (currentShakeAmount > 0.0f) co_return;
    currentShakeAmount = Amount;
    originalRotation = transform()->eulerAngles();
    shakeActivated = true;
}

ENGINE_COMPONENT(QOR_ObjectShake);

}  // namespace QORToolkit
