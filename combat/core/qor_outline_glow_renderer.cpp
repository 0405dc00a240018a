#include "combat/core/qor_outline_glow_renderer.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_OutlineGlowRenderer);

}  // namespace QORToolkit
