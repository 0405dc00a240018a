// The controller's record and lifecycle: run-time lists, creation, start-up, timers, the frame
// order, disabling, reloading and pools. The gate, mana and logs have their own sources.
#include "combat/controller/qor_controller.h"

#include <algorithm>
#include <type_traits>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ai_rule.h"
#include "combat/core/effects/qor_freeze_rotation.h"
#include "combat/core/qor_global_element.h"
#include "combat/core/qor_ientity.h"
#include "engine/animation/animator.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

constexpr float kAutoCastLongestPeriod = 0.2f;
// The engine's shortest repeat; anything shorter repeats once a frame instead.
constexpr float kShortestPeriod = 0.00001f;
// Due on the next frame, but not while the time scale is 0.
constexpr float kNextFrame = 0.000001f;

// Value-initialised result, such as false, 0 or a null pointer. The constexpr test leaves the body
// empty for void, for which T{} could not be returned.
template <class T> T Nothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

// Gives null for a missing template, so callers that go on to use the instance must check it or
// the template first.
engine::GameObject* PooledInstance(engine::GameObject* Template, const std::string& Name) {
    if (!Template) return nullptr;
    engine::GameObject* instance = engine::Instantiate(*Template);
    instance->name = Name;
    return instance;
}

void Park(engine::GameObject* Obj) { QOR_Utilities::PoolObject(Obj); }

// Emptying the reference as well makes a second call harmless, which matters because start-up
// clears the pools more than once.
void DestroyHeld(engine::Ref<engine::GameObject>& Held) {
    if (engine::GameObject* held = Held.get()) engine::Destroy(held);
    Held = nullptr;
}

