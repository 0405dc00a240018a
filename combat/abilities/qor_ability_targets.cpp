// Ability targets: what an activation aims at and whether it may go on, the aim points, the
// turn towards them, and the entities an activation carries along.
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_terrain.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

using AbilityStages::AbilityLog;
using AbilityStages::Host;
using AbilityStages::Report;

namespace {

// Greatest distance from the ground at which a Land ability may still go on. CorrectElevation
// compares inclusively, so 1.3 passes and 1.4 does not.
constexpr float kLandHeight = 1.3f;
// Smallest dot product between the originator's forward and the unit direction to the target that
// counts as facing. 0.3 is an angle of about 72 degrees, so the target may stand well off to one
// side.
constexpr float kFacingDot = 0.3f;
constexpr float kMouseMissDistance = 50.0f;
// Reach of the crosshair sphere cast. It is separate from crossHairRaycastReturnedDistance, which
// places the point returned when no hit is used.
constexpr float kCrosshairLength = 600.0f;
// Seconds before a carried object's colliders return when applyColliderWhenProjectileReached is
// off.
constexpr float kColliderReturnDelay = 1.0f;
// Seconds between sending an object to its projectile and parenting it there.
constexpr float kSendSettle = 0.1f;

using Objects = std::vector<engine::GameObject*>;


engine::Vector3 PositionOf(const engine::GameObject* Obj) { return Obj->transform()->position(); }

// Both tag searches take their candidates from here. Shuffling changes the order within one tag
// but not the order of the tags, because the callers loop over the tags outside this list.
std::vector<EntityPtr> TagCandidates(const engine::Vector3& Position, float Range, bool RandomiseSearch) {
    std::vector<EntityPtr> candidates = QOR_Utilities::GetAllQOREntitiesInRange(Position, Range, false);
    if (RandomiseSearch) QOR_Utilities::ShuffleList(candidates);
    return candidates;
}

// An object that already carries the surrounding mark is passed over, so tag searches do not aim
// at entities being carried by a projectile. Passing null as IgnoreObject excludes nobody, since a
// null candidate object has already been refused.
bool MatchesTag(const EntityPtr& Candidate, const engine::GameObject* IgnoreObject, const std::string& Tag) {
    engine::GameObject* obj = Candidate->gameObject();
    if (!obj || obj == IgnoreObject || QOR_Utilities::IsSurroundingObject(*obj)) return false;
    return Candidate->HasQORStateManager() && QOR_Utilities::ObjectHasTag(obj, Tag);
}

// Turns raw pointers into the reference list the ability stores, so that the found objects can be
// held in tagTargets beyond the search.
QOR_Ability::ObjectList ToRefs(const Objects& Found) { return {Found.begin(), Found.end()}; }

}  // namespace

// ---------------------------------------------------------------- the gate's checks

bool QOR_Ability::TargetExists(EntityPtr Originator) {
    // The fallback of an earlier activation is undone before anything is checked. If the last cast
    // went Forward for lack of a target and one is selected now, the ability travels to that
    // target again; if there is still none, the fallback below is simply made anew.
    QOR_IEntity& o = *Originator;
    UndoForwardFallback();
    if (!o.target() && !(auxiliarySoftTarget && o.softTarget()) && travelType == TravelType::SelectedTarget &&
        noTargetStillTravel && !abilityBeforeTarget) {
        FallBackToForward(NoTargetStillTravelPreviousType::SelectedTarget);
        o.AddToDiagnosticLog("Casting " + name + " with forward projection as no target has been selected");
    }
    // A ray needs a direction, and these three travel types supply none here, so it goes forward.
    // This overwrites travelType without recording the old value, so UndoForwardFallback does not
    // bring it back.
    if (abilityType == AbilityType::RayCast &&
        (travelType == TravelType::ToWorld || travelType == TravelType::NoTravel ||
         travelType == TravelType::CustomScript))
        travelType = TravelType::Forward;
    if (!StartPlacesExist(Originator)) return false;
    if (!TargetNeedsMet(o)) return false;
    // The pick comes later in this case: EstablishTargets waits for it and then runs TargetsHold,
    // so judging range and facing now would test a target that is about to be replaced.
    if (abilityBeforeTarget) return true;
    // NearestTag is not in this list: here its targets are merely probed by StartPlacesExist, and
    // SetAbilityTargets collects them when the run establishes its targets.
    if (travelType == TravelType::SelectedTarget || travelType == TravelType::Self ||
        travelType == TravelType::ToWorld || abilityType == AbilityType::Melee)
        return TargetsHold(Originator);
    return true;
}

