// Targeting: the hard, soft and world targets, their one gate, marking, the pointer and
// crosshair pick, automatic and tab selection, facing, and the crosshair override key.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_terrain.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/schedule/time.h"
#include "engine/ui/event_system.h"

namespace QORToolkit {

namespace {

using Press = QOR_Controller::ControllerButtonPressState;
using PressType = QOR_Controller::ControllerButtonPressType;

// Compared with the cosine of the angle between forward and the target, so 0.3 accepts up to about
// 72.5 degrees to either side.
constexpr float kFacing = 0.3f;
// How far along the ray LeewayCandidate centres its search when the ray met nothing.
constexpr float kSkyDistance = 50.0f;

// An entity without a state manager has no health to read and counts as not dead, so a plain crate
// gets past this test.
bool Dead(QOR_IEntity& Entity) { return Entity.HasQORStateManager() && Entity.healthValue() <= 0.0f; }

// The root is tested rather than the hit object, so a collider nested deep inside a toolkit object
// is recognised too.
bool ToolkitRoot(engine::Transform* Hit) {
    return Hit && QOR_Utilities::IsToolkitObject(*Hit->root()->gameObject());
}

std::string Upper(std::string Text) {
    // The unsigned char parameter matters: std::toupper is undefined for the negative values a
    // plain char can hold.
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char c) { return std::toupper(c); });
    return Text;
}

// A renderer of the object or its children inside an enabled camera's view; none passes.
bool SeenByACamera(engine::GameObject& Obj, bool PassWithoutRenderer) {
    // Only the one renderer that GetComponentInChildren returns is tested, so an object of several
    // parts is judged by that part alone.
    const engine::Renderer* renderer = Obj.GetComponentInChildren<engine::Renderer>();
    if (!renderer) return PassWithoutRenderer;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
        if (engine::GeometryUtility::TestPlanesAABB(planes, renderer->bounds())) return true;
    }
    return false;
}

// The ground itself is never picked, whatever it carries.
bool Targetable(QOR_IEntity& Entity) {
    // Auto and tab selection ask this before SetTarget. It is stricter than the gate in one way: a
    // state manager is required here, while SetTarget can still take an object without one as a
    // soft target.
    engine::GameObject* obj = Entity.gameObject();
    return obj && obj->activeInHierarchy() && !IsActiveTerrain(obj) && !QOR_Utilities::IsSurroundingObject(obj) &&
           Entity.HasQORStateManager();
}

}  // namespace

// ---------------------------------------------------------------- the gate

