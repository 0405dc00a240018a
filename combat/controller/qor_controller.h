#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/qor_animator_clip_runner_override.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_toolkit_records.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace QORToolkit {

class QOR_AnimationsRunner;

// Members of the controller that the weapon, ability, targeting, group, icon, AI and display
// parts of the controller fill in. Until then each gives its empty result: false, 0, none,
// an empty list or a routine that ends at once.
// clang-format off
#define QOR_CONTROLLER_PENDING_MEMBERS(X) \
X(engine::GameObject*, GetCurrentTarget, ()) \
X(engine::GameObject*, GetCurrentSoftTarget, ()) \
X(void, SetNewTarget, (engine::GameObject* Target)) \
X(void, SelectNewTarget, (TargetType Type, bool SoftTargetOverride)) \
X(bool, NewTargetSelected, (TargetType Type)) \
X(void, RemoveTarget, (bool BypassRestrictions)) \
X(void, RemoveSoftTarget, (bool BypassRestrictions)) \
X(std::vector<WeaponPtr>, CurrentWeapons, ()) \
X(WeaponPtr, CurrentEquippedWeapon, ()) \
X(std::vector<QOR_AnimationsRunner*>, GetCurrentEquippedWeaponAnimationRunners, ()) \
X(std::vector<engine::Animator*>, GetCurrentEquippedWeaponAnimators, ()) \
X(bool, IsReloading, ()) \
X(void, AdjustCurrentEquippedWeaponAmmo, (int Value, bool AdjustAmmoOnly)) \
X(bool, CurrentEquippedWeaponHasAmmo, ()) \
X(bool, CurrentEquippedWeaponReloadRequired, ()) \
X(WeaponPtr, FindWeapon, (int WeaponID)) \
X(WeaponPtr, FindWeapon, (const std::string& WeaponName)) \
X(std::vector<int>, FindIconsLinkedToWeapon, (int WeaponID)) \
X(DetailMap, GetWeaponDetails, (int WeaponID)) \
X(std::string, GetWeaponIcon, (int WeaponID)) \
X(bool, IsWeaponEnabled, (int WeaponID)) \
X(bool, IsWeaponEnabled, (const std::string& WeaponName)) \
X(std::string, GetWeaponEquipKey, (int WeaponID)) \
X(std::string, GetWeaponEquipKey, (const std::string& WeaponName)) \
X(void, DeleteWeapon, (const std::string& WeaponName)) \
X(void, DeleteWeapon, (int WeaponID)) \
X(engine::Routine, EquipWeapon, (int WeaponID, bool QuickToggle)) \
X(engine::Routine, EquipWeapon, (const std::string& WeaponName, bool QuickToggle)) \
X(engine::Routine, UnEquipCurrentEquippedWeapon, (bool QuickToggle)) \
X(engine::Routine, EquipNextWeapon, (bool QuickToggle)) \
X(engine::Routine, EquipPreviousWeapon, (bool QuickToggle)) \
X(void, ActivateWeaponParry, ()) \
X(bool, ActivateCurrentEquippedWeaponParryHandler, (EntityPtr BlockedEntity, AbilityType Type, engine::Vector3 AbilityHitPoint, bool IgnoreWeaponParry)) \
X(engine::Routine, ActivateAutoWeaponBlock, (float Duration, float Cooldown)) \
X(void, StopWeaponBlocking, ()) \
X(bool, ActivateCurrentEquippedWeaponBlockHandler, (EntityPtr BlockedEntity, AbilityType Type, engine::Vector3 AbilityHitPoint, bool InterruptWeaponBlock, bool ReduceWeaponBlockDurability)) \
X(void, ActivateCurrentEquippedWeaponMeleeAttackBlockedReaction, ()) \
X(engine::Routine, DropCurrentWeapon, (bool SkipNextWeaponEquip)) \
X(void, AdjustWeaponAmmo, (int WeaponID, int Value)) \
X(void, SetWeaponAmmo, (int WeaponID, int Value)) \
X(bool, EnableWeapon, (int WeaponID, bool EquipWeapon, bool RunSetup)) \
X(bool, EnableWeapon, (const std::string& WeaponName, bool EquipWeapon, bool RunSetup)) \
X(bool, DisableWeapon, (int WeaponID)) \
X(bool, DisableWeapon, (const std::string& WeaponName)) \
X(void, ToggleWeaponEnableState, (const std::string& WeaponName)) \
X(void, ToggleWeaponEnableState, (int WeaponID)) \
X(void, ActivateWeaponTrailOnCurrentEquippedWeapon, (float Duration, float Delay, int GraphicIteration, AbilityPtr ActivatedAbility)) \
X(void, InterruptWeaponTrailOnCurrentEquippedWeapon, ()) \
X(AbilityPtr, CurrentScrollAbility, ()) \
X(void, TriggerAbility, (int AbilityID)) \
X(void, TriggerAbility, (const std::string& AbilityName)) \
X(void, ForceAbilityActivation, (int AbilityID)) \
X(void, ForceAbilityActivation, (const std::string& AbilityName)) \
X(void, TriggerCurrentScrollAbility, ()) \
X(void, ApplyAbilitiesEffects, (int AbilityID, engine::GameObject* EffectTarget, bool AddedBySplash)) \
X(void, ApplyAbilitiesEffects, (const std::string& AbilityName, engine::GameObject* EffectTarget, bool AddedBySplash)) \
X(bool, IsAbilityEnabled, (int AbilityID)) \
X(bool, IsAbilityEnabled, (const std::string& AbilityName)) \
X(bool, IsAbilityPrimed, (int AbilityID)) \
X(bool, IsAbilityPrimed, (const std::string& AbilityName)) \
X(std::vector<std::string>, GetAllAbilityNames, (bool EnabledOnly)) \
X(std::string, GetScrollAbilityActivationKey, ()) \
X(std::string, GetAbilityKey, (int AbilityID)) \
X(std::string, GetAbilityKey, (const std::string& AbilityName)) \
X(AbilityPtr, FindAbility, (const std::string& AbilityName)) \
X(DetailMap, GetAbilityDetails, (int AbilityID)) \
X(DetailMap, GetAbilityDetails, (const std::string& AbilityName)) \
X(std::string, GetAbilityIcon, (int AbilityID)) \
X(int, GetAbilityNextAvaliableComboID, (int AbilityID, bool AIActivated)) \
X(int, GetAbilityNextAvaliableComboID, (const std::string& AbilityName, bool AIActivated)) \
X(bool, IsAbilityLastInComboChain, (int AbilityID)) \
X(bool, IsAbilityLastInComboChain, (const std::string& AbilityName)) \
X(float, GetAbilityRemainingCooldown, (const std::string& AbilityName, bool ReturnPercentage)) \
X(float, GetAbilityRemainingCooldown, (int AbilityID, bool ReturnPercentage)) \
X(bool, CancelTriggered, ()) \
X(void, EnableAbilitiesAfterEvent, (int AbilityID, AbilityEvent Event)) \
X(void, AddToActiveMeleeAbilities, (AbilityPtr Ability, engine::GameObject* AbilityObject)) \
X(void, RemoveFromActiveMeleeAbilities, (AbilityPtr Ability, int AbilityObjDisabledCountToRemove)) \
X(bool, AbilityActivationCurrentlyInterrupted, ()) \
X(engine::Routine, SetupWeaponsAndScrollAbilities, (int EquipWeaponID, bool QuickToggle)) \
X(bool, CurrentScrollAbilityButtonPressed, (bool OnPress)) \
X(void, AdjustAbilityAmmo, (int AbilityID, int Value)) \
X(void, EnableAbility, (const std::string& AbilityName)) \
X(void, EnableAbility, (int AbilityID)) \
X(engine::Routine, EnableAbilityForDuration, (int AbilityID, float Duration)) \
X(void, DisableAbility, (const std::string& AbilityName)) \
X(void, DisableAbility, (int AbilityID)) \
X(void, ToggleAbilityEnableState, (const std::string& AbilityName)) \
X(void, ToggleAbilityEnableState, (int AbilityID)) \
X(void, DeleteAbility, (const std::string& AbilityName)) \
X(void, DeleteAbility, (int AbilityID)) \
X(int, ScrollAbilityCount, ()) \
X(void, EquipScrollAbility, (int AbilityID)) \
X(void, EquipScrollAbility, (const std::string& AbilityName)) \
X(void, EquipNextScrollAbility, (bool ActivateAesthetic)) \
X(void, EquipPreviousScrollAbility, (bool ActivateAesthetic)) \
X(void, DisableCurrentScrollAbility, (bool MinNumberOfEnabledConstraint, int MinNumberOfEnabledToDisable)) \
X(void, SwapCurrentScrollAbility, (int NewScrollAbilityID, bool MinNumberOfEnabledConstraint, int MinNumberOfEnabledToDisable)) \
X(EffectList, GetAbilitiesEffects, (int AbilityID)) \
X(EffectList, GetAbilitiesEffects, (const std::string& AbilityName)) \
X(AbilityGroupPtr, FindAbilityGroup, (int AbilityGroupID)) \
X(AbilityGroupPtr, FindAbilityGroup, (const std::string& AbilityGroupName)) \
X(void, ShowAbilityGroupsGUI, (bool Enabled)) \
X(void, AdjustAbilityGroupsEnablePoints, (int GroupID, float AdjustmentValue)) \
X(void, ToggleAbilityGroup, (int GroupID, bool Enabled)) \
X(void, DeleteAbilityGroup, (const std::string& GroupName)) \
X(void, DeleteAbilityGroup, (int GroupID)) \
X(IconPtr, FindIconUI, (int IconID)) \
X(IconPtr, FindIconUI, (const std::string& IconName)) \
X(void, AddIconUI, (IconPtr Icon)) \
X(void, RemoveIconUI, (IconPtr Icon)) \
X(void, DeleteIconUI, (const std::string& IconName)) \
X(void, DeleteIconUI, (int IconID)) \
X(engine::Routine, ToggleIdleMode, (bool Enabled, bool Instant)) \
X(engine::Routine, AddGlobalElementAtRunTime, (GlobalElementPtr GlobalElement, bool EquipWeapon, bool EnableGameTypeModification, QOR_GlobalPortal::GameType GameTypeModification)) \
X(void, AdjustNavSpeed, (float SpeedAdjustment)) \
X(void, AINavigationAlert, (EntityPtr EntityToBeAwareOf)) \
X(void, AINavigationStopDestinationBehaviours, ()) \
X(void, ClearAINavigationDestination, ()) \
X(void, ShowManaGUI, (bool Enabled)) \
X(engine::Routine, AddToAbilityLog, (const std::string& Text))
// clang-format on

