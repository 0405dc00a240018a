/*
 * Supplies a coroutine body that returns at once and registers the component type.
 */
#include "combat/core/qor_object_shake.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

engine::Routine QOR_ObjectShake::ActivateObjectShake(float, float, float) { co_return; }

ENGINE_COMPONENT(QOR_ObjectShake);

}  // namespace QORToolkit
