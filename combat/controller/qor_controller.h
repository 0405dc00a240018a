#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/qor_animator_clip_runner_override.h"
#include "combat/controller/qor_controller_settings.h"
#include "combat/controller/qor_ability_group.h"
#include "combat/controller/qor_icon_ui.h"
#include "combat/controller/qor_mana_gui.h"
#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_animator_parameter.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Animator;
struct Ray;
struct RaycastHit;
class Camera;
class NavMeshAgent;
class Shader;
}  // namespace engine

namespace QORToolkit {

class QOR_AnimationsRunner;


// The combat component of one character, hero and AI alike: its abilities and weapons, the
// activation gate, mana and block durability, logs, timers and the fixed order of its combat
// steps each frame. Other toolkit parts reach it through the character's entity facade; game
// code only switches it on and off.
class QOR_Controller final : public engine::Behaviour {
public:
    using Weapon = QORToolkit::Weapon;
    using AbilityGroup = QORToolkit::AbilityGroup;
    using AIRule = QORToolkit::AIRule;
    using ManaGUI = QORToolkit::ManaGUI;
    using AnimatorClipRunnerOverride = QORToolkit::AnimatorClipRunnerOverride;
    using WeaponPtr = QORToolkit::WeaponPtr;
    using AbilityGroupPtr = QORToolkit::AbilityGroupPtr;
    using AIRulePtr = std::shared_ptr<AIRule>;
    using EntityHandle = std::weak_ptr<QOR_IEntity>;
    using WeaponState = QORToolkit::WeaponState;

    // The controller's named actions and how an input reads for them.
    enum class ControllerButtonPressState {
        TargetClick = 0,
        Cancel = 1,
        IdleToggle = 2,
        NextTarget = 3,
        PreviousTarget = 4,
        ConfirmSoftTarget = 5,
        AutoTarget = 6,
        ActivateCurrentScrollAbility = 7,
        NextScrollAbility = 8,
        PreviousScrollAbility = 9,
        ShowCrossHair = 10,
        ScrollAbilityReload = 11,
        NextWeapon = 12,
        PreviousWeapon = 13,
        DropCurrentWeapon = 14,
        WeaponReload = 15,
        WeaponBlock = 16,
        WeaponParry = 17
    };
    enum class ControllerButtonPressType { Press = 0, Hold = 1 };
    enum class ControllerAnimationState {
        CrossHairOverride = 0,
        AINavWander = 1,
        AINavMoveToDestination = 2,
        AINavRotateAroundLeft = 3,
        AINavRotateAroundRight = 4,
        AINavMoveBack = 5,
        AINavMoveForward = 6,
        AINavFalling = 7
    };
    enum class ControllerGraphicType { CrossHairOverride = 0 };

    enum class AutoTargetType { Auto = 0, Hold = 1, Press = 2 };
    enum class AIRuleTarget { Original = 0, Self = 1, Nearest = 2, TargetOfNearest = 3 };
    enum class AIAction { ActivateAbility = 0, ActivateAbilityGroup = 1, ActivateBlocking = 2, EquipWeapon = 3 };

    // One melee ability under way and the objects it has out; it ends when all are inactive.
    struct MeleeEntry {
        AbilityPtr ability;
        std::vector<engine::Ref<engine::GameObject>> objects;
    };

    QOR_CONTROLLER_SETTINGS(QOR_CONTROLLER_DECLARE_SETTING)

    // Authored lists.
    std::vector<WeaponPtr> Weapons;
    AbilityList Abilities;
    std::vector<ManaGUI> ManaGUIList;
    // Filled by the group, AI-rule and icon parts, whose records come with them.
    std::vector<AbilityGroupPtr> AbilityGroups;
    std::vector<AIRulePtr> AIRules;
    std::vector<IconPtr> IconUIs;
    GlobalElementPtr importElementObj;