// The combat component of one character. Other toolkit parts reach it through the
// character's entity facade.
class QOR_Controller : public engine::Behaviour {
public:
    // A weapon of the character. Its graphics are what a tag search looks through first.
    struct Weapon {
        std::vector<engine::GameObject*> GetWeaponGraphics() const { return {}; }
    };
    struct AbilityGroup;
    using AnimatorClipRunnerOverride = QORToolkit::AnimatorClipRunnerOverride;
    using WeaponPtr = std::shared_ptr<Weapon>;
    using AbilityGroupPtr = std::shared_ptr<AbilityGroup>;

    // The component sits on a child object; the character is its parent.
    bool isChildInHierarchy = false;
    bool enableTagConversions = false;
    std::vector<QOR_Utilities::TagConverter> tagConversions;

    // Mana and block durability, held here for the toolkit's own integration type.
    float maxMana = 500.0f;
    float manaQOR = 500.0f;
    QORIntegrationType manaIntergrationType = QORIntegrationType::QOR;
    std::string gcManaID = "mana";
    float manaRegenPerSecond = 3.0f;
    bool fullManaOnEnable = true;
    float maxBlockDurability = 500.0f;
    float blockDurabilityQOR = 500.0f;
    QORIntegrationType blockDurabilityIntergrationType = QORIntegrationType::QOR;
    std::string gcBlockDurabilityID = "blockdurability";
    float blockDurabilityRegenPerSecond = 10.0f;
    bool blockDurabilityRegenWhenNotBlocking = true;
    bool fullBlockDurabilityOnEnable = true;

