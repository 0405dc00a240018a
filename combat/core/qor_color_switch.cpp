/*
 * ActivateColorSwitch accepts its arguments and leaves the entity's colours as they are.
 */
#include "combat/core/qor_color_switch.h"

#include "engine/core/register_type.h"

namespace QORToolkit {

void QOR_ColorSwitch::ActivateColorSwitch(engine::Color, float, float, bool) {}

ENGINE_COMPONENT(QOR_ColorSwitch);

}  // namespace QORToolkit
