// AI navigation on the character's navigation agent: wandering, the destination search and
// check, walking to a stopping distance, and circling, stepping closer or backing off there.
#include <algorithm>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

using State = QOR_Controller::ControllerAnimationState;

// Area mask for wander points, with only the lowest bit set; the recovery onto the mesh in
// AINavigationHandler accepts all areas instead.
constexpr int kWanderArea = 1;
constexpr float kWanderStop = 2.0f;
constexpr float kOntoMesh = 5.0f;
// Backing off ends this far inside the stopping distance: with a stopping distance of 10, the
// character steps back until it is 7.5 away.
constexpr float kBackOffInside = 2.5f;
constexpr float kRefusedReach = 5.0f;
constexpr float kRefusedStopLimit = 7.0f;
// Least time between two requests to end a movement animation. Arrival and backing off share the
// one timestamp, navAIStopAnimationTime, where 0 means none has been sent yet.
constexpr float kAnimationEndGap = 0.5f;
// Lower bound on the dot product of two unit vectors, so anything within about 72 degrees of
// straight ahead counts as faced.
constexpr float kFacing = 0.3f;

float Now() { return engine::Time::time; }

}  // namespace

// Common gate of the movement steps: an activating ability holds them all back without clearing
// the destination, so navigation can resume with it afterwards.
bool QOR_Controller::NavigationFree() {
    return navAIEnabled && !blockNavAI && meTransform->gameObject()->activeInHierarchy() && !IsActivatingAbility();
}

// Sends each change to both the animator and the animation runner so the two stay in step. The
// parameter State hides the alias of the same name inside this method.
void QOR_Controller::NavAnimation(ControllerAnimationState State, bool Start) {
    QOR_AnimationsRunner* runner = meEntity->animationRunner();
    if (Start) {
        StartAnimation(State, Ani.get());
        StartAnimationRunner(State, runner);
        return;
    }
    EndAnimation(State, Ani.get());
    EndAnimationRunner(State, runner, 0.0f);
}

void QOR_Controller::AINavigationWanderHandler() {
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (!wanderTillDestinationSet || !agent || !agent->enabled || !NavigationFree() || navAIDestinationSet) return;
    // Reaching the wander point clears it, which also stops the agent and ends the walk animation.
    // The wait below still counts from when the point was chosen: with an interval of 10 and
    // arrival after 4, the character stands for about 6 more.
    if (navAIWanderSet && AINavigationWithinStoppingDistance()) ClearAINavigationDestination();
    if (Now() - navAIWanderSetTime < wanderInterval) return;
    engine::NavMeshHit hit;
    const engine::Vector3 around = meTransform->position() + engine::Random::insideUnitSphere() * wanderAreaRange;
    // A failed sample leaves navAIWanderSetTime untouched, so the next call tries another point at
    // once instead of waiting a full interval.
    if (!engine::NavMesh::SamplePosition(around, hit, wanderAreaRange, kWanderArea)) return;
    agent->SetDestination(hit.position);
    agent->speed = wanderSpeed;
    agent->stoppingDistance = kWanderStop;
    // Clearing a destination leaves the agent stopped, so it has to be released before it will
    // walk to the new point.
    agent->SetIsStopped(false);
    navAIWanderSet = true;
    navAIWanderSetTime = Now();
    NavAnimation(State::AINavWander, true);
}

// The order of the tags decides, not distance: a visible entity with the first tag wins over a
// nearer one with the second. When nothing matches, the current destination is kept, even with
// ForceNewDestination, so a caller that wants it gone must clear it first.
void QOR_Controller::FindAINavigationDestination(bool ForceNewDestination) {
    if ((!ForceNewDestination && currentNavAIDestination) || !NavigationFree()) return;
    engine::GameObject* self = meTransform->gameObject();
    std::vector<EntityPtr> candidates =
        QOR_Utilities::GetAllQOREntitiesInRange(meTransform->position(), destinationSearchRadius, true);
    std::erase_if(candidates, [&](const EntityPtr& entity) { return !entity || entity->gameObject() == self; });
    // Shuffles the member list itself, so the new order also holds for later searches.
    if (randomizeDestinationTags) QOR_Utilities::ShuffleList(destinationTags);
    for (const std::string& tag : QOR_Utilities::ConvertTags(*meEntity, destinationTags))
        for (const EntityPtr& entity : candidates)
            if (QOR_Utilities::ObjectHasTag(entity->gameObject(), tag) && AINavigationEntityInSight(entity->transform())) {
                currentNavAIDestination = entity->transform();
                return;
            }
}