// The object, tag, tagged entity and world point that the start and travel need.
bool QOR_Ability::StartPlacesExist(const EntityPtr& Originator) {
    QOR_IEntity& o = *Originator;
    if (startingPosition == StartingPosition::OnObject && !startingPositionOnObject.GameObject()) {
        Report(o, "Can't spawn " + name + " OnObject as it doesn't exist", "Can't spawn OnObject as it doesn't exist",
               LoggingType::AbilityActivationError);
        return false;
    }
    // A probe whose result is dropped; SetAbilityTargets searches again and keeps the list. It is
    // skipped with noTargetStillTravel, because an empty search then leads to forward travel
    // instead of a refusal.
    if (travelType == TravelType::NearestTag && !noTargetStillTravel &&
        !GetObjectWithNearestTag(StartPoint(Originator), travelNearestTagRange,
                                 QOR_Utilities::ConvertTags(o, travelNearestTagList), NearestTagIgnoreObject(o),
                                 false)) {
        const std::string text = "No tagged targets are in range to activate " + name;
        Report(o, text, text, LoggingType::AbilityActivationError);
        return false;
    }
    // An empty tag counts as not found, and testing it first means no search is run with it. OnTag
    // looks through the scene, while OnSelfTag starts from the originator.
    if (startingPosition == StartingPosition::OnTag || startingPosition == StartingPosition::OnSelfTag) {
        const bool found = !startingPositionOnTag.empty() &&
                           (startingPosition == StartingPosition::OnTag
                                ? engine::GameObject::FindWithTag(startingPositionOnTag) != nullptr
                                : QOR_Utilities::TraverseObjectForTag(o, startingPositionOnTag, true, true) != nullptr);
        if (!found) {
            Report(o, "Can't spawn " + name + " OnTag as it doesn't exist", "Can't spawn OnTag as it doesn't exist",
                   LoggingType::AbilityActivationError);
            return false;
        }
    }
    // With abilityBeforeTarget a missing world point is no reason to refuse, as
    // WaitForNewOriginatorTarget will ask for one.
    if ((startingPosition == StartingPosition::OnWorld || travelType == TravelType::ToWorld) && !o.worldTargetObj() &&
        !abilityBeforeTarget) {
        Report(o, "Need to pick a world location to activate " + name,
               "Need to pick a world location to start this ability", LoggingType::AbilityActivationError);
        return false;
    }
    return true;
}

// A hard target meets all needs at once; otherwise each need is tested against the soft target.
// Example: travel is SelectedTarget, the start is Self and there is just a soft target. With
// auxiliarySoftTarget on, softForTravel is true and the check passes; with it off, forTravel is
// true and the activation is refused with a report.
bool QOR_Ability::TargetNeedsMet(QOR_IEntity& o) {
    if (o.target()) return true;
    const bool soft = o.softTarget() != nullptr;
    const bool softForTravel = auxiliarySoftTarget && soft;
    // A soft target can stand in for the start in two ways: through the start's own option, or
    // because travel to the selected target already accepts it.
    const bool forStart =
        startingPosition == StartingPosition::Target && !abilityBeforeTarget &&
        !((travelType == TravelType::SelectedTarget && softForTravel) || (soft && startingPositionAuxiliarySoftTarget));
    const bool forTravel = travelType == TravelType::SelectedTarget && !abilityBeforeTarget && !softForTravel;
    const bool forMelee = abilityType == AbilityType::Melee && !noTargetStillTravel && !softForTravel;
    if (!forStart && !forTravel && !forMelee) return true;
    Report(o, "Unable to active " + name + " a target needs selecting first", "Need to select a target first",
           LoggingType::AbilityActivationError);
    return false;
}

// Land and Air have separate limits, so a height can fail both. With airAbilityDistanceFromGround
// at 3, a height of 2 is too high for Land and too low for Air.
bool QOR_Ability::CorrectElevation(EntityPtr Originator) {
    const float height = QOR_Utilities::EntityDistanceFromGround(Originator->transform());
    switch (LandOrAir) {
        case AbilityLandOrAir::Land:
            return height <= kLandHeight;
        case AbilityLandOrAir::Air:
            return height >= airAbilityDistanceFromGround;
        case AbilityLandOrAir::LandOrAir:
            break;
    }
    return true;
}

// ---------------------------------------------------------------- forward fallback

void QOR_Ability::FallBackToForward(NoTargetStillTravelPreviousType Previous) {
    // The replaced travel type must be recorded together with the change, since
    // UndoForwardFallback has nothing else to tell it what to restore.
    noTargetStillTravelActivated = Previous;
    travelType = TravelType::Forward;
}

// Restores the travel type that FallBackToForward replaced. Clearing the record afterwards makes a
// second call harmless: it returns at the first line and leaves travelType as it is.
void QOR_Ability::UndoForwardFallback() {
    if (!noTargetStillTravel || noTargetStillTravelActivated == NoTargetStillTravelPreviousType::None) return;
    travelType = noTargetStillTravelActivated == NoTargetStillTravelPreviousType::SelectedTarget
                     ? TravelType::SelectedTarget
                     : TravelType::NearestTag;
    noTargetStillTravelActivated = NoTargetStillTravelPreviousType::None;
}

// ---------------------------------------------------------------- the run's targets

bool QOR_Ability::TargetsHold(EntityPtr Originator) {
    // The order matters: the first call fills target and worldTargetPosition, which the range and
    // facing checks read. The chain stops at the first failure, so a later check adds no second
    // report.
    return SetAbilityTargets(Originator) && OriginatorInRangeOfTarget(Originator) && OriginatorFacingTarget(Originator);
}

