#pragma once
#include <string>

#include "combat/core/qor_forward.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
}

namespace QORToolkit {

// Where a controller or group graphic is shown: an anchor chosen by a start position, offsets
// along the anchor's axes, and the anchor as parent.
struct GraphicPlacer {
    StartingPosition startPosition = StartingPosition::Self;
    bool auxiliarySoftTarget = false;
    const QOR_GameObjectReference* onObject = nullptr;
    std::string onTag;
    engine::Vector3 offset{0.0f};
    float forwardOffset = 0.0f;
    float rightOffset = 0.0f;
    // Names the graphic in the log line of an unknown start position.
    std::string graphicName;
    // The parent for `Self` when it is not the character's own object.
    engine::GameObject* selfParent = nullptr;

    // None when the start position is unknown (logged) or names nothing.
    engine::GameObject* Anchor(QOR_IEntity& Originator) const;
    // Positions, turns, parents and shows the graphic.
    void Place(QOR_IEntity& Originator, engine::GameObject& Graphic) const;
};

}  // namespace QORToolkit
