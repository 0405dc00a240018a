/*
 * Registers the trigger component with the engine; its behaviour is data and events.
 */
#include "platform/third_person/trigger_generic_action.h"

#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"

namespace third_person {

ENGINE_COMPONENT(TriggerGenericAction);

}  // namespace third_person
