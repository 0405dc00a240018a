/*
 * Works out where a graphic belongs relative to a character, then moves, turns, parents and shows
 * it. Place asks Anchor for the object to hang on and falls back to the character when there is
 * none, so the graphic appears either way.
 */
#include "combat/controller/qor_graphic_placer.h"

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace QORToolkit {

namespace {

// Relies on Self and OnSelfTag being the lowest and highest valid values; a position added outside
// them would be logged and get no anchor.
bool Known(StartingPosition Position) {
    return Position >= StartingPosition::Self && Position <= StartingPosition::OnSelfTag;
}

}  // namespace

engine::GameObject* GraphicPlacer::Anchor(QOR_IEntity& Originator) const {
    if (!Known(startPosition)) {
        Originator.AddToDiagnosticLog("Error: starting position for " + graphicName +
                                      "  graphic was not correctly determined.");
        return nullptr;
    }
    engine::GameObject* target = Originator.target();
    // The soft target stands in only when there is no hard target.
    if (!target && auxiliarySoftTarget) target = Originator.softTarget();
    const QOR_GameObjectReference none;
    return QOR_Ability::PositionAnchor(Originator, startPosition, target, Originator.worldTargetObj(),
                                       onObject ? *onObject : none, onTag);
}

// Without an anchor the graphic shows at the character, without offsets.
void GraphicPlacer::Place(QOR_IEntity& Originator, engine::GameObject& Graphic) const {
    engine::GameObject* anchor = Anchor(Originator);
    engine::Vector3 position = Originator.transform()->position();
    engine::GameObject* parent = Originator.gameObject();
    if (anchor) {
        engine::Transform* at = anchor->transform();
        const bool onWorld = startPosition == StartingPosition::OnWorld;
        // The plain offset follows the world axes, the other two the anchor's. An anchor at (0, 0,
        // 0) facing +x with offset (0, 1, 0) and forwardOffset 2 gives (2, 1, 0).
        position = (onWorld ? Originator.worldTargetPos() : at->position()) + offset + at->forward() * forwardOffset +
                   at->right() * rightOffset;
        parent = startPosition == StartingPosition::Self && selfParent ? selfParent : anchor;
    }
    engine::Transform* holder = parent->transform();
    Graphic.transform()->SetPositionAndRotation(position, holder->rotation());
    Graphic.transform()->SetParent(holder, true);
    Graphic.SetActive(true);
}

}  // namespace QORToolkit
