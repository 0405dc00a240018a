/*
 * Update sets the height outright from the sine of game time, so no error builds up, and leaves x
 * and z to other movers. A full swing takes about 6.28 s.
 */
#include "combat/core/effects/qor_hover.h"

#include <cmath>

#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

void QOR_Hover::OnEnable() {
    meTransform = transform();
    startingY = meTransform->position().y;
}

void QOR_Hover::Update() {
    if (!meTransform) return;
    engine::Vector3 position = meTransform->position();
    position.y = startingY + hoverDistance * std::sin(engine::Time::time);
    meTransform->SetPosition(position);
}

ENGINE_COMPONENT(QOR_Hover);

}  // namespace QORToolkit
