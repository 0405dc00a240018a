// Stage graphics taken from the pools, placed, shown and timed back; the range, world-target
// and mouse-target indicators; ending an ability object; three of the originator's events.
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <glm/geometric.hpp>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

namespace QORToolkit {

using AbilityStages::Host;
using AbilityStages::KnownPosition;

namespace {

// Stands when PlacementOf returns its untouched default for a launch point index out of range; the
// other paths through it set a lifetime of their own.
constexpr float kDefaultLifetime = 2.0f;
// Added to the prepare time so the graphic outlasts the preparation a little: 1.5 seconds of
// preparing show it for 1.8.
constexpr float kPrepareTimeMargin = 0.3f;
constexpr float kMeleeGraphicMargin = 0.05f;
// Height above the character's origin for the ring and the arrow, and above the hit point for the
// world marker.
constexpr float kIndicatorLift = 0.1f;
constexpr float kOutOfRangeAlpha = 0.3f;
constexpr float kSelfAimDistance = 30.0f;

// Searches inactive children too, because a parked indicator gets its texture before it is
// switched on. An Alpha of none leaves the image's present fade alone; a given one applies at
// once, with a fade time of zero.
void ShowTexture(engine::GameObject& Indicator, const engine::Texture& Texture, std::optional<float> Alpha) {
    auto* image = Indicator.GetComponentInChildren<engine::RawImage>(true);
    if (!image) return;
    image->texture = Texture.name;
    if (Alpha) image->CrossFadeAlpha(*Alpha, 0.0f, true);
}

// Hangs the indicator on the character, so it follows without further calls. The local position is
// written after the parent, since it is measured from that parent. Scale is left to the caller.
void ShowOnOriginator(engine::GameObject& Indicator, QOR_IEntity& Originator) {
    engine::Transform& t = *Indicator.transform();
    t.SetParent(Originator.transform(), false);
    t.localPosition = engine::Vector3(0.0f, kIndicatorLift, 0.0f);
    Indicator.SetActive(true);
}

// Takes the getter as a member pointer so the three toggles share one controller check. An entity
// without a controller yields null, on which each toggle returns before drawing.
engine::GameObject* IndicatorOf(QOR_IEntity& Originator, engine::GameObject* (QOR_IEntity::*Read)()) {
    return Originator.HasQORController() ? (Originator.*Read)() : nullptr;
}

// The crosshair position is read as viewport coordinates and the mouse as screen coordinates, so
// each needs its own conversion. Without a camera there is no ray, and callers must test for that.
std::optional<engine::Ray> PointerRay(QOR_IEntity& Originator, bool Crosshair) {
    const engine::Camera* camera = Originator.Camera();
    if (!camera) return std::nullopt;
    return Crosshair ? camera->ViewportPointToRay(Originator.crossHairPosition())
                     : camera->ScreenPointToRay(QOR_InputManager::GetMousePosition());
}

}  // namespace

// Where and for how long one stage graphic shows. A lifetime of none keeps it until the
// stage itself returns it.
struct QOR_Ability::GraphicPlacement {
    // PlacementOf fills the first six members by position in a brace list, so their order here
    // must match those lists. Members left out of a list fall back to the defaults written here.
    StartingPosition position = StartingPosition::Self;
    // Borrowed from the ability's own settings, not owned. Null is read as an empty reference when
    // the anchor is looked up.
    const QOR_GameObjectReference* onObject = nullptr;
    std::string onTag;
    engine::Vector3 offset{0.0f};
    float forwardOffset = 0.0f;
    float rightOffset = 0.0f;
    std::optional<float> lifetime = kDefaultLifetime;
    float delay = 0.0f;
    bool pauseOnHitStop = false;
    bool detach = false;
    float detachDelay = 0.0f;
};

// Turns the settings of one stage into a common form, so EnableGraphic needs no knowledge of
// stages. Only the initiating times pass through the initiating adjustments; preparing, reloading
// and scroll times are used as set. Iteration matters only for additional starting positions.
QOR_Ability::GraphicPlacement QOR_Ability::PlacementOf(const EntityPtr& Originator, AbilityGraphicType GraphicType,
                                                       int Iteration) {
    const auto adjusted = [&](float Value) { return ModifyTimeByInitiatingAdjustments(Originator, Value); };
    GraphicPlacement p;
    switch (GraphicType) {
        case AbilityGraphicType::Preparing:
            p = {preparingStartPosition,
                 &preparingPositionOnObject,
                 preparingPositionOnTag,
                 preparingAestheticsPositionOffset,
                 preparingAestheticsPositionForwardOffset,
                 preparingAestheticsPositionRightOffset};
            // Set after the brace list, which has just put the default lifetime back.
            p.lifetime = preparingAestheticDurationUsePrepareTime ? GetAbilityPrepareTime() + kPrepareTimeMargin
                                                                  : preparingAestheticDuration;
            return p;
        case AbilityGraphicType::Reloading:
            p = {reloadAbilityStartPosition,
                 &reloadAbilityPositionOnObject,
                 reloadAbilityPositionOnTag,
                 reloadAbilityAestheticsPositionOffset,
                 reloadAbilityAestheticsPositionForwardOffset,
                 reloadAbilityAestheticsPositionRightOffset};
            p.lifetime = reloadAbilityAestheticDuration;
            return p;
        case AbilityGraphicType::ScrollAbilityActivation:
            p = {scrollAbilityStartPosition,
                 &scrollAbilityPositionOnObject,
                 scrollAbilityPositionOnTag,
                 scrollAbilityAestheticsPositionOffset,
                 scrollAbilityAestheticsPositionForwardOffset,
                 scrollAbilityAestheticsPositionRightOffset};
            p.lifetime = std::nullopt;
            // A duration of zero or less counts as no lifetime, just like a persistent type, so no
            // timed return is started.
            if (scrollAbilityAestheticDurationType == DurationType::Duration && scrollAbilityAestheticDuration > 0.0f)
                p.lifetime = scrollAbilityAestheticDuration;
            p.delay = scrollAbilityGraphicActivateDelay;
            return p;
        case AbilityGraphicType::ScrollAbilityDeactivation:
            // Shares its three offsets with the activation case; only the starting point, its
            // object and tag, and the delay belong to the resting place.
            p = {scrollAbilityPersistantAestheticInactivePosition,
                 &scrollAbilityPersistantAestheticInactivePositionOnObject,
                 scrollAbilityPersistantAestheticInactivePositionOnTag,
                 scrollAbilityAestheticsPositionOffset,
                 scrollAbilityAestheticsPositionForwardOffset,
                 scrollAbilityAestheticsPositionRightOffset};
            p.lifetime = std::nullopt;
            p.delay = scrollAbilityGraphicDeactivateDelay;
            return p;
        case AbilityGraphicType::Initiating:
        case AbilityGraphicType::InitiatingAdditionalStartingPosition:
            break;
    }
    const bool additional = GraphicType == AbilityGraphicType::InitiatingAdditionalStartingPosition;
    // A launch point the ability does not have shows at the caster, as with no points at all.
    if (additional && (Iteration < 0 || static_cast<std::size_t>(Iteration) >= additionalStartingPositions.size()))
        return p;
    // Both initiating kinds start from these settings. A launch point then replaces only position,
    // object, tag and delay, so the offsets, lifetime and detaching are common to all launch
    // points.
    p = {initiatingStartPosition,
         &initiatingPositionOnObject,
         initiatingPositionOnTag,
         initiatingAestheticsPositionOffset,
         initiatingAestheticsPositionForwardOffset,
         initiatingAestheticsPositionRightOffset};
    p.lifetime = adjusted(initiatingAestheticDuration);
    p.delay = adjusted(initiatingAestheticDelay);
    p.pauseOnHitStop = true;
    p.detach = initiatingAestheticDetachFromParentAfterDelay;
    p.detachDelay = adjusted(initiatingAestheticDetachDelay);
    if (additional) {
        const AdditionalStartingPosition& record = additionalStartingPositions[static_cast<std::size_t>(Iteration)];
        p.position = record.startingPosition;
        p.onObject = &record.startingPositionOnObject;
        p.onTag = record.startingPositionOnTag;
        p.delay = adjusted(record.repeatInitiatingGraphicDelay);
    } else if (abilityType == AbilityType::Melee && initiatingAestheticActivateWithAbility) {
        // Shown with the hit box, let go when it ends and returned just after.
        p.delay = 0.0f;
        // The lifetime is the short margin because the hit box's time is already spent in the
        // detach delay. With a duration of 0.4 and no adjustment, the graphic lets go at 0.4 and
        // goes back at about 0.45.
        p.lifetime = kMeleeGraphicMargin;
        p.detach = true;
        p.detachDelay = adjusted(duration);
    }
    return p;
}

// A uniformly random parked member: each draws a fresh key and the lowest wins.
engine::GameObject* QOR_Ability::PickParked(const ObjectList& Pool) {
    // One pass is enough, with no need to count the parked members first. Keys of 0.7, 0.2 and 0.5
    // choose the second member. The result stays null when the pool is empty or every live member
    // is in use.
    engine::GameObject* chosen = nullptr;
    float lowest = std::numeric_limits<float>::max();
    for (const auto& member : Pool) {
        // Skips references whose object is gone as well as graphics now showing.
        if (!member || member->activeInHierarchy()) continue;
        const float key = engine::Random::value();
        if (key >= lowest) continue;
        lowest = key;
        chosen = member.get();
    }
    return chosen;
}

// Prefers a parked member of the stage's own pool and asks for a new object only when none is
// free, so a busy graphic is not taken away from its present use. Both scroll types leave the
// switch and share one pool.
engine::GameObject* QOR_Ability::PickGraphic(AbilityGraphicType GraphicType) {
    switch (GraphicType) {
        case AbilityGraphicType::Preparing:
            if (auto* parked = PickParked(preparingPool)) return parked;
            return CreatePreparingObjects(true);
        case AbilityGraphicType::Initiating:
            if (auto* parked = PickParked(initiatingPool)) return parked;
            return CreateInitiatingObjects(true);
        case AbilityGraphicType::Reloading:
            if (auto* parked = PickParked(reloadAbilityPool)) return parked;
            return CreateReloadingObjects(true);
        case AbilityGraphicType::InitiatingAdditionalStartingPosition:
            if (auto* parked = PickParked(initiatingAdditionalPool)) return parked;
            return CreateInitiatingAdditionalObjects(true);
        case AbilityGraphicType::ScrollAbilityActivation:
        case AbilityGraphicType::ScrollAbilityDeactivation:
            break;
    }
    if (auto* parked = PickParked(scrollActivatePool)) return parked;
    return CreateScrollActivateObjects(true);
}

// A persistent scroll graphic is one object that moves between hand and resting place; it is
// no stage graphic, so it is not listed among them.
engine::GameObject* QOR_Ability::ActivateGraphic(EntityPtr Originator, AbilityGraphicType GraphicType, bool IgnoreDelay,
                                                 int AdditionalStartPositionIteration) {
    // Decides both which object is used and whether it is listed in activeGraphics.
    const bool persistent = scrollAbilityAestheticDurationType == DurationType::Persistant;
    const bool scroll = GraphicType == AbilityGraphicType::ScrollAbilityActivation ||
                        GraphicType == AbilityGraphicType::ScrollAbilityDeactivation;
    // Only a persistent graphic has a resting place to go back to, so for other duration types
    // there is nothing to show here.
    if (GraphicType == AbilityGraphicType::ScrollAbilityDeactivation && !persistent) return nullptr;
    // The persistent object is reused once it exists; until then the scroll pool supplies one.
    engine::GameObject* graphic =
        scroll && persistent && scrollAbilityAesthetic() ? scrollAbilityAesthetic() : PickGraphic(GraphicType);
    if (!graphic) return nullptr;
    // Listed before the routine starts, so a graphic still waiting out its delay is already among
    // the active ones.
    if (!(scroll && persistent)) activeGraphics.emplace_back(graphic);
    Host(EnableGraphic(graphic, std::move(Originator), GraphicType, IgnoreDelay, AdditionalStartPositionIteration));
    return graphic;
}

// Waits out the delay, finds the anchor, places the graphic, shows it and starts its timed return.
// The parameters are taken by value because they must outlive the caller's frame across the wait.
// The placement is worked out before the wait, while the anchor and the world target position are
// read after it.
engine::Routine QOR_Ability::EnableGraphic(engine::Ref<engine::GameObject> GraphicObj, EntityPtr Originator,
                                           AbilityGraphicType GraphicType, bool IgnoreDelay,
                                           int AdditionalStartPositionIteration) {
    // Holds a reference to the ability for as long as the routine is suspended, since its members
    // are used after the wait.
    const AbilityPtr keep = Self();
    if (!GraphicObj || !Originator) co_return;
    QOR_IEntity& o = *Originator;
    const GraphicPlacement p = PlacementOf(Originator, GraphicType, AdditionalStartPositionIteration);
    if (!IgnoreDelay && p.delay > 0.0f) {
        co_await engine::WaitForSeconds{p.delay};
        // The graphic may have been destroyed during the wait, so it is tested again before use.
        if (!GraphicObj) co_return;
    }
    engine::GameObject* anchor = nullptr;
    // An unknown position leaves the anchor null and is logged; the graphic then shows on the
    // caster, as it does when a known position finds no anchor.
    if (KnownPosition(p.position)) {
        const QOR_GameObjectReference none;
        anchor = StartAnchor(o, p.position, p.onObject ? *p.onObject : none, p.onTag);
    } else {
        o.AddToDiagnosticLog(name + " Error: ability starting position was not correctly determined.");
    }
    // Fallback when there is no anchor: the caster's bare position, without any of the offsets.
    engine::Vector3 position = o.transform()->position();
    if (anchor) {
        const engine::Transform& axes = *anchor->transform();
        // The plain offset is added along the world axes, the forward and right offsets along the
        // anchor's own. For OnWorld the point comes from worldTargetPosition, while the anchor
        // still supplies axes, parent and rotation. An anchor at (3, 0, 4) with an offset of (0,
        // 2, 0) gives (3, 2, 4).
        position = (p.position == StartingPosition::OnWorld ? worldTargetPosition : axes.position()) + p.offset +
                   axes.forward() * p.forwardOffset + axes.right() * p.rightOffset;
    } else {
        anchor = o.gameObject();
    }
    engine::Transform& t = *GraphicObj->transform();
    // The world position is set first and kept while parenting. Activation comes last, so the
    // graphic is not seen at its old place.
    t.SetPosition(position);
    t.SetParent(anchor->transform(), true);
    t.SetRotation(anchor->transform()->rotation());
    GraphicObj->SetActive(true);
    // Without a lifetime no return is started, and the graphic stays until something else takes it
    // back.
    if (p.lifetime) Host(DestroyObject(GraphicObj, *p.lifetime, p.pauseOnHitStop, p.detach, p.detachDelay));
}

// ---------------------------------------------------------------- indicators

// No ring is drawn for a band with a minimum: it would show a reach the ability does not have.
void QOR_Ability::ToggleAbilityRangeIndicator(bool Enabled, EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    engine::GameObject* indicator = IndicatorOf(o, &QOR_IEntity::abilityRangeIndicator);
    const engine::Texture* texture = abilityRangeIndicatorImage.Texture();
    if (!indicator || !useRange || !texture || selectedTargetRangeGreaterThan > 0.0f) return;
    if (!Enabled) {
        QOR_Utilities::PoolObject(indicator);
        return;
    }
    ShowTexture(*indicator, *texture, std::nullopt);
    ShowOnOriginator(*indicator, o);
    // The range is a radius and the scale a diameter: a maximum of 10 gives a scale of 20.
    indicator->transform()->localScale = engine::Vector3(2.0f * selectedTargetRangeLessThan);
}

void QOR_Ability::ToggleAbilityWorldTargetIndicator(bool Enabled, EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    engine::GameObject* indicator = IndicatorOf(o, &QOR_IEntity::abilityWorldTargetIndicator);
    const engine::Texture* texture = abilityWorldTargetIndicatorImage.Texture();
    if (!indicator || !texture) return;
    // Being switched off, having no camera and pointing at nothing all end in the same branch,
    // which parks the marker.
    const std::optional<engine::Ray> ray =
        Enabled ? PointerRay(o, o.targetSelectType() == TargetSelectType::Crosshair) : std::nullopt;
    engine::RaycastHit hit;
    if (!ray || !engine::Physics::Raycast(*ray, hit)) {
        QOR_Utilities::PoolObject(indicator);
        return;
    }
    const float distance = glm::distance(o.transform()->position(), hit.point);
    // Both bounds count as in range. Without useRange the marker is never faded.
    const bool outOfRange =
        useRange && (distance < selectedTargetRangeGreaterThan || distance > selectedTargetRangeLessThan);
    // Full alpha is passed explicitly because the marker is reused and may still carry the fade of
    // an earlier call.
    ShowTexture(*indicator, *texture, outOfRange ? kOutOfRangeAlpha : 1.0f);
    engine::Transform& t = *indicator->transform();
    // Taken off any parent, so the position and scale set below are world values and the marker
    // does not move with the character.
    t.SetParent(nullptr, true);
    t.SetPosition(hit.point + engine::Vector3(0.0f, kIndicatorLift, 0.0f));
    indicator->SetActive(true);
    t.localScale = abilityBeforeTargetWorldIndicatorScaleToEffectRadius
                       ? effectRangeLocalScale()
                       : engine::Vector3(abilityBeforeTargetWorldIndicatorScale);
}

// An arrow of the set length from the character towards the mouse point, turned only about
// the vertical axis.
void QOR_Ability::ToggleAbilityMouseTargetIndicator(bool Enabled, EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    engine::GameObject* indicator = IndicatorOf(o, &QOR_IEntity::abilityMouseTargetIndicator);
    const engine::Texture* texture = abilityMouseTargetIndicatorImage.Texture();
    if (!indicator || !texture) return;
    if (!Enabled) {
        QOR_Utilities::PoolObject(indicator);
        return;
    }
    engine::Vector3 aim{0.0f};
    engine::RaycastHit hit;
    // When the ray meets the character itself, the hit point is too close to give a useful
    // direction, so a point 30 units along the ray is used instead.
    if (const std::optional<engine::Ray> ray = PointerRay(o, false); ray && engine::Physics::Raycast(*ray, hit))
        aim = hit.transform && hit.transform->gameObject() == o.gameObject() ? ray->GetPoint(kSelfAimDistance)
                                                                             : hit.point;
    ShowTexture(*indicator, *texture, std::nullopt);
    ShowOnOriginator(*indicator, o);
    const float length = abilityBeforeTargetMouseTargetIndicatorLength;
    // Width and height are a third of the length, which keeps the arrow's proportions: a length of
    // 6 gives (2, 2, 6).
    indicator->transform()->localScale = engine::Vector3(length / 3.0f, length / 3.0f, length);
    engine::Quaternion turn = engine::Quat::LookRotation(aim - o.transform()->position());
    // Dropping x and z removes the pitch. The y and w that remain are both shortened by the same
    // factor, so normalizing restores a unit quaternion with exactly the original turn about the
    // vertical.
    turn.x = turn.z = 0.0f;
    indicator->transform()->SetRotation(engine::Quat::Normalize(turn));
}

// ---------------------------------------------------------------- ability objects and events

// A launched object ends through its projectile, so its splash and end handling run.
void QOR_Ability::DestroyAbility(engine::GameObject* AbilityObj) {
    if (!AbilityObj) return;
    // A projectile component without an ability is not in flight, so such an object is parked
    // directly like any other.
    auto* projectile = AbilityObj->GetComponent<QOR_Projectile>();
    if (projectile && projectile->ability) {
        projectile->Destroy();
        return;
    }
    QOR_Utilities::PoolObject(AbilityObj);
}

// Passes the ability's ID along, so a listener can tell which ability changed state. The
// originator must not be null.
void QOR_Ability::RaiseOriginatorsAbilityBeforeTargetEvent(EntityPtr Originator, bool Enabled) {
    Originator->RaiseAbilityBeforeTargetEvent(abilityID, Enabled);
}

void QOR_Ability::RaiseOriginatorsDefyGravityEvent(EntityPtr Originator, bool Enable) {
    if (Enable) {
        Originator->RaiseEnableGravityEvent();
    } else {
        Originator->RaiseDisableGravityEvent();
    }
}

}  // namespace QORToolkit