bool QOR_Controller::SetTarget(engine::GameObject* Target, bool SoftTargetEnabled, bool IgnoreRange,
                               bool BypassTargeterLimits) {
    if (!Target) return false;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Target);
    // IgnoreRange lifts the distance test alone; dead entities and surrounding objects are refused
    // whatever flags the caller passes.
    if (Dead(*entity) || (!IgnoreRange && !InRange(Target, targetSelectRange)) ||
        QOR_Utilities::IsSurroundingObject(Target))
        return false;
    const std::string& name = Target->name;
    // softTargetOverride turns a request for a hard target into a soft one. This branch returns
    // before the targeter limit is asked or the tracker joined, so a soft target takes up none of
    // the entity's targeter places.
    if (SoftTargetEnabled || softTargetOverride) {
        // ShowMarking hides whatever the softTarget field holds, so the old mark must go before
        // the field changes. The new one is shown after, because showing a soft mark does nothing
        // while the field is empty.
        ShowSoftTargetIndicator(false, softTarget.get());
        softTarget = Target;
        ShowSoftTargetIndicator(true, Target);
        if (softTargetSetRaiseEvent) meEntity->RaiseSoftTargetSetEvent(Target);
        const std::string confirm =
            softTargetConfirmInputType == InputType::Button ? softTargetConfirmButton : platform::KeyCodeName(softTargetConfirmKey);
        const std::string text = "Selecting " + name + " please press " + confirm + " to confirm Target";
        if (logSoftTargetSelection) StartCoroutine(AddToAbilityLog(text));
        AddToDiagnosticLog(text);
        return true;
    }
    engine::GameObject* self = meTransform->gameObject();
    // A refusal drops the target only when it is the one already held; a different current target
    // stays. RemoveTarget(false) still respects disableDeselect and a running activation.
    if (!BypassTargeterLimits && !entity->CanBeTargetedByObject(self)) {
        if (Target == targetObject.get()) RemoveTarget(false);
        AINavigationMoveAwayFromDestination(true);
        const std::string text = "Unable to target: " + name + " as the entity already has the limited amount of targeters";
        StartCoroutine(AddToAbilityLog(text));
        AddToDiagnosticLog(text);
        return false;
    }
    AINavigationSetStoppingDistance(true);
    // The soft target goes before targetObject is assigned. ShowMarking leaves the entity displays
    // alone for a soft target while a hard one is held, so in the other order a first hard target
    // would leave the soft one's displays showing.
    if (softTarget) RemoveSoftTarget(false);
    ShowTargetIndicator(false, targetObject.get());
    // The old target's tracker is left before the new one is joined, so this controller does not
    // keep a place on an entity it no longer targets. Reselecting the same target removes the
    // entry and adds it again.
    if (engine::GameObject* old = targetObject.get()) QOR_Utilities::GetStaticQOREntity(old)->RemoveObjectFromTargeterTracker(self);
    targetObject = Target;
    // A target taken past the limit is not registered, so it does not count against other
    // targeters.
    if (!BypassTargeterLimits) entity->AddObjectToTargeterTracker(self);
    ShowTargetIndicator(true, Target);
    if (targetSelectRaiseEvent) meEntity->RaiseTargetSetEvent(Target);
    if (logTargetSelection) StartCoroutine(AddToAbilityLog("Selected Target: " + name));
    AddToDiagnosticLog("Selected Target: " + name);
    // Only a hard target ends the wait begun by SelectNewTarget. A soft one returned earlier, so
    // NewTargetSelected stays false until it is confirmed.
    waitingOnNewTarget = false;
    return true;
}

engine::GameObject* QOR_Controller::GetCurrentTarget() { return targetObject.get(); }

engine::GameObject* QOR_Controller::GetCurrentSoftTarget() { return softTarget.get(); }

void QOR_Controller::SetNewTarget(engine::GameObject* Target) {
    // A null or inactive object is ignored and the current target stays. Range is not checked, but
    // the targeter limit is, and softTargetOverride can still make the result soft.
    if (Target && Target->activeInHierarchy()) SetTarget(Target, false, true, false);
}

void QOR_Controller::SelectNewTarget(TargetType Type, bool SoftTargetOverride) {
    // The override is kept on the controller, so it also turns later SetTarget calls soft;
    // SoftTargetHandler clears it when the soft target is confirmed.
    softTargetOverride = SoftTargetOverride;
    // Each flag marks a request that the caller polls through NewTargetSelected. GetTarget ends
    // the World and Mouse waits on a pick, and SetTarget ends the Target wait.
    if (Type == TargetType::World) waitingOnNewWorldTarget = true;
    if (Type == TargetType::Mouse) waitingOnNewMouseTarget = true;
    if (Type == TargetType::Target) waitingOnNewTarget = true;
}

bool QOR_Controller::NewTargetSelected(TargetType Type) {
    switch (Type) {
        case TargetType::Target: return !waitingOnNewTarget;
        case TargetType::Mouse: return !waitingOnNewMouseTarget;
        case TargetType::World: return !waitingOnNewWorldTarget;
    }
    return false;
}

// ---------------------------------------------------------------- removal and marking

void QOR_Controller::RemoveTarget(bool BypassRestrictions) {
    // Without the bypass the call does nothing while deselection is disabled or an ability is
    // being activated, so callers cannot assume that the target is gone afterwards.
    if (!BypassRestrictions && (disableDeselect || IsActivatingAbility())) return;
    // The mark and the tracker entry are both found through targetObject, so they must be cleared
    // before the field is.
    ShowTargetIndicator(false, targetObject.get());
    if (engine::GameObject* old = targetObject.get())
        QOR_Utilities::GetStaticQOREntity(old)->RemoveObjectFromTargeterTracker(meTransform->gameObject());
    targetObject = nullptr;
    // The null event is raised even if no target was held.
    if (targetSelectRaiseEvent) meEntity->RaiseTargetSetEvent(nullptr);
}