// Unlike DestroyHeld this keeps the reference, so the object can be shown again. With pooling off
// the references are empty and nothing happens.
void Hide(const engine::Ref<engine::GameObject>& Held) {
    if (engine::GameObject* held = Held.get()) held->SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------- members filled in later

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define QOR_DEFINE_PENDING(R, name, params) \
    R QOR_Controller::name params { return Nothing<R>(); }
QOR_CONTROLLER_PENDING_MEMBERS(QOR_DEFINE_PENDING)
#undef QOR_DEFINE_PENDING
void QOR_Controller::ToggleAbilityGroup(const std::string&, bool) {}
#pragma GCC diagnostic pop

// ---------------------------------------------------------------- run-time lists and look-ups

AbilityList& QOR_Controller::CurrentAbilities() {
    // Emptiness is the only sign that the list needs building, so a list emptied at run time is
    // filled again on the next read. Weapons use a flag instead and stay empty.
    if (_currentAbilities.empty() && !Abilities.empty()) BuildCurrentAbilities(Abilities);
    return _currentAbilities;
}

void QOR_Controller::CurrentAbilities(const AbilityList& Value) { BuildCurrentAbilities(Value); }

// An entry naming a global element stands for the element's abilities, each copied once by ID.
void QOR_Controller::BuildCurrentAbilities(const AbilityList& Authored) {
    // Searches the list as it grows, so an ID from an earlier entry, plain or copied, keeps a
    // later copy out. With 3 already listed, an element holding 3 and 4 adds only 4.
    const auto listed = [this](int AbilityID) {
        return std::any_of(_currentAbilities.begin(), _currentAbilities.end(),
                           [&](const AbilityPtr& a) { return a && a->abilityID == AbilityID; });
    };
    for (const AbilityPtr& entry : Authored) {
        if (!entry) continue;
        // A plain entry is shared, not copied, so run-time changes to it also reach the authored
        // list. It is not checked for a repeated ID either.
        if (!entry->globalAbilities) {
            _currentAbilities.push_back(entry);
            continue;
        }
        for (const AbilityPtr& source : QOR_Utilities::GetAbilitiesFromGlobalElement(entry->globalAbilities))
            if (!listed(source->abilityID)) _currentAbilities.push_back(CopyElementAbility(*source, *entry));
    }
}

// An entry naming a global element stands for a copy of the element's weapon.
std::vector<WeaponPtr>& QOR_Controller::CurrentWeapons() {
    // With no authored weapons the flag stays down, so weapons authored later are still picked up
    // by the next read.
    if (currentWeaponsBuilt || !_currentWeapons.empty() || Weapons.empty()) return _currentWeapons;
    for (const WeaponPtr& weapon : Weapons) {
        if (!weapon) continue;
        if (!weapon->globalWeapon) {
            _currentWeapons.push_back(weapon);
        } else if (WeaponPtr copy = CopyElementWeapon(*weapon)) {
            // A placeholder whose copy comes back null is left out, so the list holds no null from
            // here.
            _currentWeapons.push_back(std::move(copy));
        }
    }
    currentWeaponsBuilt = true;
    return _currentWeapons;
}

void QOR_Controller::CurrentWeapons(std::vector<WeaponPtr> Value) {
    _currentWeapons = std::move(Value);
    // Marks the list as built, so writing an empty list does not bring the authored weapons back.
    currentWeaponsBuilt = true;
}

WeaponPtr QOR_Controller::CurrentEquippedWeapon() {
    // The cached weapon counts only while its ID matches, so code that changes just
    // currentEquippedWeaponID gets the right weapon on the next read.
    if (_currentEquippedWeapon && _currentEquippedWeapon->weaponID == currentEquippedWeaponID)
        return _currentEquippedWeapon;
    if (!_currentEquippedWeapon && currentEquippedWeaponID < 0) return nullptr;
    // An ID that matches nothing caches null but keeps the ID, so later reads search again and
    // find the weapon once it is in the list.
    _currentEquippedWeapon = FindWeapon(currentEquippedWeaponID);
    return _currentEquippedWeapon;
}

void QOR_Controller::CurrentEquippedWeapon(WeaponPtr Value) {
    // The ID is read before the move below, which leaves Value null; the other way round it would
    // always be -1.
    currentEquippedWeaponID = Value ? Value->weaponID : -1;
    _currentEquippedWeapon = std::move(Value);
}

// Works as CurrentEquippedWeapon does: the ID decides and the pointer is a cache looked up again
// when the two disagree.
AbilityPtr QOR_Controller::CurrentScrollAbility() {
    if (_currentScrollAbility && _currentScrollAbility->abilityID == currentScrollAbilityID)
        return _currentScrollAbility;
    if (!_currentScrollAbility && currentScrollAbilityID < 0) return nullptr;
    _currentScrollAbility = FindAbility(currentScrollAbilityID);
    return _currentScrollAbility;
}

void QOR_Controller::CurrentScrollAbility(AbilityPtr Value) {
    currentScrollAbilityID = Value ? Value->abilityID : -1;
    _currentScrollAbility = std::move(Value);
}

bool QOR_Controller::isCurrentlyWeaponParrying() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    return weapon && weapon->isWeaponParrying;
}

bool QOR_Controller::isCurrentlyWeaponBlocking() {
    const WeaponPtr weapon = CurrentEquippedWeapon();
    return weapon && weapon->isWeaponBlocking;
}

AbilityPtr QOR_Controller::FindAbility(int AbilityID) {
    // The first match in list order wins when IDs repeat. Reading through CurrentAbilities also
    // builds the list if it is still empty.
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability && ability->abilityID == AbilityID) return ability;
    return nullptr;
}

AbilityPtr QOR_Controller::FindAbility(const std::string& AbilityName) {
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability && ability->name == AbilityName) return ability;
    return nullptr;
}

WeaponPtr QOR_Controller::FindWeapon(int WeaponID) {
    for (const WeaponPtr& weapon : CurrentWeapons())
        if (weapon && weapon->weaponID == WeaponID) return weapon;
    return nullptr;
}

engine::Camera* QOR_Controller::GetEntitiesCamera() const {
    if (engine::Camera* own = entityCamera.Get()) return own;
    return engine::Camera::main();
}

// ---------------------------------------------------------------- creation and start-up

void QOR_Controller::Awake() { CreationSetup(); }