bool QOR_Controller::AINavigationEntityInSight(engine::Transform* Entity) {
    if (!Entity) return false;
    // Once a destination is held and set, it passes here at once. In the handler's check such a
    // destination is therefore lost by distance or by becoming inactive, while the facing and ray
    // tests below decide on new candidates.
    if (!lineOfSightRequired || (currentNavAIDestination && navAIDestinationSet)) return true;
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (agent && agent->enabled && agent->remainingDistance() > lineOfSightRange) return false;
    if (!FacingTargetCheck(Entity->gameObject())) return false;
    // The ray starts 1 above the character's position and aims at the entity's own position.
    const engine::Vector3 eye = meTransform->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    const engine::Vector3 towards = Entity->position() - eye;
    // Two coinciding points give no direction, and normalizing a zero vector would yield NaN.
    if (glm::length(towards) < 0.00001f) return true;
    engine::RaycastHit hit;
    // A ray that meets nothing means nothing stands in the way, so it counts as seen; otherwise
    // the hit has to be the entity itself.
    if (!engine::Physics::Raycast(eye, glm::normalize(towards), hit)) return true;
    return hit.transform == Entity;
}

// A destination lost since the last call (destroyed, too far, out of sight) is cleared and
// searched again; never an aborted step.
void QOR_Controller::AINavigationHandler() {
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (!agent || !agent->enabled || !NavigationFree()) return;
    // A destroyed destination reads as null while the flag is still set. Clearing resets the flag,
    // so whatever the search below finds is treated as new.
    if (navAIDestinationSet && !currentNavAIDestination) ClearAINavigationDestination();
    FindAINavigationDestination(false);
    engine::Transform* destination = currentNavAIDestination.get();
    if (!destination) return;
    const bool valid = AINavigationEntityInSight(destination) &&
                       glm::distance(destination->position(), meTransform->position()) <= destinationSearchRadius &&
                       destination->gameObject()->activeInHierarchy();
    // Clearing also resets navAIDestinationSet, so a replacement found here passes through the
    // first-time setup below. If none is found, the character may go idle and the step ends.
    if (!valid && navAIDestinationSet) {
        ClearAINavigationDestination();
        FindAINavigationDestination(false);
        if (!currentNavAIDestination) {
            if (navAIToggleIdleMode) StartCoroutine(ToggleIdleMode(true, false));
            return;
        }
        destination = currentNavAIDestination.get();
    }
    // Runs once per destination, before the flag is set further down: it draws a fresh stopping
    // distance and picks the idle mode by tag. An empty tag list means leaving idle mode.
    if (!navAIDestinationSet) {
        AINavigationSetStoppingDistance(false);
        if (navAIToggleIdleMode) {
            const bool idle = !navAITriggerIdleModeForTags.empty() &&
                              QOR_Utilities::ObjectHasTag(destination->gameObject(),
                                                          QOR_Utilities::ConvertTags(*meEntity, navAITriggerIdleModeForTags));
            StartCoroutine(ToggleIdleMode(idle, false));
        }
    }
    engine::NavMeshHit onto;
    // The agent paths from the mesh, so one that has come off it is first put back at the nearest
    // point within 5.
    if (!agent->isOnNavMesh() &&
        engine::NavMesh::SamplePosition(meTransform->position(), onto, kOntoMesh, engine::NavMesh::AllAreas))
        agent->Warp(onto.position);
    agent->SetDestination(destination->position());
    navAIDestinationSet = true;
    if (navAIWanderSet) {
        navAIWanderSet = false;
        NavAnimation(State::AINavWander, false);
    }
    if (idleModeBeingToggled && navAIPreventMovementWhenSwitchingIdleMode) {
        // Zero speed holds the character in place while keeping its path and destination; a later
        // call sets the speed again.
        agent->speed = 0.0f;
    } else if (AINavigationWithinStoppingDistance()) {
        AINavigationAtDestinationBehaviourManager();
    } else {
        // Stepping closer keeps its own slower or faster gait only while the gap is at most 1 more
        // than when it began. Begun at 10, a destination that retreats to 11.5 turns this into an
        // ordinary approach, and the special behaviours are dropped.
        const bool closer = navAIChangeDestinationMovingTowards &&
                            glm::distance(destination->position(), meTransform->position()) <=
                                navAIChangeDestinationMoveTowardsStartingDistance + 1.0f;
        if (!closer) AINavigationStopDestinationBehaviours();
        NavAnimation(closer ? State::AINavMoveForward : State::AINavMoveToDestination, true);
        agent->speed = (closer ? moveForwardSpeed : speed) + navSpeedAdjustment;
    }
    if (agent->isStopped()) agent->SetIsStopped(false);
}