    // Percentages where 100 means unchanged.
    float globalAbilityInitiationSpeedAdjustment = 100.0f;
    float globalAbilityCoolDownAdjustment = 100.0f;
    float globalAbilityPrepareTimeAdjustment = 100.0f;
    float globalAbilityMissChance = 0.0f;
    engine::Vector3 abilityMissMinOffset{-7.0f, 0.0f, -6.0f};
    engine::Vector3 abilityMissMaxOffset{8.0f, 7.0f, 6.0f};
    bool hitsPreventCasting = true;
    bool hitsInterruptCasting = true;
    float hitsPreventCastingDuration = 1.5f;

    bool inIdleMode = false;
    bool enableAI = false;
    bool aiRestrictSystemTriggers = true;
    TargetSelectType targetSelectType = TargetSelectType::None;
    bool crosshairEnabled = false;
    float crosshairPositionX = 0.5f;
    float crosshairPositionY = 0.5f;
    bool showCrossHairOnKey = false;

    // Logs.
    bool enableDiagnosticLogging = false;
    bool logDiagnosticToConsole = false;
    std::vector<std::string> diagnosticLog;
    bool logReadyToCastAgain = false;
    bool logRange = true;
    bool logFacingTarget = true;
    bool logFpsSelection = false;
    bool logTargetSelection = false;
    bool logSoftTargetSelection = false;
    bool logWorldSelection = false;
    bool logAbilityActivationError = false;
    bool logNoMana = false;
    bool logPreparing = false;
    bool logAbilityInterruption = false;
    bool logInitiating = false;
    bool logAbilityActivation = false;
    bool logScrollAbilityEquip = false;
    bool logAmmoInformation = false;
    bool logBlockingInformation = false;
    bool logWeaponInformation = false;
    bool logParryInformation = false;

