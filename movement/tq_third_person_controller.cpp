/*
 * Registers the hero's controller with the engine; its behaviour is inherited.
 */
#include "movement/tq_third_person_controller.h"

#include "engine/core/register_type.h"

namespace com::quillon::games {

ENGINE_COMPONENT(tqThirdPersonController);

}  // namespace com::quillon::games