// Finds the character's parts and empties the run-time lists; CreatePools then fills them again by
// reading them through their accessors. It runs on waking and on every reload, so all that it sets
// must bear being set twice.
void QOR_Controller::CreationSetup() {
    engine::Transform* own = transform();
    // A controller on a child object acts for its parent; without a parent it falls back to its
    // own transform.
    meTransform = isChildInHierarchy && own->parent() ? own->parent() : own;
    engine::GameObject* character = meTransform->gameObject();
    meNavAgent = QOR_Utilities::TraverseObjectForComponent<engine::NavMeshAgent>(character);
    Ani = character->GetComponentInChildren<engine::Animator>();
    CurrentEquippedWeapon(nullptr);
    _currentAbilities.clear();
    _currentWeapons.clear();
    // Without this CurrentWeapons would take the list just emptied for a finished one and never
    // rebuild it.
    currentWeaponsBuilt = false;
    meEntity = QOR_Utilities::GetStaticQOREntity(character);
    // Comes last because the indicators take their names from meTransform and the pools are made
    // for the rebuilt lists.
    CreatePools();
}

// Start-up runs on every enable, not just the first. A disable stops it wherever it has got to,
// and the next enable begins again from the top.
void QOR_Controller::OnEnable() { StartCoroutine(InitialiseComponent(false, -1)); }

// Start-up for both an enable and a reload. It may pause at the two awaited steps, so the timers
// are started only after groups, weapons and scroll abilities have been set up.
engine::Routine QOR_Controller::InitialiseComponent(bool GameReload, int WeaponEquipID) {
    ResetBusyAndLockFlags();
    // Ahead of CreatePools, so that the pools belong to the fresh copies and not to the ones they
    // replace.
    if (GameReload) ReloadGlobalElements();
    CreatePools();
    GenerateListOfAbilityInputComboKeys();
    // Undoes the switch-off made by OnDisable.
    EnableAbilityActivation();
    // Only an enable refills mana and durability; a reload in mid-fight must not act as a free
    // refill.
    if (fullManaOnEnable && !GameReload) RestoreMana();
    if (fullBlockDurabilityOnEnable && !GameReload) RestoreBlockDurability();
    ShowManaGUI(false);
    SetupUIIcons();
    ShowAbilityGroupsGUI(false);
    co_await SetupAbilityGroups(!GameReload);
    // Cleared a second time because the wait above may span frames in which a weapon toggle raised
    // it.
    weaponBeingToggled = false;
    co_await SetupWeaponsAndScrollAbilities(WeaponEquipID, true);
    weaponBlockingDisabled = false;
    SetupAbilityTriggerLinks();
    StartRepeatingTimers();
}

// A start-up after a disable mid-routine finds nothing still busy or locked.
void QOR_Controller::ResetBusyAndLockFlags() {
    weaponBeingToggled = idleModeBeingToggled = autoWeaponBlock = false;
    weaponParryingDisabled = weaponBlockingDisabled = false;
    hitRestrictsAbilityActivation = false;
    // These are game times at which a lock ends, so 0 means it has already run out.
    activationLockedUntil = hitRestrictedUntil = 0.0;
    weaponParryPreventedUntil = weaponBlockingPreventedUntil = 0.0;
}

// Runs on the routine host when the facade starts it, so it checks the controller is still there.
engine::Routine QOR_Controller::SetupWeaponsAndScrollAbilities(int EquipWeaponID, bool QuickToggle) {
    const engine::Ref<QOR_Controller> self = this;
    co_await SetupWeapons(EquipWeaponID, QuickToggle);
    // The controller may have been destroyed during the wait, and the next step uses its members.
    if (!self) co_return;
    co_await SetupScrollAbilities();
}

void QOR_Controller::SetupAbilityTriggerLinks() {
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability) ability->AbilityTriggerLinkSetup(meEntity);
}

// ---------------------------------------------------------------- timers

