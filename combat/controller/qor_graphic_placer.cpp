#include "combat/controller/qor_graphic_placer.h"

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace QORToolkit {

namespace {

bool Known(StartingPosition Position) {
    return Position >= StartingPosition::Self && Position <= StartingPosition::OnSelfTag;
}

}  // namespace

engine::GameObject* GraphicPlacer::Anchor(QOR_IEntity& Originator) const {
    if (!Known(startPosition)) {
        Originator.AddToDiagnosticLog("Error: starting position for " + graphicName +
                                      "  graphic was not correctly determined.");
        return Originator.gameObject();
    }
    engine::GameObject* target = Originator.target();
    if (!target && auxiliarySoftTarget) target = Originator.softTarget();
    static const QOR_GameObjectReference kNone;
    engine::GameObject* anchor = QOR_Ability::PositionAnchor(Originator, startPosition, target,
                                                             Originator.worldTargetObj(), onObject ? *onObject : kNone,
                                                             onTag);
    return anchor ? anchor : Originator.gameObject();
}

void GraphicPlacer::Place(QOR_IEntity& Originator, engine::GameObject& Graphic) const {
    engine::GameObject* anchor = Anchor(Originator);
    engine::Transform* at = anchor->transform();
    const bool onWorld = startPosition == StartingPosition::OnWorld && anchor != Originator.gameObject();
    const engine::Vector3 base = onWorld ? Originator.worldTargetPos() : at->position();
    Graphic.transform()->SetPositionAndRotation(
        base + offset + at->forward() * forwardOffset + at->right() * rightOffset, at->rotation());
    Graphic.transform()->SetParent(at, true);
    Graphic.SetActive(true);
}

}  // namespace QORToolkit