void QOR_Controller::RemoveSoftTarget(bool BypassRestrictions) {
    // The same restrictions as in RemoveTarget apply, but there is no tracker to leave, since
    // SetTarget does not register soft targets.
    if (!BypassRestrictions && (disableDeselect || IsActivatingAbility())) return;
    ShowSoftTargetIndicator(false, softTarget.get());
    softTarget = nullptr;
    if (softTargetSetRaiseEvent) meEntity->RaiseSoftTargetSetEvent(nullptr);
}

// The flag is ignored, so the world target is cleared even while deselection is disabled. The
// position returns to the origin, which is also a place one can pick, so the object is the better
// sign of whether something is held.
void QOR_Controller::RemoveWorldTarget(bool) {
    worldTargetObject = nullptr;
    worldTargetPosition = engine::Vector3(0.0f);
}

void QOR_Controller::SetWorldTarget(engine::GameObject* Target, engine::Vector3 Pos) {
    worldTargetObject = Target;
    worldTargetPosition = Pos;
    // Two decimals are kept: a point at (1.5, 0, 11.456) is logged as (1.50, 0.00, 11.46).
    const std::string text = fmt::format("World Selected at: ({:.2f}, {:.2f}, {:.2f})", Pos.x, Pos.y, Pos.z);
    if (logWorldSelection) StartCoroutine(AddToAbilityLog(text));
    AddToDiagnosticLog(text);
}

void QOR_Controller::ShowTargetIndicator(bool Enabled, engine::GameObject* TargetObject) {
    ShowMarking(Enabled, TargetObject, false);
}

void QOR_Controller::ShowSoftTargetIndicator(bool Enabled, engine::GameObject* TargetObject) {
    ShowMarking(Enabled, TargetObject, true);
}

// An indicator destroyed with its last target is made anew, so the next target still shows one.
void QOR_Controller::ShowMarking(bool Enabled, engine::GameObject* TargetObject, bool Soft) {
    engine::Ref<engine::GameObject>& indicator = Soft ? targetIndicatorSoft : targetIndicator;
    engine::Ref<engine::Shader>& previousShader = Soft ? softTargetsPreviousShader : targetsPreviousShader;
    const bool glow = Soft ? softTargetOutlineGlow : targetOutlineGlow;
    const engine::Color colour = Soft ? softTargetOutlineGlowColour : targetOutlineGlowColour;
    engine::Shader* shader = (Soft ? softTargetShader : selectedTargetShader).Shader();
    // Hiding works on the held target and not on the TargetObject argument, which is why callers
    // hide before they change the field.
    engine::GameObject* marked = Soft ? softTarget.get() : targetObject.get();
    // The hard target has first claim on the entity displays; a soft target shows or hides them
    // only while no hard target is held.
    const bool displays = !Soft || !targetObject;
    const auto showDisplays = [&](engine::GameObject* Obj, bool Show) {
        if (!Obj || !displays) return;
        const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Obj);
        // Which displays are switched depends on the entity: mana and ability groups need a
        // controller, health and stats a state manager. One with neither gets only the indicator,
        // glow and shader.
        if (entity->HasQORController()) {
            entity->ShowManaGUI(Show);
            entity->ShowAbilityGroupsGUI(Show);
        }
        if (entity->HasQORStateManager()) {
            entity->ShowHealthGUI(Show);
            entity->ShowStatsGUI(Show);
        }
    };
    if (!Enabled) {
        // An indicator without a parent is not on a target and is left alone. The hard indicator
        // is also left alone when it already sits under the pool.
        engine::Transform* parent = indicator ? indicator->transform()->parent() : nullptr;
        if (parent && (Soft || parent->gameObject() != QOR_Utilities::qorPool())) QOR_Utilities::PoolObject(indicator.get());
        // The indicator has been put away by now, so with no target held there is no glow, shader
        // or display left to undo.
        if (!marked) return;
        QOR_Utilities::ToggleOutlineGlow(marked, false, colour);
        // The old shader is put back only if a marking shader is configured and an earlier one was
        // remembered.
        if (shader && previousShader) QOR_Utilities::ApplyShader(marked, previousShader.get());
        showDisplays(marked, false);
        return;
    }
    if (!TargetObject || (Soft && !softTarget)) return;
    if (glow) QOR_Utilities::ToggleOutlineGlow(TargetObject, true, colour);
    // What ApplyShader returns is kept as the shader that the hide branch restores.
    if (shader) previousShader = QOR_Utilities::ApplyShader(TargetObject, shader);
    if (!indicator) CreateTargetIndicators();
    // An indicator already attached to this target keeps its place and scale. If none could be
    // created, the displays below are still shown.
    if (engine::GameObject* shown = indicator.get(); shown && shown->transform()->parent() != TargetObject->transform()) {
        engine::Transform& at = *TargetObject->transform();
        engine::Transform& t = *shown->transform();
        // The first offset is in world axes, the other two follow the target's own forward and
        // right. For a target at (0, 0, 5) facing +z, an offset of (0, 2, 0) and a forward offset
        // of 1 give (0, 2, 6).
        t.SetPosition(at.position() + (Soft ? softTargetIndicatorOffset : targetIndicatorOffset) +
                      at.forward() * (Soft ? softTargetIndicatorForwardOffset : targetIndicatorForwardOffset) +
                      at.right() * (Soft ? softTargetIndicatorRightOffset : targetIndicatorRightOffset));
        t.SetParent(&at, true);
        // The factor is added to the target's scale, not multiplied: a target scale of 2 with a
        // factor of 0.5 gives 2.5 on each axis.
        if (Soft ? softTargetIndicatorScaleSize : targetIndicatorScaleSize)
            t.localScale = at.localScale + engine::Vector3(Soft ? softTargetIndicatorScaleFactor : targetIndicatorScaleFactor);
        shown->SetActive(true);
    }
    showDisplays(TargetObject, true);
}