// Copies the originator's current choice into the ability, so that later steps work from target,
// tagTargets and worldTarget. It returns false when something the start or travel depends on is
// absent or not allowed. Calling it again refreshes these fields, which is how EstablishTargets
// notices a new pick.
bool QOR_Ability::SetAbilityTargets(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    if (travelType == TravelType::NearestTag) {
        tagTargets = ToRefs(GetAllObjectsWithNearestTag(StartPoint(Originator), travelNearestTagRange,
                                                        QOR_Utilities::ConvertTags(o, travelNearestTagList),
                                                        NearestTagIgnoreObject(o), travelNearestTagRandomiseSearch));
        // The first entry becomes the target, so the tag order decides it, or chance among equal
        // tags when the search is randomised.
        target = tagTargets.empty() ? nullptr : tagTargets.front().get();
        if (!target && !noTargetStillTravel) {
            const std::string text = "No tagged targets are in range to activate " + name;
            Report(o, text, text, LoggingType::AbilityActivationError);
            return false;
        }
        // From here on travelType is Forward, so the tests below see the fallback and not
        // NearestTag.
        if (!target) FallBackToForward(NoTargetStillTravelPreviousType::NearestTag);
    }
    // The object and its point are copied as a pair. A projectile that first flies to the start
    // needs them too when its own start is OnWorld, even if the ability itself uses no world
    // point.
    if (travelType == TravelType::ToWorld || startingPosition == StartingPosition::OnWorld ||
        ProjectileToStartAt(StartingPosition::OnWorld)) {
        if (!o.worldTargetObj()) return false;
        worldTarget = o.worldTargetObj();
        worldTargetPosition = o.worldTargetPos();
    }
    // Abilities that need no selected target stop here, which also preserves a target found by
    // tag. If the start is Target, the code goes on and replaces that tagged target with the
    // selected one, while tagTargets keeps the tagged list.
    const bool melee = abilityType == AbilityType::Melee;
    if (!(melee || travelType == TravelType::SelectedTarget || startingPosition == StartingPosition::Target ||
          ProjectileToStartAt(StartingPosition::Target)))
        return true;
    target = o.target();
    engine::GameObject* soft = o.softTarget();
    // The soft target is used just when there is no hard one and the option matching its use is
    // on: auxiliarySoftTarget for travel or melee, the other for the start.
    if (!target && soft &&
        ((auxiliarySoftTarget && (travelType == TravelType::SelectedTarget || melee)) ||
         (startingPositionAuxiliarySoftTarget && startingPosition == StartingPosition::Target)))
        target = soft;
    // A melee that may swing without a target is exempt from the tag restriction. For the others a
    // refused target is cleared, so the return below yields false.
    if (target && selectedTargetRestrictTargets && !(melee && noTargetStillTravel) &&
        !QOR_Utilities::ObjectHasTag(target.get(), QOR_Utilities::ConvertTags(o, selectedTargetOnlyCastOnTag))) {
        Report(o, "Target Restriction is on. Unable to cast " + name + " on " + target->name,
               "Unable to cast " + name + " on " + target->name, LoggingType::AbilityActivationError);
        target = nullptr;
    }
    // The one case that succeeds without a target is a melee with noTargetStillTravel.
    return target || (melee && noTargetStillTravel);
}

// A projectile that travels to the starting position has a start of its own, which may need a
// target or world point that the ability's other settings do not ask for.
bool QOR_Ability::ProjectileToStartAt(StartingPosition Position) const {
    return useProjectileToStartPosition && projToStartStartingPosition == Position;
}

engine::Vector3 QOR_Ability::StartPoint(const EntityPtr& Originator) {
    return GetStartingPosition(Originator, AbilityStartPositionType::StartPosition, nullptr);
}

// Null means the originator itself may be found by the tag search.
engine::GameObject* QOR_Ability::NearestTagIgnoreObject(QOR_IEntity& o) const {
    return travelNearestTagIgnoreOriginator ? o.gameObject() : nullptr;
}

// Measures from the originator to the point that matters for this ability and tests it against
// both limits. It reads target and worldTargetPosition, so SetAbilityTargets has to run first.
bool QOR_Ability::OriginatorInRangeOfTarget(EntityPtr Originator) {
    if (!useRange) return true;
    const bool meleeWithTarget = abilityType == AbilityType::Melee && target && !noTargetStillTravel;
    const bool applies = startingPosition == StartingPosition::Target ||
                         startingPosition == StartingPosition::OnWorld || travelType == TravelType::SelectedTarget ||
                         travelType == TravelType::Self || travelType == TravelType::ToWorld || meleeWithTarget;
    if (!applies) return true;
    QOR_IEntity& o = *Originator;
    const engine::Vector3 self = o.transform()->position();
    engine::Vector3 point = self;
    if (travelType == TravelType::ToWorld) {
        point = worldTargetPosition;
    } else if (travelType != TravelType::Self) {
        if (!target) return false;
        point = PositionOf(target.get());
    }
    // Where the ability starts outranks where it travels: a start on the world or the target
    // overwrites the point chosen above. An ability that starts at a world point and travels to a
    // target is therefore measured to the world point.
    if (startingPosition == StartingPosition::OnWorld) point = worldTargetPosition;
    if (startingPosition == StartingPosition::Target && target) point = PositionOf(target.get());
    const float distance = engine::Vec::Distance(self, point);
    // Both limits are inclusive. With limits 2 and 10, distances of 2 and 10 pass, while 1.9 and
    // 10.1 are reported as out of range.
    if (selectedTargetRangeGreaterThan <= distance && distance <= selectedTargetRangeLessThan) return true;
    Report(o, fmt::format("Not in range to activate {}. Current Range: {}", name, distance),
           "Not in range to activate " + name, LoggingType::Range);
    return false;
}