void QOR_Controller::StartRepeatingTimers() {
    StartRepeatingTimer("RegenMana", 1.0f, 1.0f, &QOR_Controller::RegenMana);
    StartRepeatingTimer("RegenBlockDurability", 1.0f, 1.0f, &QOR_Controller::RegenBlockDurability);
    // An interval of 0 gets no timer here because RunTargetingAndInputSteps then calls the handler
    // each frame. An interval of 0.5 gives a first call after 1 s and one every 0.5 s from there.
    if (targetSelectType != TargetSelectType::None && targetSelectInterval > 0.0f)
        StartRepeatingTimer("TargetSelectHandler", 1.0f, targetSelectInterval, &QOR_Controller::TargetSelectHandler);
    if (autoTargetSelect && autoTargetInterval > 0.0f)
        StartRepeatingTimer("AutoTargetHandler", 2.0f, autoTargetInterval, &QOR_Controller::AutoTargetHandler);
    if (allowAbilitiesToRandomlySwapPositions)
        StartRepeatingTimer("RandomlySwapAbilityPositions", 1.0f, abilityRandomPositionSwapInterval,
                            &QOR_Controller::RandomlySwapAbilityPositions);
    blockNavAI = false;
    // Written back to the setting itself, so every later reader sees 0.2 instead of 0.
    if (minimumAICheckIntermission == 0.0f) minimumAICheckIntermission = kAutoCastLongestPeriod;
    // The period is the smaller of the two: a minimum of 0.05 checks every 0.05 s, while 1.5 still
    // checks every 0.2 s.
    StartRepeatingTimer("AutoCastHandler", 0.0f, std::min(minimumAICheckIntermission, kAutoCastLongestPeriod),
                        &QOR_Controller::AutoCastHandler);
    // A random first delay spreads the work of characters enabled together over different frames.
    StartRepeatingTimer("AINavigationWanderHandler", engine::Random::Range(0.0f, 2.0f), 1.0f,
                        &QOR_Controller::AINavigationWanderHandler);
    StartRepeatingTimer("AINavigationHandler", engine::Random::Range(0.0f, 3.0f), 0.3f,
                        &QOR_Controller::AINavigationHandler);
    StartRepeatingTimer("AINavigationNewTargetInterval", aiNavNewDestinationInterval, aiNavNewDestinationInterval,
                        &QOR_Controller::AINavigationNewTargetInterval);
    navSpeedAdjustment = 0.0f;
}

void QOR_Controller::StartRepeatingTimer(const std::string& Name, float Delay, float Period,
                                         void (QOR_Controller::*Call)()) {
    // Start-up can run again while timers are alive; without this the same handler would run twice
    // per period.
    CancelInvoke(Name);
    if (Period > kShortestPeriod) {
        InvokeRepeating(Name, Delay, Period, [this, Call] { (this->*Call)(); });
        return;
    }
    // The name is captured by copy because the parameter refers to a string of the caller that is
    // gone when the timer fires.
    Invoke(Name, Delay, [this, Name, Call] { RepeatEachFrame(Name, Call); });
}

// Re-armed before the call, so a call that fails does not end the timer.
void QOR_Controller::RepeatEachFrame(const std::string& Name, void (QOR_Controller::*Call)()) {
    // The new call carries the same name, so cancelling by name or cancelling everything still
    // ends the chain.
    Invoke(Name, kNextFrame, [this, Name, Call] { RepeatEachFrame(Name, Call); });
    (this->*Call)();
}

// ---------------------------------------------------------------- each frame and physics step

void QOR_Controller::Update() {
    // While the time scale is 0 none of the steps run, so keys pressed then are not recorded
    // either.
    if (engine::Time::timeScale == 0.0f) return;
    UpdateManaGUI();
    // Runs before AbilityWatcher, so a key pressed this frame is already in the history when
    // abilities are looked at.
    KeyInputRecorder();
    // Must stay above the idle return below, or an idle character could not leave idle mode by its
    // key.
    CheckForIdleToggle();
    WeaponWatcher();
    WeaponBlockAndParryWatcher();
    AbilityGroupWatcher();
    AbilityWatcher();
    if (navAIRotateAroundDestination) AINavigationRotateAroundDestination();
    if (navAIChangeDestinationMovingAway) AINavigationMoveAwayFromDestination(false);
    if (inIdleMode) return;
    RunTargetingAndInputSteps();
}