    // Run-time state.
    std::vector<WeaponPtr> _currentWeapons;
    AbilityList _currentAbilities;
    platform::KeyCode currentComboKey = platform::KeyCode::None;
    std::string currentComboButton;
    std::vector<platform::KeyCode> recordedKeyInputHistory;
    std::vector<platform::KeyCode> abilityInputComboKeys;
    float timeOfLastKeyInputRecorded = 0.0f;
    int abilityLongestInputCombo = 0;
    WeaponPtr _currentEquippedWeapon;
    int currentEquippedWeaponID = -1;
    bool weaponBeingToggled = false;
    bool weaponParryingDisabled = false;
    bool weaponBlockingDisabled = false;
    bool autoWeaponBlock = false;
    bool idleModeBeingToggled = false;
    AbilityPtr _currentScrollAbility;
    int currentScrollAbilityID = -1;
    std::vector<MeleeEntry> activeMeleeAbilities;
    AbilityList activatingAbilities;
    bool canActivateAbilities = true;
    float timeOfLastAbilityActivation = 0.0f;
    float tempAbilityActivationIntervalAdjustment = 0.0f;
    bool hitRestrictsAbilityActivation = false;
    bool toggledAbilityRestrictsAbilityActivation = false;
    float AICheckIntermission = 0.0f;
    std::vector<EntityHandle> potentialTargets;
    float timeOfLastAIPotentialTargetRetrieval = 0.0f;
    float timeOfLastAIAction = 0.0f;
    bool blockNavAI = false;
    engine::Ref<engine::Transform> currentNavAIDestination;
    bool navAIDestinationSet = false;
    bool navAIWanderSet = false;
    float navAIWanderSetTime = 0.0f;
    float navAIStopAnimationTime = 0.0f;
    bool navAIRotateAroundDestination = false;
    int navAIRotateAroundDirection = -1;
    float navAIRotateAroundDestinationDuration = 0.0f;
    float navAIRotateAroundDestinationStartTime = 0.0f;
    float navAIChangeDestinationDistanceStartTime = 0.0f;
    bool navAIChangeDestinationMovingAway = false;
    bool navAIChangeDestinationMovingTowards = false;
    float navAIChangeDestinationMoveTowardsStartingDistance = 0.0f;
    bool navAIFalling = false;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Shader> targetsPreviousShader;
    engine::Ref<engine::GameObject> softTarget;
    engine::Ref<engine::Shader> softTargetsPreviousShader;
    bool softTargetOverride = false;
    engine::Ref<engine::GameObject> worldTargetObject;
    engine::Vector3 worldTargetPosition{0.0f};
    bool waitingOnNewTarget = false;
    bool waitingOnNewWorldTarget = false;
    bool waitingOnNewMouseTarget = false;
    std::vector<EntityHandle> CurrentTabTargets;
    engine::Ref<engine::GameObject> targetIndicator;
    engine::Ref<engine::GameObject> targetIndicatorSoft;
    engine::Ref<engine::GameObject> abilityRangeIndicatorObj;
    engine::Ref<engine::GameObject> abilityWorldTargetIndicatorObj;
    engine::Ref<engine::GameObject> abilityMouseTargetIndicatorObj;
    engine::Ref<engine::GameObject> CrossHairOverrideGraphic;
    bool showCrossHairOverride = false;
    std::shared_ptr<QOR_IEntity> meEntity;
    engine::Ref<engine::Transform> meTransform;
    engine::Ref<engine::NavMeshAgent> meNavAgent;
    engine::Ref<engine::Animator> Ani;

    engine::Event<std::string, int> onAbilityActivation;
    engine::Event<std::string, int> onAbilityActivationComplete;
    engine::Event<int, bool> onAbilityBeforeTarget;
    engine::Event<engine::GameObject*> onTargetSet;
    engine::Event<engine::GameObject*> onSoftTargetSet;
    engine::Event<int, std::string, bool> onScrollAbilitySetAndUnset;

    template <class F> void Fields(F& f) {
        QOR_CONTROLLER_SETTINGS(QOR_CONTROLLER_VISIT_SETTING)
        f("Weapons", Weapons);
        f("Abilities", Abilities);
        f("ManaGUIList", ManaGUIList);
        f("AIRules", AIRules);
        f("AbilityGroups", AbilityGroups);
        f("IconUIs", IconUIs);
        f("importElementObj", importElementObj);
    }

    // The controller's one overridable operation.
    virtual void ToggleAbilityGroup(const std::string& GroupName, bool Enabled);

    // ---------------------------------------------------------------- record and lifecycle
    // Built from the authored lists on the first read that finds them empty (weapons once).
    // Writing
    // abilities appends the expansion of the given list; writing weapons replaces the list.
    AbilityList& CurrentAbilities();
    void CurrentAbilities(const AbilityList& Value);
    std::vector<WeaponPtr>& CurrentWeapons();
    void CurrentWeapons(std::vector<WeaponPtr> Value);
    WeaponPtr CurrentEquippedWeapon();
    void CurrentEquippedWeapon(WeaponPtr Value);
    AbilityPtr CurrentScrollAbility();
    void CurrentScrollAbility(AbilityPtr Value);
    bool isCurrentlyWeaponParrying();
    bool isCurrentlyWeaponBlocking();
    AbilityPtr FindAbility(int AbilityID);
    AbilityPtr FindAbility(const std::string& AbilityName);
    WeaponPtr FindWeapon(int WeaponID);
    // The camera of `entityCamera`, else the scene's main camera.
    engine::Camera* GetEntitiesCamera() const;

