/*
 * Registers QOR_GlobalPortal as an engine asset, with its forward-declared reference types
 * complete here.
 */
#include "combat/core/qor_global_portal.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace QORToolkit {

ENGINE_ASSET(QOR_GlobalPortal);

}  // namespace QORToolkit