    // References to the scene, found by the by-name references.
    QOR_CameraReference entityCamera;
    QOR_SliderReference preparingAbilityGUIBar;
    QOR_TextReference preparingAbilityGUIText;
    QOR_TextReference abilityLogGUIText;
    QOR_TextReference scrollAbilityammoGUIText;
    QOR_TextReference weaponAmmoGUIText;
    QOR_RawImageReference scrollAbilityImageGUI;
    QOR_RawImageReference weaponImageGUI;

    // The authored abilities; until global elements expand them they are also the run-time list.
    AbilityList Abilities;

    // Run-time state.
    std::vector<AbilityGroupPtr> AbilityGroups;
    AbilityList activatingAbilities;
    engine::Ref<engine::GameObject> worldTargetObject;
    engine::Vector3 worldTargetPosition{0.0f};
    std::vector<platform::KeyCode> recordedKeyInputHistory;
    bool hitRestrictsAbilityActivation = false;
    platform::KeyCode currentComboKey = platform::KeyCode::None;
    std::string currentComboButton;
    engine::Ref<engine::GameObject> abilityRangeIndicatorObj;
    engine::Ref<engine::GameObject> abilityWorldTargetIndicatorObj;
    engine::Ref<engine::GameObject> abilityMouseTargetIndicatorObj;
    float tempAbilityActivationIntervalAdjustment = 0.0f;
    bool toggledAbilityRestrictsAbilityActivation = false;
    bool blockNavAI = false;
    bool showCrossHairOverride = false;
    bool weaponParryingDisabled = false;
    bool weaponBlockingDisabled = false;
    bool canActivateAbilities = true;
    std::shared_ptr<QOR_IEntity> meEntity;
    engine::Ref<engine::Transform> meTransform;

    engine::Event<std::string, int> onAbilityActivation;
    engine::Event<std::string, int> onAbilityActivationComplete;
    engine::Event<int, bool> onAbilityBeforeTarget;
    engine::Event<engine::GameObject*> onTargetSet;
    engine::Event<engine::GameObject*> onSoftTargetSet;
    engine::Event<int, std::string, bool> onScrollAbilitySetAndUnset;

