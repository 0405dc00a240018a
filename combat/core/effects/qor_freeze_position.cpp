/*
 * Each Update writes a remembered position back to the transform, undoing whatever moved the
 * object since. OnEnable takes that position; with slowReset it also switches the freezing off
 * until RecordFreezePosition, 3 s later, takes the position afresh and switches it on. Disabling
 * cancels a recording that is still pending.
 */
#include "combat/core/effects/qor_freeze_position.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {
constexpr const char* kRecordFreezePosition = "RecordFreezePosition";
}

void QOR_FreezePosition::OnEnable() {
    meTransform = transform();
    freezePosition = meTransform->position();
    if (!slowReset) return;
    enableFreezePosition = false;
    Invoke(kRecordFreezePosition, 3.0f, [this] { RecordFreezePosition(); });
}

void QOR_FreezePosition::RecordFreezePosition() {
    freezePosition = transform()->position();
    enableFreezePosition = true;
}

void QOR_FreezePosition::Update() { FreezePosition(); }

void QOR_FreezePosition::FreezePosition() {
    if (!enableFreezePosition || !meTransform) return;
    // The last reset starts at 0, so the first slow snap waits until game time passes 15 s.
    if (slowReset && engine::Time::time - timeOfLastPositionReset <= 15.0f) return;
    meTransform->SetPosition(freezePosition);
    timeOfLastPositionReset = engine::Time::time;
}

void QOR_FreezePosition::OnDisable() {
    CancelInvoke();
    if (removeComponentOnDisable) engine::Destroy(this);
}

ENGINE_COMPONENT(QOR_FreezePosition);

}  // namespace QORToolkit