void QOR_Controller::RunTargetingAndInputSteps() {
    if ((crosshairEnabled && showCrossHairOnKey) || persistentCrosshairAestheticMode) CheckCrossHairOverrideKeyPress();
    const bool selecting = targetSelectType != TargetSelectType::None;
    // Deselection comes before selection, so a target chosen by the steps below is not considered
    // for removal until the next frame.
    if (selecting || autoTargetSelect) TargetDeselectHandler();
    // A pending pick forces a check every frame, even with target selection set to None or with a
    // slow timer, so that the player's click is not missed.
    if ((selecting && targetSelectInterval == 0.0f) || waitingOnNewTarget || waitingOnNewMouseTarget ||
        waitingOnNewWorldTarget)
        TargetSelectHandler();
    SoftTargetHandler();
    if (tabThroughTargets) TabTargetsHandler();
    CheckForCancelInput();
    CheckScrollAbilityKeyPress();
    CheckAmmoReload();
    if (autoTargetSelect && autoTargetInterval == 0.0f) AutoTargetHandler();
}

void QOR_Controller::FixedUpdate() {
    AINavigationFallingHandler();
    AINavigationTurnToDestination();
}

// ---------------------------------------------------------------- disabling and reloading

void QOR_Controller::OnDisable() {
    if (navAIEnabled) ClearAINavigationDestination();
    Hide(targetIndicator);
    Hide(targetIndicatorSoft);
    RemoveSoftTarget(false);
    RemoveTarget(false);
    CancelInvoke();
    // Routines are cut off at their current wait and may leave busy flags raised;
    // ResetBusyAndLockFlags lowers them on the next enable.
    StopAllCoroutines();
    // Each weapon is told separately to end its routines, as the stop above covers only those
    // started on this component.
    for (const WeaponPtr& weapon : CurrentWeapons())
        if (weapon) weapon->EndRoutinesOfDisabledWielder(meEntity);
    // Activation stays off until InitialiseComponent switches it on again.
    DisableAbilityActivation();
}

// The pools go before creation empties the lists, so no pooled object is left behind.
void QOR_Controller::Reload() {
    // Timers and routines stop first, so none of them works on lists that are being replaced.
    CancelInvoke();
    StopAllCoroutines();
    ClearAllPools();
    CreationSetup();
    StartCoroutine(InitialiseComponent(true, -1));
}

void QOR_Controller::OnDestroy() { QOR_Utilities::SweepDestroyedEntities(); }

// ---------------------------------------------------------------- pools

void QOR_Controller::CreatePools() {
    // Makes the call repeatable. Creation and start-up both come through here, and without the
    // clearing the second pass would overwrite the references and leave the first set of objects
    // in the scene. It also runs with pooling off, so switching pooling off removes what was
    // there.
    ClearAllPools();
    if (!enablePooling) return;
    for (const WeaponPtr& weapon : CurrentWeapons())
        if (weapon) weapon->CreateObjectPools();
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability) ability->CreateObjectPools();
    CreateTargetIndicators();
    CreateAbilityIndicators();
    CreateCrossHairOverrideGraphic();
}

void QOR_Controller::CreateTargetIndicators() {
    // Named after the character, while the ability indicators use the controller's own object. For
    // a controller on a child "Combat" of "Hero" that gives "Hero_QOR_TargetIndicator" but
    // "Combat_QOR_AbilityRangeIndicator".
    const std::string& character = meTransform->gameObject()->name;
    const auto create = [&](const QOR_GameObjectReference& Template, bool FreezeRotation, const char* Suffix) {
        engine::GameObject* indicator = PooledInstance(Template.GameObject(), character + Suffix);
        // No template set means no indicator, and the reference stays empty.
        if (!indicator) return indicator;
        if (FreezeRotation) indicator->AddComponent<QOR_FreezeRotation>();
        Park(indicator);
        return indicator;
    };
    targetIndicator = create(selectedTargetIndicator, targetIndicatorFreezeRotation, "_QOR_TargetIndicator");
    targetIndicatorSoft = create(softTargetIndicator, softTargetIndicatorFreezeRotation, "_QOR_SoftTargetIndicator");
}