    template <class F> void Fields(F& f) {
        f("Abilities", Abilities);
        f("isChildInHierarchy", isChildInHierarchy);
        f("enableTagConversions", enableTagConversions);
        f("tagConversions", tagConversions);
        f("maxMana", maxMana);
        f("manaQOR", manaQOR);
        f("manaIntergrationType", manaIntergrationType);
        f("gcManaID", gcManaID);
        f("manaRegenPerSecond", manaRegenPerSecond);
        f("fullManaOnEnable", fullManaOnEnable);
        f("maxBlockDurability", maxBlockDurability);
        f("blockDurabilityQOR", blockDurabilityQOR);
        f("blockDurabilityIntergrationType", blockDurabilityIntergrationType);
        f("gcBlockDurabilityID", gcBlockDurabilityID);
        f("blockDurabilityRegenPerSecond", blockDurabilityRegenPerSecond);
        f("blockDurabilityRegenWhenNotBlocking", blockDurabilityRegenWhenNotBlocking);
        f("fullBlockDurabilityOnEnable", fullBlockDurabilityOnEnable);
        f("globalAbilityInitiationSpeedAdjustment", globalAbilityInitiationSpeedAdjustment);
        f("globalAbilityCoolDownAdjustment", globalAbilityCoolDownAdjustment);
        f("globalAbilityPrepareTimeAdjustment", globalAbilityPrepareTimeAdjustment);
        f("globalAbilityMissChance", globalAbilityMissChance);
        f("abilityMissMinOffset", abilityMissMinOffset);
        f("abilityMissMaxOffset", abilityMissMaxOffset);
        f("hitsPreventCasting", hitsPreventCasting);
        f("hitsInterruptCasting", hitsInterruptCasting);
        f("hitsPreventCastingDuration", hitsPreventCastingDuration);
        f("inIdleMode", inIdleMode);
        f("enableAI", enableAI);
        f("aiRestrictSystemTriggers", aiRestrictSystemTriggers);
        f("targetSelectType", targetSelectType);
        f("crosshairEnabled", crosshairEnabled);
        f("crosshairPositionX", crosshairPositionX);
        f("crosshairPositionY", crosshairPositionY);
        f("showCrossHairOnKey", showCrossHairOnKey);
        f("enableDiagnosticLogging", enableDiagnosticLogging);
        f("logDiagnosticToConsole", logDiagnosticToConsole);
        f("diagnosticLog", diagnosticLog);
        f("logReadyToCastAgain", logReadyToCastAgain);
        f("logRange", logRange);
        f("logFacingTarget", logFacingTarget);
        f("logFpsSelection", logFpsSelection);
        f("logTargetSelection", logTargetSelection);
        f("logSoftTargetSelection", logSoftTargetSelection);
        f("logWorldSelection", logWorldSelection);
        f("logAbilityActivationError", logAbilityActivationError);
        f("logNoMana", logNoMana);
        f("logPreparing", logPreparing);
        f("logAbilityInterruption", logAbilityInterruption);
        f("logInitiating", logInitiating);
        f("logAbilityActivation", logAbilityActivation);
        f("logScrollAbilityEquip", logScrollAbilityEquip);
        f("logAmmoInformation", logAmmoInformation);
        f("logBlockingInformation", logBlockingInformation);
        f("logWeaponInformation", logWeaponInformation);
        f("logParryInformation", logParryInformation);
    }

#define QOR_DECLARE_PENDING(R, name, params) R name params;
    QOR_CONTROLLER_PENDING_MEMBERS(QOR_DECLARE_PENDING)
#undef QOR_DECLARE_PENDING
    // The controller's one overridable operation.
    virtual void ToggleAbilityGroup(const std::string& GroupName, bool Enabled);

    // Logs: local date and time, ": ", text.
    void AddToDiagnosticLog(const std::string& TextLog);
    bool LogInformationAbout(LoggingType Type) const;
    // The camera of `entityCamera`, else the scene's main camera.
    engine::Camera* GetEntitiesCamera() const;

