/*
 * Start stores the rotation once and FixedUpdate writes it back, undoing any turn made between two
 * steps.
 */
#include "combat/core/effects/qor_freeze_rotation.h"

#include "engine/core/register_type.h"
#include "engine/core/transform.h"

namespace QORToolkit {

void QOR_FreezeRotation::Start() { startRotation = transform()->rotation(); }

void QOR_FreezeRotation::FixedUpdate() { transform()->SetRotation(startRotation); }

ENGINE_COMPONENT(QOR_FreezeRotation);

}  // namespace QORToolkit