// ---------------------------------------------------------------- the pick

// No pick while the pointer is over the interface or the game is paused, so a HUD tap never
// picks or drops a target.
void QOR_Controller::GetTarget(const std::string& ClickType, TargetSelectType SelectType) {
    engine::Camera* camera = meEntity->Camera();
    engine::Ray ray{engine::Vector3(0.0f), engine::Vector3(0.0f)};
    if (SelectType == TargetSelectType::Mouse) {
        // These two stops belong to the mouse pick; a crosshair pick does not go through them.
        if (engine::EventSystem::Current().IsPointerOverGameObject() || engine::Time::timeScale == 0.0f) return;
        if (camera) ray = camera->ScreenPointToRay(QOR_InputManager::GetMousePosition());
    } else if (SelectType == TargetSelectType::Crosshair && camera) {
        ray = camera->ViewportPointToRay(engine::Vector3(crosshairPositionX, crosshairPositionY, 0.0f));
    }
    // An awaited mouse pick is used up here, leaving the hard, soft and world targets as they
    // were. The test follows the pointer check, so a click on the interface does not end the wait.
    if (waitingOnNewMouseTarget) {
        waitingOnNewMouseTarget = false;
        return;
    }
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray, engine::Mathf::Infinity, targetSelectLayerMask);
    // Both the main hit and the leeway search take the first fitting entry, so the hits must run
    // from nearest to farthest.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // Hits whose root is a toolkit object are skipped, so such an object in front of an enemy does
    // not block the pick.
    const auto main = std::find_if(hits.begin(), hits.end(), [](const auto& hit) { return !ToolkitRoot(hit.transform); });
    const engine::RaycastHit* mainHit = main == hits.end() ? nullptr : &*main;
    engine::GameObject* candidate = mainHit ? mainHit->transform->gameObject() : nullptr;
    // Leeway steps in only when the direct hit is missing or has no state manager. Its answer
    // replaces the candidate even when it is null, so a click on a bare wall then counts as a
    // click at nothing.
    if ((!candidate || !QOR_Utilities::GetStaticQOREntity(candidate)->HasQORStateManager()) && targetSelectLeeway)
        candidate = LeewayCandidate(hits, ray, mainHit);
    const std::string type = Upper(ClickType);
    // Only the mode's own gesture may clear: a click when clickForTarget is on, a hover when it is
    // off. In click mode, moving the crosshair off an enemy therefore keeps the target.
    const bool clearing = (type == "CLICK" && clickForTarget) || (type == "HOVER" && !clickForTarget);
    // The world target comes from the main hit, not from the leeway candidate, so it stays at the
    // point really aimed at.
    if (mainHit)
        SetWorldTarget(mainHit->transform->gameObject(), mainHit->point);
    else if (clearing)
        RemoveWorldTarget(false);
    // This stands after the world target is stored and before SetTarget, so the awaited pick is
    // recorded without changing the hard or soft target. A pick that hit nothing ends the wait as
    // well.
    if (waitingOnNewWorldTarget) {
        waitingOnNewWorldTarget = false;
        return;
    }
    const bool tagged =
        candidate && (!selectTargetTagOnly ||
                      QOR_Utilities::ObjectHasTag(candidate, QOR_Utilities::ConvertTags(*meEntity, selectTargetTags)));
    // A candidate with the wrong tag is treated like nothing at all and lets a clearing gesture
    // drop the target. SetTarget may still refuse a tagged one for range or death, and then the
    // old target stays.
    if (tagged)
        SetTarget(candidate, selectSoftTarget, false, false);
    else if (clearing)
        RemoveTarget(false);
}