// With nothing to face (no target) the other checks decide.
bool QOR_Ability::OriginatorFacingTarget(EntityPtr Originator) {
    if (!targetFacing) return true;
    QOR_IEntity& o = *Originator;
    const bool targetBound = startingPosition == StartingPosition::Target || travelType == TravelType::SelectedTarget ||
                             travelType == TravelType::NearestTag || (abilityType == AbilityType::Melee && target);
    // The originator as its own target gives no direction to face, so that case is left to the
    // rules below.
    if (targetBound && target && target.get() != o.gameObject()) return FacesTarget(o);
    if (travelType != TravelType::Self) return true;
    // An effect that starts on the caster or at a world point and travels to the caster has
    // nothing that must be faced.
    if (startingPosition == StartingPosition::Self || startingPosition == StartingPosition::OnWorld) return true;
    if (startingPosition == StartingPosition::OnObject) {
        // An anchor in the originator's own hierarchy moves and turns with it, so no facing is
        // asked for. With an anchor elsewhere, a target must still be faced if there is one.
        const engine::GameObject* anchor = startingPositionOnObject.GameObject();
        if (anchor && anchor->transform()->IsChildOf(o.transform())) return true;
    }
    return !target || FacesTarget(o);
}

// The direction includes height, so a target far above or below lowers the dot product too. With a
// level forward, a target 45 degrees to the side gives about 0.71 and passes; one directly at the
// side gives 0 and fails. Callers must make sure target is set.
bool QOR_Ability::FacesTarget(QOR_IEntity& o) {
    const engine::Vector3 towards = engine::Vec::Normalize(PositionOf(target.get()) - o.transform()->position());
    if (engine::Vec::Dot(towards, o.transform()->forward()) >= kFacingDot) return true;
    Report(o, "Not facing target so unable to activate " + name, "Not facing target", LoggingType::FacingTarget);
    return false;
}

// ---------------------------------------------------------------- establishing and picking

