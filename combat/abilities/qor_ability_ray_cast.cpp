// Ray-cast abilities: no object flies; the ray's hits take the effects at once.
#include <algorithm>
#include <vector>

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_terrain.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"

namespace QORToolkit {

namespace {

// One gathered hit, held by reference: applying effects may end objects of later hits.
struct RayHit {
    // Effects and the combo lock go to the collider's object; the other object only supplies the
    // name for the log.
    engine::Ref<engine::GameObject> colliderObject;
    engine::Ref<engine::GameObject> object;
    engine::Vector3 point{0.0f};
};

// Reads collider and transform unchecked, so it may only be given hits that GatherRayCastHits has
// filtered.
RayHit Held(const engine::RaycastHit& Hit) {
    return {Hit.collider->gameObject(), Hit.transform->gameObject(), Hit.point};
}

bool IsMouseAim(TravelType Type) {
    return Type == TravelType::Mouse2D || Type == TravelType::MouseForward || Type == TravelType::MouseTarget;
}

}  // namespace

void QOR_Ability::InitiateRayCast(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    if (travelType == TravelType::Self) {
        o.AddToDiagnosticLog("Initiating Raycast to self: " + o.gameObject()->name);
        ApplyAbilityEffectsToObject(o.gameObject(), Originator, nullptr, o.transform()->position(), false, false,
                                    abilitySecondsPrepared);
    }
    const engine::Vector3 start = GetStartingPosition(Originator, AbilityStartPositionType::StartPosition, nullptr);
    const engine::Vector3 miss = GetMissChancePositionOffset(Originator);
    // The default direction, kept when a mouse or crosshair ability has no camera.
    engine::Ray ray(start, o.transform()->forward() + miss);
    if (IsMouseAim(travelType) && o.Camera()) {
        ray =
            RayCastAimRay(Originator, QOR_InputManager::GetMousePosition() + selectedTargetOffset + miss, false, start);
    } else if (travelType == TravelType::Crosshair && o.Camera()) {
        ray = RayCastAimRay(Originator, o.crossHairPosition() + selectedTargetOffset + miss, true, start);
    } else if (travelType == TravelType::SelectedTarget || travelType == TravelType::NearestTag) {
        // The miss offset moves the aimed point, not the start: from (0,1,0) to a target at
        // (0,1,10) with a miss of (1,0,0), the direction is (1,0,10).
        ray = engine::Ray(start, GetTargetPosition(Originator) + miss - start);
    }

    std::vector<engine::RaycastHit> hits = GatherRayCastHits(ray);
    if (hits.empty()) return;
    // The loop below relies on nearest-first order, both for the hit limit and for blocking. The
    // sort is stable, so equal distances keep the order in which they were gathered.
    std::stable_sort(hits.begin(), hits.end(), [&](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return glm::distance(ray.origin, a.point) < glm::distance(ray.origin, b.point);
    });

    // Hits are chosen completely before any effect is applied, so an effect that destroys an
    // object cannot disturb the choice.
    std::vector<RayHit> accepted;
    for (const engine::RaycastHit& hit : hits) {
        // Zero or less means no limit. Only accepted hits count, so skipped or refused ones do not
        // use up the amount.
        if (raycastHitAmount > 0 && static_cast<int>(accepted.size()) == raycastHitAmount) break;
        if (RayCastPassesOver(o, hit)) continue;
        // Drawn before the entity checks, so the graphic also appears on plain obstacles and on
        // entities that refuse the hit.
        ActivateGraphicAtPosition(AbilityPositionGraphicType::End, hit.point, engine::Quat::identity());
        const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(hit.transform->gameObject());
        if (!entity->HasQORStateManager()) {
            // With a wall in front of an enemy, a blockable ray stops at the wall and the enemy is
            // never reached; otherwise the wall is skipped and the enemy can be accepted.
            if (raycastBlockable) break;
            continue;
        }
        // A refusing entity does not block the ray; entities behind it are still considered.
        if (RayCastRefuses(o, *entity, hit.transform->gameObject())) continue;
        accepted.push_back(Held(hit));
    }
    if (accepted.empty()) return;

    // Raised once per cast, however many hits were accepted, and before the first effect is
    // applied.
    o.EnableOriginatorsAbilitiesAfterEvent(abilityID, AbilityEvent::Collision);
    for (const RayHit& hit : accepted) {
        // An earlier hit's effects may have ended this object.
        if (!hit.colliderObject) continue;
        SetComboLock(hit.colliderObject.get());
        o.AddToDiagnosticLog(name + " raycast hit: " + (hit.object ? hit.object->name : hit.colliderObject->name));
        ApplyAbilityEffectsToObject(hit.colliderObject.get(), Originator, nullptr, hit.point, false, false,
                                    abilitySecondsPrepared);
    }
}

// The camera's ray through the screen or viewport point; unless the ability starts at the
// camera, bent to run from the start point to whatever that ray meets.
engine::Ray QOR_Ability::RayCastAimRay(const EntityPtr& Originator, engine::Vector3 Point, bool Viewport,
                                       engine::Vector3 Start) {
    // The camera is dereferenced unchecked; InitiateRayCast calls this only after testing that
    // there is one.
    const engine::Camera& camera = *Originator->Camera();
    const engine::Ray aim = Viewport ? camera.ViewportPointToRay(Point) : camera.ScreenPointToRay(Point);
    if (startingPosition == StartingPosition::CameraCenter) return aim;
    engine::RaycastHit hit;
    // This first cast only finds the point being aimed at, so it uses neither the ability's length
    // nor its layers; those apply to the ray that is returned. If it meets nothing, the camera's
    // ray is used as it is.
    if (!engine::Physics::Raycast(aim, hit)) return aim;
    return engine::Ray(Start, hit.point - Start);
}

// Sweep hits first, then the single ray's, so equal distances keep that order. The sweep
// touches the terrain anywhere along its width: the terrain's hit takes the ray's point.
std::vector<engine::RaycastHit> QOR_Ability::GatherRayCastHits(const engine::Ray& Ray) {
    std::vector<engine::RaycastHit> hits;
    if (!rayCastSingleHit) hits = engine::Physics::SphereCastAll(Ray, rayCastRadius, rayCastLength, affectLayer);
    engine::RaycastHit single;
    // Cast in both modes: in single-hit mode it supplies the only hit, in sweep mode just the
    // point for the terrain.
    if (engine::Physics::Raycast(Ray, single, rayCastLength, affectLayer)) {
        if (rayCastSingleHit) hits.push_back(single);
        const auto terrain = std::find_if(hits.begin(), hits.end(), [](const engine::RaycastHit& hit) {
            return hit.transform && IsActiveTerrain(hit.transform->gameObject());
        });
        if (terrain != hits.end()) terrain->point = single.point;
    }
    // Callers read collider and transform without checking, so incomplete hits are dropped here.
    // The terrain search above runs earlier and therefore tests the transform itself.
    std::erase_if(hits, [](const engine::RaycastHit& hit) { return !hit.collider || !hit.transform; });
    return hits;
}

// The caster, anything it carries and the toolkit's own objects are never hit; nor, when asked, the terrain.
bool QOR_Ability::RayCastPassesOver(QOR_IEntity& Originator, const engine::RaycastHit& Hit) const {
    return Hit.transform->IsChildOf(Originator.transform()) ||
           (raycastIgnoreTerrain && IsActiveTerrain(Hit.transform->gameObject())) ||
           QOR_Utilities::IsToolkitObject(*Hit.transform->gameObject());
}

// An empty tag list sets no condition. The ignore tags are tested first, so an object carrying
// both an ignored and a required tag is refused.
bool QOR_Ability::RayCastRefuses(QOR_IEntity& Originator, QOR_IEntity& Entity, engine::GameObject* Obj) const {
    if (Entity.ignoringAbilityCollision() && !overrideIgnoreAbilityCollision) return true;
    if (!abilityIgnoreTag.empty() &&
        QOR_Utilities::ObjectHasTag(Obj, QOR_Utilities::ConvertTags(Originator, abilityIgnoreTag)))
        return true;
    return !abilityRequiredTag.empty() &&
           !QOR_Utilities::ObjectHasTag(Obj, QOR_Utilities::ConvertTags(Originator, abilityRequiredTag));
}

}  // namespace QORToolkit