engine::GameObject* QOR_Controller::LeewayCandidate(const std::vector<engine::RaycastHit>& Hits, const engine::Ray& Ray,
                                                    const engine::RaycastHit* MainHit) {
    engine::GameObject* self = meTransform->gameObject();
    // The controller's own object is excluded, since the search sphere can contain it.
    const auto suitable = [&](QOR_IEntity& Entity, engine::GameObject* Obj) {
        return Obj && Obj != self && !ToolkitRoot(Obj->transform()) && Entity.HasQORStateManager() && !Dead(Entity);
    };
    // The ray's own hits come first, so an enemy straight behind a crate wins over one standing
    // beside it.
    for (const engine::RaycastHit& hit : Hits) {
        engine::GameObject* obj = hit.transform ? hit.transform->gameObject() : nullptr;
        if (obj && suitable(*QOR_Utilities::GetStaticQOREntity(obj), obj)) return obj;
    }
    // The sphere is centred on the main hit, or on a point along the ray when there is none, so
    // leeway also works against the open sky. The first suitable entity in the query's order is
    // taken.
    const engine::Vector3 centre = MainHit ? MainHit->point : Ray.origin + Ray.direction * kSkyDistance;
    for (const EntityPtr& entity : QOR_Utilities::GetAllQOREntitiesInRange(centre, targetSelectLeewayRadius, false))
        if (entity && suitable(*entity, entity->gameObject())) return entity->gameObject();
    return nullptr;
}

// ---------------------------------------------------------------- handlers

void QOR_Controller::TargetSelectHandler() {
    if (!CanActivateAbilitiesFromTriggers()) return;
    const bool clicked = ButtonPressed(Press::TargetClick, PressType::Press);
    // With selection switched off, a click still answers a pending request, and it always picks by
    // mouse.
    if (targetSelectType == TargetSelectType::None) {
        if (WaitingForNewTarget() && clicked) GetTarget("click", TargetSelectType::Mouse);
        return;
    }
    if ((clickForTarget || waitingOnNewTarget) && clicked) GetTarget("click", targetSelectType);
    // Hovering is held back while a new target is awaited, so that request is answered by a click
    // and not by whatever the pointer crosses.
    if (hoverForTarget && !waitingOnNewTarget) GetTarget("hover", targetSelectType);
}

// Range is tested here without exception, so a target taken with IgnoreRange passes only once it
// is within targetSelectRange.
bool QOR_Controller::StillTargetable(engine::GameObject* Target) {
    return Target->activeInHierarchy() && InRange(Target, targetSelectRange) &&
           !Dead(*QOR_Utilities::GetStaticQOREntity(Target));
}

void QOR_Controller::TargetDeselectHandler() {
    // Removal is without bypass, so during an activation the target stays and is tested again on
    // the next call.
    if (engine::GameObject* target = targetObject.get(); target && !StillTargetable(target)) RemoveTarget(false);
}