// A retry always waits a frame: a check that fails without a pick in between would fail
// again at once, and the run would never leave this frame.
engine::Routine QOR_Ability::EstablishTargets(EntityPtr Originator, bool InterruptCastOnIncorrectTarget,
                                              bool ValidateTarget) {
    // Holds the ability for the length of the routine, which uses its fields after each wait.
    const AbilityPtr keep = Self();
    while (!abilityActivationInterrupted) {
        // With abilityBeforeTarget a new pick is awaited on each round. Otherwise one is awaited
        // just when ValidateTarget is set and the current targets cannot be set.
        if (abilityBeforeTarget || (ValidateTarget && !SetAbilityTargets(Originator)))
            co_await Host(WaitForNewOriginatorTarget(Originator));
        // TargetsHold reads the originator's choice afresh, so a pick made during the wait above
        // is what gets judged. The interrupt flag is tested again because the wait also ends on an
        // interruption.
        if (TargetsHold(Originator) && !abilityActivationInterrupted) co_return;
        // Asking for a target first and looping until one is found overrides the interrupt option,
        // so a wrong pick leads to another request instead of ending the activation.
        if (InterruptCastOnIncorrectTarget && !(abilityBeforeTarget && loopTillTargetFound)) {
            InterruptAbilityActivation(Originator, false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Asks for what the travel and start need and returns once it is picked or the activation is
// interrupted. The blocks are independent: travel to a selected target with a start OnWorld asks
// for the target first and the world point second. The caller must test
// abilityActivationInterrupted, since an interrupted wait returns normally.
engine::Routine QOR_Ability::WaitForNewOriginatorTarget(EntityPtr Originator) {
    const AbilityPtr keep = Self();
    QOR_IEntity& o = *Originator;
    if (travelType == TravelType::SelectedTarget || startingPosition == StartingPosition::Target) {
        o.RaiseAbilityBeforeTargetEvent(abilityID, true);
        AbilityLog(o, "Select a target to cast " + name + " on ", LoggingType::AbilityActivation);
        // Without abilityBeforeTarget no selection is opened here; the loop just waits until the
        // originator reports a new target.
        if (abilityBeforeTarget) o.SelectNewTarget(TargetType::Target, false);
        ToggleAbilityRangeIndicator(true, Originator);
        while (!o.NewTargetSelected(TargetType::Target) && !abilityActivationInterrupted) co_await engine::NextFrame{};
        ToggleAbilityRangeIndicator(false, Originator);
    }
    if (travelType == TravelType::MouseTarget || travelType == TravelType::Mouse2D) {
        o.RaiseAbilityBeforeTargetEvent(abilityID, true);
        AbilityLog(o, "Select a mouse position to activate towards " + name, LoggingType::AbilityActivation);
        o.SelectNewTarget(TargetType::Mouse, false);
        while (!o.NewTargetSelected(TargetType::Mouse) && !abilityActivationInterrupted) {
            // The mouse indicator is called for on each frame of the wait and switched off after
            // the loop, which is also reached on an interruption.
            ToggleAbilityMouseTargetIndicator(true, Originator);
            co_await engine::NextFrame{};
        }
        ToggleAbilityMouseTargetIndicator(false, Originator);
    }
    if (travelType == TravelType::ToWorld || startingPosition == StartingPosition::OnWorld) {
        o.RaiseAbilityBeforeTargetEvent(abilityID, true);
        AbilityLog(o, "Select a world position to activate on " + name, LoggingType::AbilityActivation);
        o.SelectNewTarget(TargetType::World, false);
        ToggleAbilityRangeIndicator(true, Originator);
        while (!o.NewTargetSelected(TargetType::World) && !abilityActivationInterrupted) {
            ToggleAbilityWorldTargetIndicator(true, Originator);
            co_await engine::NextFrame{};
        }
        ToggleAbilityWorldTargetIndicator(false, Originator);
        ToggleAbilityRangeIndicator(false, Originator);
    }
    // Closes the event raised with true above. It stands after all the waits, so listeners get the
    // false on an interrupted pick as well.
    o.RaiseAbilityBeforeTargetEvent(abilityID, false);
}

// ---------------------------------------------------------------- tag searches

// An earlier tag outranks a nearer entity: the tags are the outer loop.
engine::GameObject* QOR_Ability::GetObjectWithNearestTag(engine::Vector3 Position, float Range, const Strings& Tags,
                                                         engine::GameObject* IgnoreObject, bool RandomiseSearch) {
    if (Tags.empty()) return nullptr;
    const std::vector<EntityPtr> candidates = TagCandidates(Position, Range, RandomiseSearch);
    for (const std::string& tag : Tags)
        for (const EntityPtr& candidate : candidates)
            if (MatchesTag(candidate, IgnoreObject, tag)) return candidate->gameObject();
    return nullptr;
}

// Collects matches grouped by tag, earlier tags first. An entity that matches two tags is listed
// once for each: with tags A and B and candidates e1 (B) and e2 (A and B), the result is e2, e1,
// e2.
std::vector<engine::GameObject*> QOR_Ability::GetAllObjectsWithNearestTag(engine::Vector3 Position, float Range,
                                                                          const Strings& Tags,
                                                                          engine::GameObject* IgnoreObject,
                                                                          bool RandomiseSearch) {
    Objects found;
    if (Tags.empty()) return found;
    const std::vector<EntityPtr> candidates = TagCandidates(Position, Range, RandomiseSearch);
    for (const std::string& tag : Tags)
        for (const EntityPtr& candidate : candidates)
            if (MatchesTag(candidate, IgnoreObject, tag)) found.push_back(candidate->gameObject());
    return found;
}

void QOR_Ability::RandomiseTagTargets() { QOR_Utilities::ShuffleList(tagTargets); }

// ---------------------------------------------------------------- aim points

engine::Vector3 QOR_Ability::GetMousePosition(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    const engine::Vector3 self = o.transform()->position();
    engine::Camera* camera = o.Camera();
    // Fallback for an originator without a camera: a point straight ahead of it.
    engine::Vector3 point = self + o.transform()->forward() * kMouseMissDistance;
    if (camera) {
        const engine::Ray ray = camera->ScreenPointToRay(QOR_InputManager::GetMousePosition());
        point = ray.GetPoint(kMouseMissDistance);
        engine::RaycastHit hit;
        // The hit replaces the far point unless it is the originator or one of the toolkit's own
        // objects, which would otherwise pull the aim onto the caster or an effect. With
        // mouseFrontOnly no cast is made and the far point on the mouse ray stands.
        if (!mouseFrontOnly && engine::Physics::Raycast(ray, hit) && hit.transform) {
            const engine::GameObject* hitObject = hit.transform->gameObject();
            if (hitObject != o.gameObject() && !QOR_Utilities::IsToolkitObject(*hitObject)) point = hit.point;
        }
    }
    // A locked axis takes the originator's own coordinate. With mouseForwardLockY on, an
    // originator at (0, 1, 0) and a hit at (5, 0, 3), the result is (5, 1, 3), level with the
    // originator.
    if (mouseForwardLockX) point.x = self.x;
    if (mouseForwardLockY) point.y = self.y;
    if (mouseForwardLockZ) point.z = self.z;
    return point;
}

// Casts a sphere from the crosshair and returns the point of an accepted hit, or else a point at
// crossHairRaycastReturnedDistance along the ray. Without a camera that distance is measured along
// the originator's forward.
engine::Vector3 QOR_Ability::GetCrosshairRayCastPosition(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    engine::Camera* camera = o.Camera();
    if (!camera) return o.transform()->position() + o.transform()->forward() * crossHairRaycastReturnedDistance;
    const engine::Ray ray = camera->ViewportPointToRay(o.crossHairPosition());
    const engine::Vector3 farPoint = ray.GetPoint(crossHairRaycastReturnedDistance);
    if (crossHairRaycastReturnDistancePointOnly) return farPoint;
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(ray, crossHairRaycastRadius, kCrosshairLength, affectLayer);
    if (hits.size() < 2) return farPoint;
    // The originator and active terrain do not count as crosshair targets. The first hit left over
    // decides.
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.transform || hit.transform->gameObject() == o.gameObject() ||
            IsActiveTerrain(hit.transform->gameObject()))
            continue;
        o.AddToDiagnosticLog(name + " activation - crosshair target aquired: " + hit.transform->gameObject()->name);
        // A hit whose point is the zero vector is treated as having no usable position, so the far
        // point is returned instead of the world origin.
        return hit.point == engine::Vec::zero() ? farPoint : hit.point;
    }
    return farPoint;
}

// Offsets are added in the world, to the aim point itself, along the anchor's axes.
engine::Vector3 QOR_Ability::GetTargetPosition(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    // The originator's axes serve for world, mouse and crosshair points, which have no orientation
    // of their own; an aimed object replaces them with its own below.
    const engine::Transform* axes = o.transform();
    engine::Vector3 anchor{0.0f};
    bool determined = true;
    switch (travelType) {
        case TravelType::SelectedTarget:
        case TravelType::NearestTag: {
            const engine::GameObject* aim = travelType == TravelType::SelectedTarget
                                                ? target.get()
                                                : (tagTargets.empty() ? nullptr : tagTargets.front().get());
            determined = aim != nullptr;
            if (aim) axes = aim->transform(), anchor = aim->transform()->position();
            break;
        }
        case TravelType::Self:
            anchor = axes->position();
            break;
        case TravelType::ToWorld:
            anchor = worldTargetPosition;
            break;
        case TravelType::Mouse2D:
        case TravelType::MouseTarget:
            anchor = GetMousePosition(Originator);
            break;
        case TravelType::Crosshair:
            anchor = rayCastTargetPosition;
            break;
        default:
            determined = false;
    }
    // Travel types without an aim point, such as Forward, end here. The zero vector returned is a
    // real world position, so a caller cannot tell this failure from the value alone.
    if (!determined) {
        o.AddToDiagnosticLog(name + " Error: ability target position was not correctly determined");
        return engine::Vec::zero();
    }
    // Example: anchor (10, 0, 0), selectedTargetOffset (0, 1, 0), a forward offset of 2 along (0,
    // 0, 1) and no right offset give (10, 1, 2).
    return anchor + selectedTargetOffset + axes->forward() * selectedTargetForwardOffset +
           axes->right() * selectedTargetRightOffset;
}

// Zero stands for no miss; RotateOriginatorToTarget relies on that to choose between the target
// object and a displaced point.
engine::Vector3 QOR_Ability::GetMissChancePositionOffset(EntityPtr Originator) {
    return abilityCanMiss ? Originator->GetMissChancePositionOffset() : engine::Vec::zero();
}

// ---------------------------------------------------------------- turning the originator

void QOR_Ability::RotateOriginatorToTarget(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    const bool turnsToAim = rotateToSelectedTarget || travelType == TravelType::MouseForward;
    if (rotateToSelectedTarget) {
        TurnToAim(Originator);
    } else if (travelType == TravelType::MouseForward) {
        o.LookAt(GetMousePosition(Originator));
    }
    // Comes after the general turn, so for a melee with a target this one is the last word. A miss
    // offset turns the originator towards a point beside the target, so the swing itself goes
    // astray.
    if (turnsToAim && abilityType == AbilityType::Melee && target) {
        const engine::Vector3 miss = GetMissChancePositionOffset(Originator);
        if (miss == engine::Vec::zero()) {
            o.TurnTo(target.get());
        } else {
            o.TurnTo(PositionOf(target.get()) + miss);
        }
    }
    // Covers the cases where the turn above had no target to use or was not asked for. With
    // SelectedTarget travel, rotateToSelectedTarget on and no target, TurnToAim does nothing and
    // this turn takes over. Forward travel always comes here.
    const bool turnsWithoutTarget =
        (((abilityType == AbilityType::Melee && noTargetStillTravel) || travelType == TravelType::SelectedTarget) &&
         (!rotateToSelectedTarget || !target)) ||
        travelType == TravelType::Forward;
    if (turnsWithoutTarget) TurnWithoutTarget(Originator);
}

// Turns towards the aim point of the travel type; types without one leave the rotation alone. For
// NearestTag it uses target, which SetAbilityTargets set to the first tagged object.
void QOR_Ability::TurnToAim(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    const auto face = [&o](const engine::Vector3& Point) {
        if (o.isInTheAir()) {
            o.LookAt(Point);
        } else {
            o.TurnTo(Point);
        }
    };
    switch (travelType) {
        case TravelType::SelectedTarget:
        case TravelType::NearestTag:
            if (target) face(PositionOf(target.get()));
            return;
        case TravelType::ToWorld:
            face(worldTargetPosition);
            return;
        case TravelType::Mouse2D:
        case TravelType::MouseForward:
        case TravelType::MouseTarget:
            o.LookAt(GetMousePosition(Originator));
            return;
        case TravelType::Crosshair:
            o.TurnTo(rayCastTargetPosition);
            return;
        default:
            return;
    }
}

// Turns by mouse or camera as noTargetRotateBehaviour says, and does nothing for its other values
// or for CameraCenter without a camera.
void QOR_Ability::TurnWithoutTarget(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    if (noTargetRotateBehaviour == AbilityNoTargetRotateBehaviour::MousePosition) {
        o.TurnTo(GetMousePosition(Originator) + GetMissChancePositionOffset(Originator));
        return;
    }
    if (noTargetRotateBehaviour != AbilityNoTargetRotateBehaviour::CameraCenter || !o.Camera()) return;
    engine::Vector3 ahead = o.Camera()->transform()->forward();
    // Dropping the height keeps the turn level. A camera forward of (0, -0.8, 0.6) becomes (0, 0,
    // 0.6) and, normalised, a point one unit ahead along z. A camera looking straight down leaves
    // no heading, hence the return on zero.
    ahead.y = 0.0f;
    if (ahead == engine::Vec::zero()) return;
    o.TurnTo(o.transform()->position() + engine::Vec::Normalize(ahead) + GetMissChancePositionOffset(Originator));
}

// ---------------------------------------------------------------- surrounding objects

// The originator is never taken along by its own ability.
bool QOR_Ability::CanBeUsedAsSurroundingTarget(EntityPtr Originator, engine::GameObject* Target) {
    if (!includeSurroundingObject || !Target || !Target->activeInHierarchy() || Target == Originator->gameObject())
        return false;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Target);
    if (!entity || !entity->HasQORStateManager() || entity->blockSurroundingObjectStatus()) return false;
    // Measured from the originator, whereas GetSurroundingTags measures from the ability's start
    // point. An object exactly at the range still counts.
    if (engine::Vec::Distance(Originator->transform()->position(), PositionOf(Target)) > surroundingObjectTargetRange)
        return false;
    return !surroundingObjectTargetRestrict ||
           QOR_Utilities::ObjectHasTag(Target,
                                       QOR_Utilities::ConvertTags(*Originator, surroundingObjectTargetAffectTag));
}

// The hard target comes first. The soft one is considered when the hard one is absent or
// unsuitable, not just when there is none, and needs its own option.
engine::GameObject* QOR_Ability::GetSurroundingTarget(EntityPtr Originator) {
    if (!surroundingObjectTarget) return nullptr;
    if (engine::GameObject* hard = Originator->target(); CanBeUsedAsSurroundingTarget(Originator, hard)) return hard;
    engine::GameObject* soft = Originator->softTarget();
    return surroundingObjectAuxiliarySoftTarget && CanBeUsedAsSurroundingTarget(Originator, soft) ? soft : nullptr;
}

std::vector<engine::GameObject*> QOR_Ability::GetSurroundingTags(EntityPtr Originator) {
    Objects found;
    if (!includeSurroundingObject || !surroundingObjectTags) return found;
    const Strings tags = QOR_Utilities::ConvertTags(*Originator, surroundingObjectTagAffectTag);
    for (const EntityPtr& entity :
         QOR_Utilities::GetAllQOREntitiesInRange(StartPoint(Originator), surroundingObjectTagsRange, false)) {
        // The limit counts accepted objects, not candidates looked at. With a limit of 2 the loop
        // ends after the second match, and with 0 nothing is taken.
        if (static_cast<int>(found.size()) >= surroundingObjectTagLimit) break;
        engine::GameObject* obj = entity->gameObject();
        if (obj == Originator->gameObject() || !entity->HasQORStateManager() || entity->blockSurroundingObjectStatus())
            continue;
        if (QOR_Utilities::ObjectHasTag(obj, tags)) found.push_back(obj);
    }
    return found;
}

// Gathers the tagged objects and then the target, which goes last. A missing requirement
// interrupts the activation, but the list is still returned, so the caller has to look at
// abilityActivationInterrupted and not at the list alone.
std::vector<engine::GameObject*> QOR_Ability::GetSurroundingObjects(EntityPtr Originator) {
    QOR_IEntity& o = *Originator;
    Objects found = GetSurroundingTags(Originator);
    if (surroundingObjectTags && surroundingObjectTagRequired && found.empty() && !abilityActivationInterrupted) {
        o.AddToDiagnosticLog("Tag Surrounding Object(s) required for activating " + name + " and none are avaliable");
        InterruptAbilityActivation(Originator, false);
        AbilityLog(o, "tag Surrounding Object required and none are avaliable", LoggingType::AbilityActivationError);
    }
    engine::GameObject* surroundingTarget = GetSurroundingTarget(Originator);
    // An activation that is already interrupted is not reported or interrupted again for the
    // missing target.
    if (!surroundingTarget && surroundingObjectTargetRequired && !abilityActivationInterrupted) {
        Report(o, "Target Surrounding Object required for activating " + name + " and none are avaliable",
               "Target Surrounding Object required and none are avaliable", LoggingType::AbilityActivationError);
        InterruptAbilityActivation(Originator, false);
    }
    if (surroundingTarget) found.push_back(surroundingTarget);
    return found;
}

// Attaches an entity to a projectile: colliders off, link, move, parent, drop as a target, lock,
// colliders back on. The references are tested again after each wait, because either object can be
// gone by then.
engine::Routine QOR_Ability::ConvertToSurroundingObject(engine::Ref<engine::GameObject> ObjectToConvert,
                                                        engine::Ref<engine::GameObject> ProjectileParent,
                                                        EntityPtr Originator) {
    const AbilityPtr keep = Self();
    if (!ObjectToConvert || !ProjectileParent) co_return;
    if (Originator && ObjectToConvert.get() == Originator->gameObject()) co_return;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(ObjectToConvert.get());
    // An entity already linked to this projectile is left alone, so a repeated call does not
    // attach it twice. One linked to another projectile may change hands unless its blocking
    // status is set.
    if (!entity || !entity->HasQORStateManager() ||
        entity->surroundingObjectLinkedProjectile() == ProjectileParent.get() || entity->blockSurroundingObjectStatus())
        co_return;
    // Awaited so that the colliders are dealt with before the object is linked and moved into the
    // projectile.
    co_await Host(ToggleObjectColliders(ObjectToConvert, false, 0.0f, false));
    if (!ObjectToConvert || !ProjectileParent) co_return;
    LinkToProjectile(*entity, *ObjectToConvert, *ProjectileParent);
    // Each axis gets its own random offset, so that several objects carried by one projectile need
    // not share the same spot.
    const engine::Vector3 scatter(engine::Random::Range(minimumScatterRange, maximumScatterRange),
                                  engine::Random::Range(minimumScatterRange, maximumScatterRange),
                                  engine::Random::Range(minimumScatterRange, maximumScatterRange));
    if (sendObjectToProjectile) {
        SendObjectToTarget(ProjectileParent.get(), ObjectToConvert.get(), scatter, objectToProjectileDuration, false);
        co_await engine::WaitForSeconds{kSendSettle};
        if (!ObjectToConvert || !ProjectileParent) co_return;
    } else {
        // Without the send the object is put in place at once. The position is set before
        // parenting, while it is still plainly a world position.
        ObjectToConvert->transform()->SetPosition(PositionOf(ProjectileParent.get()) + scatter);
    }
    ObjectToConvert->transform()->SetParent(ProjectileParent->transform());
    // A carried object is dropped as the originator's target and soft target, so later checks do
    // not aim at it.
    if (Originator && Originator->target() == ObjectToConvert.get()) Originator->RemoveTarget();
    if (Originator && Originator->softTarget() == ObjectToConvert.get()) Originator->RemoveSoftTarget();
    // Set after the check at the top of the routine. From then on, CanBeUsedAsSurroundingTarget,
    // GetSurroundingTags and this routine refuse the entity for as long as the status holds.
    if (lockSurroundingObject) entity->blockSurroundingObjectStatus(true);
    // Not awaited, so this routine ends while the delayed switch runs on its own. With
    // applyColliderWhenProjectileReached and an objectToProjectileDuration of 0.4 the delay is 0.4
    // seconds, otherwise it is 1 second.
    if (applyColliderToSurroundingObjects)
        Host(ToggleObjectColliders(
            ObjectToConvert, true,
            applyColliderWhenProjectileReached ? objectToProjectileDuration : kColliderReturnDelay, false));
}

// The suffix marks the object once, however often it changes hands.
void QOR_Ability::LinkToProjectile(QOR_IEntity& Entity, engine::GameObject& Obj, engine::GameObject& ProjectileParent) {
    if (!QOR_Utilities::IsSurroundingObject(Obj)) Obj.name += QOR_Utilities::kSurroundingObjectMark;
    // This link is what ConvertToSurroundingObject compares to recognise an entity that already
    // belongs to the projectile.
    Entity.surroundingObjectLinkedProjectile(&ProjectileParent);
    // Body and collider are both optional. Their current settings are noted on the entity before
    // being changed, as they could not be read back afterwards. A kinematic body is not driven by
    // physics forces, so it follows its new parent.
    if (engine::Rigidbody* body = Entity.rigidBody()) {
        Entity.surroundingObjectLinkIsKinematic(body->isKinematic());
        Entity.surroundingObjectLinkInterpolateState(body->interpolation);
        body->SetIsKinematic(true);
        body->interpolation = engine::RigidbodyInterpolation::Extrapolate;
    }
    if (engine::Collider* collider = Entity.collider()) {
        Entity.surroundingObjectLinkIsTrigger(collider->isTrigger());
        collider->SetIsTrigger(true);
    }
    Entity.ToggleMovement(engine::Time::time, false, false, true);
}

}  // namespace QORToolkit