// A destination that refuses this character as a targeter counts as reached 5 earlier while
// the stopping distance is at most 7. The handler sends the agent again every 0.3 s; while that
// path is pending the straight distance to the agent's destination stands in for what remains.
bool QOR_Controller::AINavigationWithinStoppingDistance() {
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (!agent) return false;
    float reach = agent->stoppingDistance;
    if (engine::Transform* destination = currentNavAIDestination.get())
        if (reach <= kRefusedStopLimit &&
            !QOR_Utilities::GetStaticQOREntity(destination->gameObject())->CanBeTargetedByObject(meTransform->gameObject()))
            reach += kRefusedReach;
    const float remaining = agent->pathPending() ? glm::distance(meTransform->position(), agent->destination())
                                                 : agent->remainingDistance();
    if (remaining > reach) return false;
    // Being near enough is not yet arrival when stopDistanceCheckVelocity is on: an agent that has
    // a path must also have come to rest.
    return !(agent->hasPath() && stopDistanceCheckVelocity && agent->velocity() != engine::Vector3(0.0f));
}

void QOR_Controller::AINavigationSetStoppingDistance(bool ValidateOnly) {
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (!agent || !agent->enabled || !NavigationFree()) return;
    const float now = agent->stoppingDistance;
    // With ValidateOnly a distance already inside the limits is kept, and only one outside them is
    // drawn anew.
    if (ValidateOnly && now >= minimumStopDistance && now <= maximumStopDistance) return;
    agent->stoppingDistance = engine::Random::Range(minimumStopDistance, maximumStopDistance);
}

// Ends the walk animation, then rolls for circling and for a change of distance. It only sets
// flags, timers and the stopping distance; AINavigationRotateAroundDestination and
// AINavigationMoveAwayFromDestination carry out the circling and backing off, and the handler
// walks the agent closer.
void QOR_Controller::AINavigationAtDestinationBehaviourManager() {
    if (!navAIEnabled || blockNavAI || !meTransform->gameObject()->activeInHierarchy()) return;
    if (navAIStopAnimationTime == 0.0f || Now() - navAIStopAnimationTime >= kAnimationEndGap) {
        NavAnimation(State::AINavMoveToDestination, false);
        navAIStopAnimationTime = Now();
    }
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (IsActivatingAbility() || !navAIDestinationSet || inIdleMode || !agent) return;
    // 0 means no first delay has been drawn. The start is put in the future so that characters
    // arriving together do not circle in unison: at time 3 with an interval of 2, it lies between
    // 3 and 15.
    if (navAIRotateAroundDestinationStartTime == 0.0f)
        navAIRotateAroundDestinationStartTime = Now() + engine::Random::Range(0.0f, rotationInterval + 10.0f);
    if (navAIChangeDestinationMovingTowards) {
        navAIChangeDestinationMovingTowards = false;
        NavAnimation(State::AINavMoveForward, false);
    }
    // The wait counts from the end of the last circling. Started at 20 for a duration of 4 with an
    // interval of 2, the next one cannot start until after 26.
    if (enableRotationBehaviour && QOR_Utilities::DiceRoll(0.0f, 49.0f) &&
        Now() - navAIRotateAroundDestinationStartTime > rotationInterval + navAIRotateAroundDestinationDuration) {
        navAIRotateAroundDestination = true;
        navAIRotateAroundDestinationStartTime = Now();
        navAIRotateAroundDestinationDuration = engine::Random::Range(rotationMinDuration, rotationMaxDuration);
    }
    if (!enableDistanceBehaviour || !QOR_Utilities::DiceRoll(50.0f, 100.0f) ||
        Now() - navAIChangeDestinationDistanceStartTime <= distanceChangeInterval)
        return;
    // Stamped before the choice, so an attempt that finds the distance already at its limit also
    // uses up the interval.
    navAIChangeDestinationDistanceStartTime = Now();
    engine::Transform* destination = currentNavAIDestination.get();
    // Both rolls can miss, so the loop repeats until one succeeds. Each draw runs from the current
    // distance towards one limit: with limits 5 and 13 and a current 9, closer gives 5 to 9 and
    // away gives 9 to 13.
    for (;;) {
        if (QOR_Utilities::DiceRoll(0.0f, 49.0f)) {
            if (agent->stoppingDistance == minimumStopDistance) return;
            agent->stoppingDistance = engine::Random::Range(minimumStopDistance, agent->stoppingDistance);
            navAIChangeDestinationMovingTowards = true;
            NavAnimation(State::AINavMoveForward, true);
            navAIChangeDestinationMoveTowardsStartingDistance =
                destination ? glm::distance(destination->position(), meTransform->position()) : 0.0f;
            return;
        }
        if (QOR_Utilities::DiceRoll(50.0f, 100.0f)) {
            if (agent->stoppingDistance == maximumStopDistance) return;
            agent->stoppingDistance = engine::Random::Range(agent->stoppingDistance, maximumStopDistance);
            navAIChangeDestinationMovingAway = true;
            return;
        }
    }
}