void QOR_Controller::SoftTargetHandler() {
    const bool confirmed = ButtonPressed(Press::ConfirmSoftTarget, PressType::Press);
    // When a hard target is held and AI is off, the confirm press releases it and does nothing
    // more; confirming a soft target then takes another press. While a new target is awaited, the
    // press goes on to the confirmation below.
    if (!enableAI && confirmed && targetObject && !waitingOnNewTarget) {
        RemoveTarget(false);
        return;
    }
    // Checked before the confirmation, so a soft target that has died or left range is normally
    // gone before it could be made hard.
    if (engine::GameObject* soft = softTarget.get(); soft && !StillTargetable(soft)) RemoveSoftTarget(false);
    if (!CanActivateAbilitiesFromTriggers() || !confirmed || !softTarget) return;
    // Cleared first, because SetTarget would otherwise take its soft branch again and the target
    // would not become hard.
    softTargetOverride = false;
    SetTarget(softTarget.get(), false, false, false);
}

void QOR_Controller::AutoTargetHandler() {
    const bool anyTarget = targetObject || softTarget;
    const auto removeBoth = [this] {
        RemoveSoftTarget(true);
        RemoveTarget(true);
    };
    // In Hold mode the targets last only as long as the key is down, and they are removed even
    // where deselection is disabled.
    if (autoTargetType == AutoTargetType::Hold && anyTarget && !ButtonPressed(Press::AutoTarget, PressType::Hold))
        removeBoth();
    const bool pressed = ButtonPressed(Press::AutoTarget, PressType::Press);
    // In Press mode the key is a toggle. Returning here keeps the press that cleared the targets
    // from selecting a new one at once.
    if (autoTargetType == AutoTargetType::Press && anyTarget && pressed) {
        removeBoth();
        return;
    }
    // Auto searches on every call; the other modes search only on the call that sees the key go
    // down. A held target ends the search unless swapping to a closer one is allowed.
    if (((targetObject || softTarget) && !autoTargetSwapClosest) || (autoTargetType != AutoTargetType::Auto && !pressed))
        return;
    engine::GameObject* self = meTransform->gameObject();
    const engine::Vector3 here = meTransform->position();
    // Distances are compared with the kind of target this handler sets, so with
    // autoTargetSoftTarget on, a hard target does not hold back the swap.
    engine::GameObject* current = autoTargetSoftTarget ? softTarget.get() : targetObject.get();
    const float currentDistance = current ? glm::distance(here, current->transform()->position()) : 0.0f;
    const bool keepFacingFirst = autoTargetSelfFacing && autoTargetSwapClosestPrioritiseSelfFacing;
    for (const EntityPtr& entity : QOR_Utilities::GetAllQOREntitiesInRange(here, targetSelectRange, true)) {
        engine::GameObject* obj = entity ? entity->gameObject() : nullptr;
        if (!obj || !Targetable(*entity) || Dead(*entity) || obj == self || obj == targetObject.get() ||
            obj == softTarget.get())
            continue;
        // A candidate farther away than the current target is passed over, unless facing comes
        // first and the current target is not faced. With the current one at 5 and a candidate at
        // 8.5, the swap happens only if the current one is, say, behind.
        if (autoTargetSwapClosest && current && currentDistance < glm::distance(here, obj->transform()->position()) &&
            !(keepFacingFirst && !FacingTargetCheck(current)))
            continue;
        if (autoTargetTagOnly && !QOR_Utilities::ObjectHasTag(obj, QOR_Utilities::ConvertTags(*meEntity, autoTargetTags)))
            continue;
        if (autoTargetSelfFacing && !FacingTargetCheck(obj)) continue;
        if (autoTargetInCamera && !SeenByACamera(*obj, true)) continue;
        // The first candidate to pass every filter is tried and the search ends, whether or not
        // the gate accepts it.
        SetTarget(obj, autoTargetSoftTarget, false, false);
        return;
    }
}

// Tab order is the order in which entities first came into range; entries that no longer
// qualify leave it.
void QOR_Controller::RefreshTabTargets() {
    engine::GameObject* self = meTransform->gameObject();
    std::vector<EntityPtr> qualified;
    for (const EntityPtr& entity : QOR_Utilities::GetAllQOREntitiesInRange(meTransform->position(), targetSelectRange, false)) {
        engine::GameObject* obj = entity ? entity->gameObject() : nullptr;
        // With tabTargetToSelf on, the controller's own object is the only one that qualifies;
        // otherwise it is the one left out.
        if (obj && (tabTargetToSelf ? obj == self : obj != self) && Targetable(*entity)) qualified.push_back(entity);
    }
    // New entries go to the end and known ones keep their place. If Brute leaves the list [Brute,
    // Thug] and later returns, the order becomes [Thug, Brute].
    for (const EntityPtr& entity : qualified) {
        const bool known = std::any_of(CurrentTabTargets.begin(), CurrentTabTargets.end(),
                                       [&](const EntityHandle& held) { return held.lock() == entity; });
        if (!known) CurrentTabTargets.push_back(entity);
    }
    std::erase_if(CurrentTabTargets, [&](const EntityHandle& held) {
        const EntityPtr entity = held.lock();
        return !entity || std::find(qualified.begin(), qualified.end(), entity) == qualified.end();
    });
}