    // Mana and block durability by integration type; outside frameworks are reached through
    // the facade, which reports that none is set up.
    float currentMaxMana();
    void currentMaxMana(float Value);
    float currentMana();
    void currentMana(float Value);
    float currentMaxBlockDurability();
    void currentMaxBlockDurability(float Value);
    float currentBlockDurability();
    void currentBlockDurability(float Value);
    void AdjustMana(float Amount);
    void AdjustBlockDurability(float Amount);
    void AdjustManaRegen(float Amount);
    void AdjustBlockDurabilityRegen(float Amount);
    void AdjustMaxMana(float Amount, bool RestoreFullMana);
    void AdjustMaxBlockDurability(float Amount, bool RestoreFullBlockDurability);

    // Global ability adjustments: percentages, never below 0.1 after an adjustment.
    void AdjustGlobalAbilityMissChance(float Value) { globalAbilityMissChance += Value; }
    engine::Vector3 GetMissChancePositionOffset() const;
    void AdjustAbilityGlobalPrepareTime(float Value);
    void AdjustAbilityGlobalInitiationSpeedAdjustment(float Value);
    void AdjustAbilityGlobalCooldown(float Value);
    float GetAbilityGlobalPrepareTimeAdjustment() const;
    float GetAbilityGlobalInitiationSpeedAdjustment() const;
    float GetAbilityGlobalCooldownAdjustment() const;

    // Activation switches.
    bool CanActivateAbilitiesFromTriggers() const { return !(enableAI && aiRestrictSystemTriggers); }
    bool IsCrossHairOverrideActive(bool ReturnTrueIfNotSetup) const;
    void EnableAbilityActivation() { canActivateAbilities = true; }
    void DisableAbilityActivation() { canActivateAbilities = false; }
    void TemporarilyDisableAbilityActivation(float Duration);
    void ActivateHitInterruptsAbilityActivation();
    void ActivateHitRestrictsAbilityActivation();
    void ActivateHitRestrictsAbilityActivation(float Duration);
    void DisableHitRestrictsAbilityActivation() { hitRestrictsAbilityActivation = false; }
    engine::Routine PreventWeaponParryForDuration(float Duration);
    engine::Routine PreventWeaponBlockingForDuration(float Duration);

    // Abilities and their activation.
    AbilityList CurrentAbilities() { return Abilities; }
    AbilityPtr FindAbility(int AbilityID);
    void SetAbilityKey(int AbilityID, platform::KeyCode Key, EntityPtr Originator);
    void SetAbilityKey(int AbilityID, const std::string& KeyButton, EntityPtr Originator);
    // No ability activating, activation switched on and no toggle holding it off.
    bool AbilityActivationPermitted();
    bool IsActivatingAbility() { return !activatingAbilities.empty(); }
    bool IsActivatingAbility(AbilityPtr Ability);
    void AddToActivatingAbilities(AbilityPtr Ability);
    void RemoveFromActivatingAbilities(AbilityPtr Ability);
    void InterruptAbilityActivation(bool HitInterrupted);

    // Events, raised to their subscribers with these arguments.
    void RaiseAbilityActivationEvent(const std::string& AbilityName, int AbilityID);
    void RaiseAbilityActivationCompleteEvent(const std::string& AbilityName, int AbilityID);
    void RaiseAbilityBeforeTargetEvent(int AbilityID, bool Enabled);
    void RaiseTargetSetEvent(engine::GameObject* Target);
    void RaiseSoftTargetSetEvent(engine::GameObject* SoftTarget);
    void RaiseScrollAbilitySetAndUnsetEvent(int ScrollAbilityID, const std::string& ScrollAbilityName, bool Set);

    // Cancels the timers, stops the routines and runs the creation set-up again.
    void Reload();

    void Awake() override;
    void OnDestroy() override;

private:
    void CreationSetup();
    void ScheduleHitRestrictionEnd(float Duration);
};

using WeaponPtr = QOR_Controller::WeaponPtr;
using AbilityGroupPtr = QOR_Controller::AbilityGroupPtr;

}  // namespace QORToolkit