void QOR_Controller::AINavigationRotateAroundDestination() {
    if (!navAIRotateAroundDestination || !NavigationFree()) return;
    const bool right = navAIRotateAroundDirection == 1;
    // The time limit is tested before the destination, so circling ends on time even if the
    // destination is gone.
    if (Now() - navAIRotateAroundDestinationStartTime > navAIRotateAroundDestinationDuration) {
        navAIRotateAroundDestination = false;
        NavAnimation(right ? State::AINavRotateAroundRight : State::AINavRotateAroundLeft, false);
        navAIRotateAroundDirection = 0;
        return;
    }
    engine::Transform* destination = currentNavAIDestination.get();
    if (!destination) return;
    // 0 means no direction drawn yet. The drawn one is kept until circling ends, since drawing on
    // each call would make the character jitter.
    if (navAIRotateAroundDirection == 0) navAIRotateAroundDirection = engine::Random::Range(1, 3);
    const bool clockwise = navAIRotateAroundDirection == 1;
    meTransform->RotateAround(destination->position(), engine::Vector3(0.0f, clockwise ? -1.0f : 1.0f, 0.0f),
                              rotationSpeed * engine::Time::deltaTime);
    NavAnimation(clockwise ? State::AINavRotateAroundRight : State::AINavRotateAroundLeft, true);
}

void QOR_Controller::AINavigationMoveAwayFromDestination(bool ForceMoveAway) {
    engine::Transform* destination = currentNavAIDestination.get();
    if ((!navAIChangeDestinationMovingAway && !ForceMoveAway) || !destination || !NavigationFree()) return;
    engine::NavMeshAgent* agent = meNavAgent.get();
    if (!agent) return;
    // Each forced call widens the distance while it is at or below the maximum, so one draw can
    // carry it past: from 13 with a maximum of 13 it may reach 19, and further calls then add
    // nothing.
    if (ForceMoveAway && agent->stoppingDistance <= maximumStopDistance)
        agent->stoppingDistance += engine::Random::Range(0.5f, 6.0f);
    const engine::Vector3 away = meTransform->position() - destination->position();
    // The second test keeps normalize from a zero vector when both stand on the same spot; that
    // case counts as finished.
    if (glm::length(away) < agent->stoppingDistance - kBackOffInside && glm::length(away) > 0.00001f) {
        meTransform->SetPosition(meTransform->position() + glm::normalize(away) * moveBackSpeed * engine::Time::deltaTime);
        NavAnimation(State::AINavMoveBack, true);
        return;
    }
    navAIChangeDestinationMovingAway = false;
    if (navAIStopAnimationTime == 0.0f || Now() - navAIStopAnimationTime >= kAnimationEndGap) {
        NavAnimation(State::AINavMoveBack, false);
        navAIStopAnimationTime = Now();
    }
}