// An entity off screen is passed over, not the end of the search.
void QOR_Controller::TabTargetsHandler() {
    if (!CanActivateAbilitiesFromTriggers()) return;
    const bool next = ButtonPressed(Press::NextTarget, PressType::Press);
    // Tabbing moves on from a held target and does not find the first one. If both keys are
    // pressed together, next wins.
    if ((!next && !ButtonPressed(Press::PreviousTarget, PressType::Press)) || (!targetObject && !softTarget)) return;
    RefreshTabTargets();
    const int count = static_cast<int>(CurrentTabTargets.size());
    if (count == 0) {
        meEntity->AddToDiagnosticLog(
            fmt::format("Tab Targetting: no potential tab targets found using range: {}", targetSelectRange));
        return;
    }
    const auto indexOf = [&](engine::GameObject* Obj) {
        for (int i = 0; i < count; ++i)
            if (const EntityPtr held = CurrentTabTargets[static_cast<std::size_t>(i)].lock(); held && held->gameObject() == Obj)
                return i;
        return -1;
    };
    // The search starts from the soft target when there is no hard one or when tabbing itself sets
    // soft targets.
    const bool fromSoft = !targetObject || tabSoftTarget;
    const int start = fromSoft ? (softTarget ? indexOf(softTarget.get()) : 0) : indexOf(targetObject.get());
    const int step = next ? 1 : -1;
    // Stepped and wrapped one entry at a time, so stepping back from outside the list (-1)
    // begins at its last entry.
    int at = start;
    // The count bounds the loop when the start lies outside the list, since -1 is not met again.
    // With two entries and a start of 1, next steps to 2 and wraps to 0.
    for (int visited = 1; visited <= count; ++visited) {
        at += step;
        if (at >= count) at = 0;
        if (at < 0) at = count - 1;
        // Back at the start, no other entry fitted and the current target is kept; a list holding
        // only the current target ends here on its first step.
        if (at == start) break;
        const EntityPtr entity = CurrentTabTargets[static_cast<std::size_t>(at)].lock();
        engine::GameObject* obj = entity ? entity->gameObject() : nullptr;
        if (!obj) continue;
        if (tabTargetInCamera && !SeenByACamera(*obj, true)) continue;
        if (tabTargetTagOnly && !QOR_Utilities::ObjectHasTag(obj, QOR_Utilities::ConvertTags(*meEntity, tabTargetTags)))
            continue;
        SetTarget(obj, tabSoftTarget, false, false);
        return;
    }
}

// ---------------------------------------------------------------- range, facing, crosshair

bool QOR_Controller::InRange(engine::GameObject* Target, float RangeMax) {
    // The limit itself is in range. Distance runs between the two transform positions, so height
    // counts and the size of the bodies does not.
    return Target && glm::distance(meTransform->position(), Target->transform()->position()) <= RangeMax;
}

bool QOR_Controller::FacingTargetCheck(engine::GameObject* Target) {
    if (!Target) return false;
    const engine::Vector3 towards = Target->transform()->position() - meTransform->position();
    const float length = glm::length(towards);
    // Two objects at the same spot have no direction between them, and dividing by that length
    // would spoil the dot product; this counts as not facing.
    if (length < 0.00001f) return false;
    return glm::dot(towards / length, meTransform->forward()) >= kFacing;
}

