#include "combat/core/qor_outline_glow_renderer.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_OutlineGlowRenderer);

}  // namespace QORToolkit