void QOR_Controller::CreateAbilityIndicators() {
    const std::string& own = gameObject()->name;
    const auto create = [&](const char* Resource, const char* Suffix) {
        engine::GameObject* indicator = PooledInstance(
            engine::Resources::Load<engine::GameObject>(std::string("QOR-TargetIndicator/") + Resource), own + Suffix);
        Park(indicator);
        return indicator;
    };
    abilityWorldTargetIndicatorObj = create("QOR_AbilityWorldTargetIndicator", "_QOR_WorldTargetIndicator");
    abilityRangeIndicatorObj = create("QOR_AbilityRangeIndicator", "_QOR_AbilityRangeIndicator");
    abilityMouseTargetIndicatorObj = create("QOR_AbilityMouseTargetIndicator", "_QOR_AbilityMouseTargetIndicator");
}

void QOR_Controller::CreateCrossHairOverrideGraphic() {
    // The graphic needs both settings and a particle; otherwise CrossHairOverrideGraphic stays
    // empty after the clearing in CreatePools.
    if (!showCrossHairOnKey || !useCrossHairOverrideAesthetics) return;
    engine::GameObject* particle = crossHairOverrideParticle.GameObject();
    if (!particle) return;
    engine::GameObject* graphic = PooledInstance(particle, particle->name);
    if (engine::GameObject* object = crossHairOverrideObject.GameObject()) {
        engine::Transform* at = graphic->transform();
        // Created at the particle's own position and rotation before being parented, so the two
        // start out aligned.
        engine::GameObject* child = engine::Instantiate(*object, at->position(), at->rotation());
        child->name = object->name;
        child->transform()->SetParent(at);
    }
    // Parked only once the child is attached, so both go into the pool as one object.
    Park(graphic);
    CrossHairOverrideGraphic = graphic;
}

void QOR_Controller::ClearAllPools() {
    // Pools are reached through the weapons and abilities in the lists, so this must run while the
    // lists still hold the ones whose pools are to go.
    for (const WeaponPtr& weapon : CurrentWeapons())
        if (weapon) weapon->ClearObjectPools();
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability) ability->ClearObjectPools();
    DestroyHeld(targetIndicator);
    DestroyHeld(targetIndicatorSoft);
    DestroyHeld(abilityRangeIndicatorObj);
    DestroyHeld(abilityWorldTargetIndicatorObj);
    DestroyHeld(abilityMouseTargetIndicatorObj);
    DestroyHeld(CrossHairOverrideGraphic);
}

// ---------------------------------------------------------------- events

void QOR_Controller::RaiseAbilityActivationEvent(const std::string& AbilityName, int AbilityID) {
    onAbilityActivation.Invoke(AbilityName, AbilityID);
}

void QOR_Controller::RaiseAbilityActivationCompleteEvent(const std::string& AbilityName, int AbilityID) {
    onAbilityActivationComplete.Invoke(AbilityName, AbilityID);
}

// Calls come in pairs: after true the camera rig confines the cursor and stops turning vertically,
// and it stays so until false is raised.
void QOR_Controller::RaiseAbilityBeforeTargetEvent(int AbilityID, bool Enabled) {
    onAbilityBeforeTarget.Invoke(AbilityID, Enabled);
}

// Listeners run inside this call, so the camera rig has its lock-on target before SetTarget
// returns, without waiting for a frame.
void QOR_Controller::RaiseTargetSetEvent(engine::GameObject* Target) { onTargetSet.Invoke(Target); }

void QOR_Controller::RaiseSoftTargetSetEvent(engine::GameObject* SoftTarget) { onSoftTargetSet.Invoke(SoftTarget); }

void QOR_Controller::RaiseScrollAbilitySetAndUnsetEvent(int ScrollAbilityID, const std::string& ScrollAbilityName,
                                                        bool Set) {
    onScrollAbilitySetAndUnset.Invoke(ScrollAbilityID, ScrollAbilityName, Set);
}

ENGINE_COMPONENT(QOR_Controller);

}  // namespace QORToolkit