void QOR_Controller::CrossHairOverrideAnimations(bool Start) {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    // Stopping leaves it to an equipped weapon whatever it plays.
    if (prioritiseCurrentWeaponCrosshairAnimation && weapon && (!Start || weapon->useWeaponCrosshairOverrideAnimations)) {
        // The weapon takes over completely: the controller's own clip and animator parameter are
        // not touched.
        weapon->ToggleCrosshairOverrideAnimation(meEntity, Start);
        return;
    }
    const AbilityPtr scroll = CurrentScrollAbility();
    const auto state = ControllerAnimationState::CrossHairOverride;
    // The clip and the animator parameter are handled independently, so with both set, both are
    // started and both are stopped.
    if (crossHairOverrideAnimationRunnerClip.AnimationClip()) {
        std::vector<QOR_AnimationsRunner*> runners;
        if (crossHairOverrideAnimationRunnerOnEntity) runners.push_back(meEntity->animationRunner());
        if (crossHairOverrideAnimationRunnerOnScrollGraphic && scroll)
            runners.push_back(scroll->GetCurrentScrollAbilityAnimationRunner(nullptr));
        if (crossHairOverrideAnimationRunnerOnWeapon)
            for (QOR_AnimationsRunner* runner : GetCurrentEquippedWeaponAnimationRunners()) runners.push_back(runner);
        for (QOR_AnimationsRunner* runner : runners) Start ? StartAnimationRunner(state, runner) : EndAnimationRunner(state, runner, 0.0f);
    }
    if (crossHairOverrideAnimatorParameter.empty()) return;
    std::vector<engine::Animator*> animators;
    if (crossHairOverrideAnimateOnEntity) animators.push_back(meEntity->animator());
    if (crossHairOverrideAnimateOnScrollGraphic && scroll) animators.push_back(scroll->GetCurrentScrollAbilityAnimator(nullptr));
    if (crossHairOverrideAnimateOnWeapon)
        for (engine::Animator* animator : GetCurrentEquippedWeaponAnimators()) animators.push_back(animator);
    for (engine::Animator* animator : animators) Start ? StartAnimation(state, animator) : EndAnimation(state, animator);
}

void QOR_Controller::CheckCrossHairOverrideKeyPress() {
    const bool persistent = persistentCrosshairAestheticMode;
    // The persistent mode skips both the trigger check and the crosshair switch, so its graphic
    // can be up when the key would be ignored.
    if ((!CanActivateAbilitiesFromTriggers() || !crosshairEnabled) && !persistent) return;
    const bool held = ButtonPressed(Press::ShowCrossHair, PressType::Hold);
    // Remembers that the key was down, so the first later call without it can be recognised as the
    // release.
    if (held) showCrossHairOverride = true;
    const WeaponPtr weapon = CurrentEquippedWeapon();
    if ((held || persistent) && useCrossHairOverrideAesthetics) {
        if (CrossHairOverrideGraphic && !CrossHairOverrideGraphic->activeInHierarchy())
            ActivateGraphic(ControllerGraphicType::CrossHairOverride);
        const float adjustment = tempAbilityActivationIntervalAdjustment;
        // A positive adjustment lengthens the wait and a negative one only drops the extra 0.2.
        // With an interval of 1, an adjustment of 0.5 gives 1.7, 0 gives 1.2 and -0.3 gives 1.
        const float settle = abilityActivationInterval + std::max(adjustment, 0.0f) + (adjustment < 0.0f ? 0.0f : 0.2f);
        const bool busy = IsReloading() || isCurrentlyWeaponBlocking() || isCurrentlyWeaponParrying() || inIdleMode ||
                          AINavigationInProgress() || hitRestrictsAbilityActivation || IsActivatingAbility() ||
                          weaponBeingToggled || engine::Time::time - timeOfLastAbilityActivation <= settle;
        // The graphic is shown even when busy; only the animation waits, and it is tried again on
        // each call while the key is held or the mode persists.
        if (!busy) CrossHairOverrideAnimations(true);
    }
    // Past this point the key has just been released or the controller is idle; idle mode puts the
    // override away even while the key is held.
    if (!((!held && showCrossHairOverride) || inIdleMode)) return;
    showCrossHairOverride = false;
    // Outside idle mode, the persistent look outlasts the release of the key.
    if (!useCrossHairOverrideAesthetics || (!inIdleMode && persistent)) return;
    if (CrossHairOverrideGraphic && CrossHairOverrideGraphic->activeInHierarchy())
        QOR_Utilities::PoolObject(CrossHairOverrideGraphic.get());
    CrossHairOverrideAnimations(false);
}

}  // namespace QORToolkit
