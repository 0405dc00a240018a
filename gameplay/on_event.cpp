/*
 * Registers OnEvent with the engine; its behaviour sits inline in the header.
 */
#include "gameplay/on_event.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(OnEvent);

}  // namespace gameplay