// A destination straight above or below gives no ground direction: no turn.
void QOR_Controller::AINavigationTurnToDestination() {
    engine::Transform* destination = currentNavAIDestination.get();
    if (!destination || !navAIDestinationSet || !alwaysFaceDestination || !NavigationFree()) return;
    engine::Vector3 flat = destination->position() - meTransform->position();
    flat.y = 0.0f;
    if (glm::length(flat) < 0.00001f) return;
    const engine::Quaternion look = glm::quatLookAtLH(glm::normalize(flat), engine::Vector3(0.0f, 1.0f, 0.0f));
    // The step is a share of the remaining turn, so the turning eases out: a speed of 5 at 0.02
    // per step covers a tenth of it. The clamp stops a high speed from overshooting.
    const float step = std::clamp(faceDestinationTurnSpeed * engine::Time::fixedDeltaTime, 0.0f, 1.0f);
    meTransform->SetRotation(glm::slerp(meTransform->rotation(), look, step));
}

void QOR_Controller::AINavigationFallingHandler() {
    if (!navAIEnabled) return;
    const bool inAir = meEntity->isInTheAir();
    // Landing is handled without NavigationFree, so the falling animation can end during an
    // ability activation, though it cannot begin in one.
    if (!inAir && navAIFalling) {
        NavAnimation(State::AINavFalling, false);
        navAIFalling = false;
    }
    if (inAir && NavigationFree()) {
        NavAnimation(State::AINavFalling, true);
        navAIFalling = true;
    }
}

void QOR_Controller::AINavigationStopDestinationBehaviours() {
    if (navAIChangeDestinationMovingAway) {
        navAIChangeDestinationMovingAway = false;
        NavAnimation(State::AINavMoveBack, false);
    }
    if (navAIChangeDestinationMovingTowards) {
        navAIChangeDestinationMovingTowards = false;
        navAIChangeDestinationMoveTowardsStartingDistance = 0.0f;
        NavAnimation(State::AINavMoveForward, false);
    }
    if (navAIRotateAroundDestination) {
        navAIRotateAroundDestination = false;
        navAIRotateAroundDirection = 0;
        // Both sides are ended because the direction has just been reset and no longer tells which
        // one was playing.
        NavAnimation(State::AINavRotateAroundRight, false);
        NavAnimation(State::AINavRotateAroundLeft, false);
    }
}

void QOR_Controller::ClearAINavigationDestination() {
    if (!navAIEnabled) return;
    // The agent stays stopped until the handler or the wander step releases it. Path calls are
    // made only while it is on the mesh.
    if (engine::NavMeshAgent* agent = meNavAgent.get(); agent && agent->isOnNavMesh()) {
        agent->SetIsStopped(true);
        agent->ResetPath();
    }
    currentNavAIDestination = nullptr;
    navAIDestinationSet = navAIWanderSet = false;
    for (State state : {State::AINavMoveToDestination, State::AINavWander, State::AINavRotateAroundLeft,
                        State::AINavRotateAroundRight, State::AINavMoveBack, State::AINavMoveForward})
        NavAnimation(state, false);
}

// Arrival alone does not end progress: stepping closer, backing off or circling still counts as
// under way.
bool QOR_Controller::AINavigationInProgress() {
    engine::NavMeshAgent* agent = meNavAgent.get();
    return navAIEnabled && agent && agent->enabled && navAIDestinationSet &&
           (!AINavigationWithinStoppingDistance() || navAIChangeDestinationMovingTowards ||
            navAIChangeDestinationMovingAway || navAIRotateAroundDestination);
}

// Only turns the character and sets no destination. With lineOfSightRequired, an entity behind it
// fails the facing check, so this turn can bring it into reach of the next search.
void QOR_Controller::AINavigationAlert(EntityPtr EntityToBeAwareOf) {
    if (currentNavAIDestination || !navAIEnabled || blockNavAI || IsActivatingAbility() || !EntityToBeAwareOf) return;
    engine::GameObject* obj = EntityToBeAwareOf->gameObject();
    if (!obj || !QOR_Utilities::ObjectHasTag(obj, QOR_Utilities::ConvertTags(*meEntity, destinationTags))) return;
    const engine::Vector3 towards = obj->transform()->position() - meTransform->position();
    const float length = glm::length(towards);
    if (length >= 0.00001f && glm::dot(towards / length, meTransform->forward()) >= kFacing) return;
    meEntity->TurnTo(obj->transform()->position());
}

}  // namespace QORToolkit