    engine::Routine InitialiseComponent(bool GameReload, int WeaponEquipID);
    engine::Routine SetupWeaponsAndScrollAbilities(int EquipWeaponID, bool QuickToggle);
    void SetupAbilityTriggerLinks();
    void CreatePools();
    void ClearAllPools();
    // Cancels the timers, stops the routines, runs creation again and starts up as a reload.
    void Reload();

    // ---------------------------------------------------------------- global elements
    // Fresh copies for every placeholder, keeping the enable state, ammo and equip of those found.
    void ReloadGlobalElements();
    // Adds placeholders and missing AI rules, then starts up again as a reload to expand them.
    engine::Routine AddGlobalElementAtRunTime(GlobalElementPtr GlobalElement, bool EquipWeapon,
                                              bool EnableGameTypeModification,
                                              QOR_GlobalPortal::GameType GameTypeModification);
    // Added whether or not navigation is on, so an effect's adjustment and its removal always cancel.
    void AdjustNavSpeed(float SpeedAdjustment) { navSpeedAdjustment += SpeedAdjustment; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The crosshair, drawn in the interface pass.
    void OnGUI() override;

    // ---------------------------------------------------------------- animation states
    // The crosshair override and AI navigation animate through these; a weapon may replace
    // a navigation clip with its own out of idle mode. Missing clips, runners or animators do nothing.
    void StartAnimationRunner(ControllerAnimationState State, QOR_AnimationsRunner* AnimationRunner);
    void EndAnimationRunner(ControllerAnimationState State, QOR_AnimationsRunner* AnimationRunner, float Delay);
    void StartAnimation(ControllerAnimationState State, engine::Animator* Animator);
    void EndAnimation(ControllerAnimationState State, engine::Animator* Animator);
    // Places and shows the crosshair override graphic; none without it.
    engine::GameObject* ActivateGraphic(ControllerGraphicType GraphicType);

    // ---------------------------------------------------------------- activation gate
    void AbilityWatcher();
    bool ActivateAbility(AbilityPtr Ability, bool IgnoreTriggerCheck, bool IgnoreActivationPermittedCheck,
                         bool IgnoreComboCheck, bool IgnoreHoldPreparation);
    bool AbilityActivationPermitted();
    bool AbilitiesBlockedByActivationInterval();
    bool IsActivatingAbility();
    bool IsActivatingAbility(AbilityPtr Ability);
    void AddToActivatingAbilities(AbilityPtr Ability);
    void RemoveFromActivatingAbilities(AbilityPtr Ability);
    void AddToActiveMeleeAbilities(AbilityPtr Ability, engine::GameObject* AbilityObject);
    void RemoveFromActiveMeleeAbilities(AbilityPtr Ability, int AbilityObjDisabledCountToRemove);
    // The master switch; a temporary lock is kept apart from it and never switches it on.
    void EnableAbilityActivation() { canActivateAbilities = true; }
    void DisableAbilityActivation() { canActivateAbilities = false; }
    void TemporarilyDisableAbilityActivation(float Duration);
    void TemporarilyAdjustAbilityActivationInterval(float IntervalAdjustment) {
        tempAbilityActivationIntervalAdjustment = IntervalAdjustment;
    }
    bool AbilityActivationCurrentlyInterrupted();
    void InterruptAbilityActivation(bool HitInterrupted);
    void ActivateHitInterruptsAbilityActivation();
    void ActivateHitRestrictsAbilityActivation();
    void ActivateHitRestrictsAbilityActivation(float Duration);
    void DisableHitRestrictsAbilityActivation();
    void EnableAbilitiesAfterEvent(int AbilityID, AbilityEvent Event);
    void RandomlySwapAbilityPositions();
    bool CanActivateAbilitiesFromTriggers() const { return !(enableAI && aiRestrictSystemTriggers); }
    bool IsCrossHairOverrideActive(bool ReturnTrueIfNotSetup) const;
    engine::Routine PreventWeaponParryForDuration(float Duration);
    engine::Routine PreventWeaponBlockingForDuration(float Duration);

    // ---------------------------------------------------------------- ability operations
    // By ID or by name; an ability that is not found gives none, false, 0 or empty text.
    void SetAbilityKey(int AbilityID, platform::KeyCode Key, EntityPtr Originator);
    void SetAbilityKey(int AbilityID, const std::string& KeyButton, EntityPtr Originator);
    void TriggerAbility(int AbilityID);
    void TriggerAbility(const std::string& AbilityName);
    void TriggerCurrentScrollAbility();
    void ForceAbilityActivation(int AbilityID);
    void ForceAbilityActivation(const std::string& AbilityName);
    EffectList GetAbilitiesEffects(int AbilityID);
    EffectList GetAbilitiesEffects(const std::string& AbilityName);
    // The ability's own count, not a clip.
    void AdjustAbilityAmmo(int AbilityID, int Value);
    std::vector<std::string> GetAllAbilityNames(bool EnabledOnly);
    DetailMap GetAbilityDetails(int AbilityID);
    DetailMap GetAbilityDetails(const std::string& AbilityName);
    std::string GetAbilityIcon(int AbilityID);
    std::string GetAbilityKey(int AbilityID);
    std::string GetAbilityKey(const std::string& AbilityName);
    // -1 / true for an ability the controller does not have.
    int GetAbilityNextAvaliableComboID(int AbilityID, bool AIActivated);
    int GetAbilityNextAvaliableComboID(const std::string& AbilityName, bool AIActivated);
    bool IsAbilityLastInComboChain(int AbilityID);
    bool IsAbilityLastInComboChain(const std::string& AbilityName);
    bool IsAbilityEnabled(int AbilityID);
    bool IsAbilityEnabled(const std::string& AbilityName);
    bool IsAbilityPrimed(int AbilityID);
    bool IsAbilityPrimed(const std::string& AbilityName);
    void EnableAbility(int AbilityID);
    void EnableAbility(const std::string& AbilityName);
    engine::Routine EnableAbilityForDuration(int AbilityID, float Duration);
    void DisableAbility(int AbilityID);
    void DisableAbility(const std::string& AbilityName);
    void ToggleAbilityEnableState(int AbilityID);
    void ToggleAbilityEnableState(const std::string& AbilityName);
    void DeleteAbility(int AbilityID);
    void DeleteAbility(const std::string& AbilityName);
    float GetAbilityRemainingCooldown(int AbilityID, bool ReturnPercentage);
    float GetAbilityRemainingCooldown(const std::string& AbilityName, bool ReturnPercentage);
    // Applied as by a hit: no projectile, at the world origin, nothing prepared.
    void ApplyAbilitiesEffects(int AbilityID, engine::GameObject* EffectTarget, bool AddedBySplash);
    void ApplyAbilitiesEffects(const std::string& AbilityName, engine::GameObject* EffectTarget, bool AddedBySplash);

    // Global ability adjustments: percentages where 100 is unchanged and a stored 0 reads as
    // 100; an adjustment below 0 is stored as 0.1.
    void AdjustGlobalAbilityMissChance(float Value) { globalAbilityMissChance += Value; }
    engine::Vector3 GetMissChancePositionOffset() const;
    void AdjustAbilityGlobalPrepareTime(float Value);
    void AdjustAbilityGlobalInitiationSpeedAdjustment(float Value);
    void AdjustAbilityGlobalCooldown(float Value);
    float GetAbilityGlobalPrepareTimeAdjustment() const;
    float GetAbilityGlobalInitiationSpeedAdjustment() const;
    float GetAbilityGlobalCooldownAdjustment() const;

    // ---------------------------------------------------------------- icon slots
    // Look-ups give the first slot of that ID or exact name, none otherwise.
    IconPtr FindIconUI(int IconID);
    IconPtr FindIconUI(const std::string& IconName);
    void SetupUIIcons();
    void AddIconUI(IconPtr Icon);
    // The slot leaves the list; its object stays.
    void RemoveIconUI(IconPtr Icon);
    void DeleteIconUI(const std::string& IconName);
    void DeleteIconUI(int IconID);
    // In list order, emptied slots that kept the weapon's ID included.
    std::vector<int> FindIconsLinkedToWeapon(int WeaponID);

    // ---------------------------------------------------------------- targeting
    // The one gate of every way of choosing a target: refuses the dead, the far (unless
    // IgnoreRange), carried objects and, for a hard target, a full targeter limit (unless bypassed).
    bool SetTarget(engine::GameObject* Target, bool SoftTargetEnabled, bool IgnoreRange, bool BypassTargeterLimits);
    engine::GameObject* GetCurrentTarget();
    engine::GameObject* GetCurrentSoftTarget();
    void SetNewTarget(engine::GameObject* Target);
    void SelectNewTarget(TargetType Type, bool SoftTargetOverride);
    bool NewTargetSelected(TargetType Type);
    bool WaitingForNewTarget() const { return waitingOnNewTarget || waitingOnNewMouseTarget || waitingOnNewWorldTarget; }
    void RemoveTarget(bool BypassRestrictions);
    void RemoveSoftTarget(bool BypassRestrictions);
    void RemoveWorldTarget(bool BypassRestrictions);
    void SetWorldTarget(engine::GameObject* Target, engine::Vector3 Pos);
    void ShowTargetIndicator(bool Enabled, engine::GameObject* TargetObject);
    void ShowSoftTargetIndicator(bool Enabled, engine::GameObject* TargetObject);
    // ClickType "click" or "hover", any case.
    void GetTarget(const std::string& ClickType, TargetSelectType SelectType);
    void TargetSelectHandler();
    void TargetDeselectHandler();
    void SoftTargetHandler();
    void TabTargetsHandler();
    void AutoTargetHandler();
    bool InRange(engine::GameObject* Target, float RangeMax);
    bool FacingTargetCheck(engine::GameObject* Target);
    void CheckCrossHairOverrideKeyPress();

    // ---------------------------------------------------------------- scroll abilities
    // Only enabled scroll abilities count and can be chosen; other requests are ignored.
    int ScrollAbilityCount();
    void EquipScrollAbility(int AbilityID);
    void EquipScrollAbility(const std::string& AbilityName);
    void EquipNextScrollAbility(bool ActivateAesthetic);
    void EquipPreviousScrollAbility(bool ActivateAesthetic);
    engine::Routine JumpToScrollAbility(int AbilityID);
    // Wrap round the run-time list; with one or no enabled scroll ability nothing changes.
    engine::Routine NextScrollAbility(bool ActivateAesthetic);
    engine::Routine PreviousScrollAbility(bool ActivateAesthetic);
    engine::Routine EnableScrollAbility(AbilityPtr ScrollAbility, bool ActivateAesthetic);
    engine::Routine DisableScrollAbility(AbilityPtr ScrollAbility, bool ActivateAesthetic);
    engine::Routine SetupScrollAbilities();
    // Frame step 17.
    void CheckScrollAbilityKeyPress();
    void DisableCurrentScrollAbility(bool MinNumberOfEnabledConstraint, int MinNumberOfEnabledToDisable);
    void SwapCurrentScrollAbility(int NewScrollAbilityID, bool MinNumberOfEnabledConstraint,
                                  int MinNumberOfEnabledToDisable);
    std::string GetScrollAbilityActivationKey();

    // ---------------------------------------------------------------- ability groups
    // By ID or exact name; a name or ID that matches no group does nothing.
    AbilityGroupPtr FindAbilityGroup(int AbilityGroupID);
    AbilityGroupPtr FindAbilityGroup(const std::string& AbilityGroupName);
    void ShowAbilityGroupsGUI(bool Enabled);
    void AdjustAbilityGroupsEnablePoints(int GroupID, float AdjustmentValue);
    void ToggleAbilityGroup(int GroupID, bool Enabled);
    // Started on the controller, so they stop with it.
    void EnableAbilityGroup(int AbilityGroupID);
    void DisableAbilityGroup(int AbilityGroupID);
    void DeleteAbilityGroup(const std::string& GroupName);
    void DeleteAbilityGroup(int GroupID);
    // Frame step 6.
    void AbilityGroupWatcher();
    engine::Routine SetupAbilityGroups(bool InitialSetup);

    // ---------------------------------------------------------------- AI rules
    // One rule acts per pause drawn from [minimumAICheckIntermission, maximumAICheckIntermission].
    void AutoCastHandler();
    void ToggleAI(bool Enabled) { enableAI = Enabled; }

    // ---------------------------------------------------------------- AI navigation
    // On the character's navigation agent: wander, find a tagged destination in sight, walk to a
    // random stopping distance, then circle, step closer or back off at random.
    void AINavigationWanderHandler();
    void AINavigationHandler();
    void AINavigationNewTargetInterval() { FindAINavigationDestination(true); }
    void FindAINavigationDestination(bool ForceNewDestination);
    bool AINavigationEntityInSight(engine::Transform* Entity);
    bool AINavigationWithinStoppingDistance();
    void AINavigationSetStoppingDistance(bool ValidateOnly);
    void AINavigationAtDestinationBehaviourManager();
    void AINavigationRotateAroundDestination();
    void AINavigationMoveAwayFromDestination(bool ForceMoveAway);
    void AINavigationTurnToDestination();
    void AINavigationFallingHandler();
    void AINavigationStopDestinationBehaviours();
    void ClearAINavigationDestination();
    bool AINavigationInProgress();
    void AINavigationAlert(EntityPtr EntityToBeAwareOf);
    void BlockAINavigation(bool Enabled) { blockNavAI = Enabled; }

    // ---------------------------------------------------------------- input
    // The action's input went down this frame (Press) or is held (Hold); the scroll wheel
    // also cycles weapons when `cycleWeaponsUsingMouseScroll` is set.
    bool ButtonPressed(ControllerButtonPressState State, ControllerButtonPressType PressType);
    bool CurrentScrollAbilityButtonPressed(bool OnPress);
    // False for an AI kept from system triggers and with the cancel input off.
    bool CancelTriggered();
    // Frame steps 16, 2 and 3, and start-up step 3.
    void CheckForCancelInput();
    void KeyInputRecorder();
    void CheckForIdleToggle();
    void GenerateListOfAbilityInputComboKeys();
    // The history lives from a key press to the next expiry, overflow or interruption.
    std::vector<platform::KeyCode>& GetRecordedKeyInputHistory() { return recordedKeyInputHistory; }
    // A switch requested while one runs is dropped.
    engine::Routine SwitchIdleMode(bool Instant);
    engine::Routine ToggleIdleMode(bool Enabled, bool Instant);

    // ---------------------------------------------------------------- weapons
    // Look-ups by ID or name; a weapon that is not found gives none, false or empty text.
    WeaponPtr FindWeapon(const std::string& WeaponName);
    DetailMap GetWeaponDetails(int WeaponID);
    DetailMap GetWeaponDetails(const std::string& WeaponName);
    int NoOfEnabledWeapons();
    std::string GetWeaponIcon(int WeaponID);
    bool IsWeaponEnabled(int WeaponID);
    bool IsWeaponEnabled(const std::string& WeaponName);
    std::string GetWeaponEquipKey(int WeaponID);
    std::string GetWeaponEquipKey(const std::string& WeaponName);
    std::vector<QOR_AnimationsRunner*> GetCurrentEquippedWeaponAnimationRunners();
    std::vector<engine::Animator*> GetCurrentEquippedWeaponAnimators();
    void ActivateWeaponTrailOnCurrentEquippedWeapon(float Duration, float Delay, int GraphicIteration,
                                                    AbilityPtr ActivatedAbility);
    void InterruptWeaponTrailOnCurrentEquippedWeapon();
    // Frame steps 4, 5 and 18.
    void WeaponWatcher();
    void WeaponBlockAndParryWatcher();
    void CheckAmmoReload();

    // One toggle at a time: a request while one runs is refused, not queued. A switch holds
    // the gate from the old weapon's unequip to the new one's equip, so the record always names
    // the weapon in hand and a refused request changes neither the record nor the models.
    engine::Routine ToggleWeapon(WeaponPtr Weapon, WeaponState ToggleType, bool QuickToggle);
    engine::Routine EquipWeapon(int WeaponID, bool QuickToggle);
    engine::Routine EquipWeapon(const std::string& WeaponName, bool QuickToggle);
    engine::Routine EquipWeapon(WeaponPtr Weapon);
    engine::Routine UnEquipCurrentEquippedWeapon(bool QuickToggle);
    // Only enabled weapons that take part in cycling; the equipped one may be found again.
    engine::Routine EquipNextWeapon(bool QuickToggle);
    engine::Routine EquipPreviousWeapon(bool QuickToggle);
    engine::Routine SetupWeapons(int EquipWeaponID, bool QuickToggle);
    engine::Routine DropCurrentWeapon(bool SkipNextWeaponEquip);
    bool EnableWeapon(int WeaponID, bool EquipWeapon, bool RunSetup);
    bool EnableWeapon(const std::string& WeaponName, bool EquipWeapon, bool RunSetup);
    bool DisableWeapon(int WeaponID);
    bool DisableWeapon(const std::string& WeaponName);
    void ToggleWeaponEnableState(int WeaponID);
    void ToggleWeaponEnableState(const std::string& WeaponName);
    // The weapon leaves the run-time list with its models and effect objects; a drop object
    // lying in the world stays.
    void DeleteWeapon(int WeaponID);
    void DeleteWeapon(const std::string& WeaponName);

    // Blocking and parrying with the equipped weapon; each request checks its own refusals.
    void StartWeaponBlocking();
    void StopWeaponBlocking();
    void ActivateWeaponParry();
    engine::Routine RefreshWeaponBlocking(float Delay);
    // Blocks without input for the duration (for good when it is 0 or less), then locks
    // blocking for the cooldown.
    engine::Routine ActivateAutoWeaponBlock(float Duration, float Cooldown);
    // Whether the hit of the attacker was blocked (parried); a broken block answers false.
    bool ActivateCurrentEquippedWeaponBlockHandler(EntityPtr BlockedEntity, AbilityType Type,
                                                   engine::Vector3 AbilityHitPoint, bool InterruptWeaponBlock,
                                                   bool ReduceWeaponBlockDurability);
    bool ActivateCurrentEquippedWeaponParryHandler(EntityPtr BlockedEntity, AbilityType Type,
                                                   engine::Vector3 AbilityHitPoint, bool IgnoreWeaponParry);
    void ActivateCurrentEquippedWeaponMeleeAttackBlockedReaction();

    // Ammunition of the equipped weapon (false or nothing without one), and by weapon ID.
    void AdjustCurrentEquippedWeaponAmmo(int Value, bool AdjustAmmoOnly);
    bool CurrentEquippedWeaponHasAmmo();
    bool CurrentEquippedWeaponReloadRequired();
    // The reserve only.
    void AdjustWeaponAmmo(int WeaponID, int Value);
    void SetWeaponAmmo(int WeaponID, int Value);
    // The equipped weapon or the current scroll ability is reloading.
    bool IsReloading();

    // ---------------------------------------------------------------- mana and block durability
    // By integration type; outside frameworks are reached through the facade, which reports
    // that none is set up.
    float currentMaxMana();
    void currentMaxMana(float Value);
    float currentMana();
    void currentMana(float Value);
    float currentMaxBlockDurability();
    void currentMaxBlockDurability(float Value);
    float currentBlockDurability();
    void currentBlockDurability(float Value);
    void RestoreMana() { currentMana(currentMaxMana()); }
    void RestoreBlockDurability() { currentBlockDurability(currentMaxBlockDurability()); }
    void AdjustMana(float Amount);
    void AdjustBlockDurability(float Amount);
    void AdjustManaRegen(float Amount);
    void AdjustBlockDurabilityRegen(float Amount);
    void AdjustMaxMana(float Amount, bool RestoreFullMana);
    void AdjustMaxBlockDurability(float Amount, bool RestoreFullBlockDurability);
    void RegenMana();
    void RegenBlockDurability();
    void ShowManaGUI(bool Enabled);
    void UpdateManaGUI();

    // ---------------------------------------------------------------- logs
    // Local date and time, ": ", text; the oldest lines go beyond `kDiagnosticLogLines`.
    static constexpr std::size_t kDiagnosticLogLines = 1000;
    void AddToDiagnosticLog(const std::string& TextLog);
    void ClearDiagnosticLog() { diagnosticLog.clear(); }
    bool LogInformationAbout(LoggingType Type) const;
    // Started, not waited for: the newest `abilityLogMaxLines` lines, optionally hidden after
    // `abilityLogDuration` without a newer line.
    engine::Routine AddToAbilityLog(std::string Text);

    // ---------------------------------------------------------------- events
    void RaiseAbilityActivationEvent(const std::string& AbilityName, int AbilityID);
    void RaiseAbilityActivationCompleteEvent(const std::string& AbilityName, int AbilityID);
    void RaiseAbilityBeforeTargetEvent(int AbilityID, bool Enabled);
    void RaiseTargetSetEvent(engine::GameObject* Target);
    void RaiseSoftTargetSetEvent(engine::GameObject* SoftTarget);
    void RaiseScrollAbilitySetAndUnsetEvent(int ScrollAbilityID, const std::string& ScrollAbilityName, bool Set);

private:
    void CreationSetup();
    void ResetBusyAndLockFlags();
    void StartRepeatingTimers();
    // Replaces a running timer of the same name; a period of 0 or less runs once a frame.
    void StartRepeatingTimer(const std::string& Name, float Delay, float Period, void (QOR_Controller::*Call)());
    void RepeatEachFrame(const std::string& Name, void (QOR_Controller::*Call)());
    // Steps 11 to 19, which idle mode skips.
    void RunTargetingAndInputSteps();
    void BuildCurrentAbilities(const AbilityList& Authored);
    static AbilityPtr CopyElementAbility(const QOR_Ability& Source, const QOR_Ability& Placeholder);
    static WeaponPtr CopyElementWeapon(const Weapon& Placeholder);
    void CreateTargetIndicators();
    void CreateAbilityIndicators();
    void CreateCrossHairOverrideGraphic();
    bool MeleeEntryFinished(const MeleeEntry& Entry) const;
    bool AnimationStateMayStart(ControllerAnimationState State);
    const AnimatorClipRunnerOverride* WeaponOverrideOf(ControllerAnimationState State);
    void SetStateParameter(ControllerAnimationState State, engine::Animator* Animator, bool On);
    engine::Routine StepScrollAbility(int Step, bool ActivateAesthetic);
    engine::Routine SwapScrollAbilities(AbilityPtr Old, AbilityPtr New, bool ActivateAesthetic);
    void SwitchScrollLinkedGroups(bool Enable);
    engine::Routine TakeDownScrollAbility(AbilityPtr ScrollAbility, bool ActivateAesthetic, bool SwitchGroups);
    bool TakeWeaponGate();
    engine::Routine RunWeaponToggle(WeaponPtr Weapon, WeaponState ToggleType, bool QuickToggle);
    engine::Routine SwitchWeapon(WeaponPtr From, WeaponPtr To, bool QuickToggle);
    engine::Routine EquipTarget(WeaponPtr Target, bool QuickToggle);
    // The next weapon that cycles, searching forward or backward from the equipped one.
    WeaponPtr CycleWeapon(int Step);
    void RemoveWeapon(const WeaponPtr& Weapon);
    bool WeaponActionRefused();
    // Alive, active in the scene and within the select range.
    bool StillTargetable(engine::GameObject* Target);
    engine::GameObject* LeewayCandidate(const std::vector<engine::RaycastHit>& Hits, const engine::Ray& Ray,
                                        const engine::RaycastHit* MainHit);
    void ShowMarking(bool Enabled, engine::GameObject* TargetObject, bool Soft);
    void RefreshTabTargets();
    void CrossHairOverrideAnimations(bool Start);
    void RefreshPotentialTargets();
    // Navigation is on, not blocked, the character active and no ability activating.
    bool NavigationFree();
    void NavAnimation(ControllerAnimationState State, bool Start);
    // The first potential target that meets the rule, as the rule finalises it; none: skip it.
    engine::GameObject* RuleTarget(AIRule& Rule);
    bool PerformRule(AIRule& Rule, engine::GameObject* Target);
    void LogWeaponEvent(const std::string& Text, LoggingType Category);
    void RegenValue(float (QOR_Controller::*Read)(), void (QOR_Controller::*Write)(float), float Maximum,
                    float PerTick);
    // Game time before which activation and blocking stay locked.
    double activationLockedUntil = 0.0;
    // Set once the run-time weapons came from the authored list, so deleting them all keeps
    // them deleted.
    bool currentWeaponsBuilt = false;
    double hitRestrictedUntil = 0.0;
    double weaponParryPreventedUntil = 0.0;
    double weaponBlockingPreventedUntil = 0.0;
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::QOR_Controller::AutoTargetType, "Auto", "Hold", "Press");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Controller::ControllerButtonPressType, "Press", "Hold");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Controller::ControllerAnimationState, "CrossHairOverride", "AINavWander",
                  "AINavMoveToDestination", "AINavRotateAroundLeft", "AINavRotateAroundRight", "AINavMoveBack",
                  "AINavMoveForward", "AINavFalling");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Controller::ControllerGraphicType, "CrossHairOverride");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Controller::AIRuleTarget, "Original", "Self", "Nearest", "TargetOfNearest");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Controller::AIAction, "ActivateAbility", "ActivateAbilityGroup", "ActivateBlocking",
                  "EquipWeapon");

// The rule record completes the controller's field list, so it comes with the controller.
#include "combat/controller/qor_ai_rule.h"
