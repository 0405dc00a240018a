/*
 * Lists a weapon's settings as a macro table that calls X once per setting, so one list can be
 * expanded into different code. The smaller macros take a prefix p and paste it onto fixed
 * endings: QOR_WEAPON_PARAMETER(X, weaponParry) yields weaponParryAnimatorParameter and three more
 * names. The last two macros are the values for X, one declaring members and one visiting them.
 * Nothing is included here, so types such as Ints and StartingPosition must be known where the
 * table is expanded. Notes inside the table use block comments, because a line comment would
 * swallow the joined lines after it.
 */
#pragma once
// The weapon's stored settings in declaration order, one line each: X(type, name, default).
// The record declares its members and its field list from this one table. Run-time state is
// not here: it is not part of the stored form.

// A clip played through animation runners: clip, mask, speed and delay.
#define QOR_WEAPON_RUNNER_CLIP(X, p)                      \
    X(QOR_AnimationClipReference, p##AnimationRunnerClip, {}) \
    X(QOR_AvatarMaskReference, p##AnimationRunnerMask, {})    \
    X(float, p##AnimationRunnerClipSpeed, 1.0f)               \
    X(float, p##AnimationRunnerClipDelay, 0.0f)

// Three separate flags, so a clip can be meant for several targets at once; by default only the
// entity is on. They are apart from the clip macro because the situations combine them
// differently: the full set puts a clip duration between the two, reloadWeapon has no such
// duration, and weaponDrop takes the clip and a duration but no targets. A flag added here
// therefore appears in the full sets, reloadWeapon and weaponBlock, but not in weaponDrop. The
// last line has no backslash; one added there would pull the following line into the macro.
#define QOR_WEAPON_RUNNER_TARGETS(X, p)                  \
    X(bool, p##AnimationRunnerOnEntity, true)             \
    X(bool, p##AnimationRunnerOnScrollGraphic, false)     \
    X(bool, p##AnimationRunnerOnWeapon, false)

// An animator parameter: name, type and the values written on start and on end.
#define QOR_WEAPON_PARAMETER(X, p)                                                   \
    X(std::string, p##AnimatorParameter, {})                                         \
    X(AnimatorParameterType, p##AnimatorParameterType, AnimatorParameterType::Float) \
    X(std::string, p##AnimatorOnValue, {})                                           \
    X(std::string, p##AnimatorOffValue, {})

// The counterpart of the runner targets for the animator parameter. The names differ only in
// AnimateOn against AnimationRunnerOn, so weaponBlockAnimateOnEntity and
// weaponBlockAnimationRunnerOnEntity are two members that are set separately. In the full set an
// AnimatorDuration of 3 seconds stands before these flags. reloadWeapon and weaponBlock use the
// flags directly after the parameter and so have no AnimatorDuration member, while weaponDrop has
// that duration but no flags. Code that pastes or picks names by situation has to allow for these
// gaps.
#define QOR_WEAPON_ANIMATE_TARGETS(X, p)         \
    X(bool, p##AnimateOnEntity, true)             \
    X(bool, p##AnimateOnScrollGraphic, false)     \
    X(bool, p##AnimateOnWeapon, false)

// The full set of one weapon situation.
#define QOR_WEAPON_ANIMATION_SET(X, p)                  \
    QOR_WEAPON_RUNNER_CLIP(X, p)                        \
    X(float, p##AnimationRunnerClipDuration, 1.0f)      \
    QOR_WEAPON_RUNNER_TARGETS(X, p)                     \
    QOR_WEAPON_PARAMETER(X, p)                          \
    X(float, p##AnimatorDuration, 3.0f)                 \
    QOR_WEAPON_ANIMATE_TARGETS(X, p)

// An effect object shown for a while: templates, timing and where it appears.
#define QOR_WEAPON_GRAPHIC_SET(X, p)                                    \
    X(QOR_GameObjectReference, p##Graphic, {})                          \
    X(QOR_GameObjectReference, p##SubGraphic, {})                       \
    X(float, p##AestheticDuration, 2.0f)                                \
    X(float, p##AestheticDelay, 0.0f)                                   \
    X(StartingPosition, p##StartPosition, StartingPosition::Self)       \
    X(QOR_GameObjectReference, p##PositionOnObject, {})                 \
    X(std::string, p##PositionOnTag, {})                                \
    X(engine::Vector3, p##AestheticsPositionOffset, engine::Vector3(0.0f)) \
    X(float, p##AestheticsPositionForwardOffset, 0.0f)                  \
    X(float, p##AestheticsPositionRightOffset, 0.0f)

// clang-format off
#define QOR_WEAPON_SETTINGS(X) \
/* identity and enable state; a global weapon entry stands for the element's weapon */ \
X(GlobalElementPtr, globalWeapon, {}) \
X(GlobalElementPtr, globalElementSource, {}) \
X(bool, globalWeaponOverrideEnableStatus, false) \
X(std::string, weaponName, {}) \
X(int, weaponID, 0) \
X(std::string, weaponDescription, " ") \
X(QOR_Texture2DReference, weaponIconImage, {}) \
X(bool, inspectorEquipWeapon, false) \
X(bool, weaponEnabled, true) \
X(bool, allowWeaponGroupAssignment, false) \
X(Ints, assignedGroupIDs, {}) \
X(Strings, assignedGroupNames, {}) \
/* equip rules */ \
X(bool, enableAbilitiesWhenEquipped, false) \
X(Ints, enableAbilityIDs, {}) \
X(Strings, enableAbilityStrings, {}) \
X(bool, disableAllOtherAbilitiesNotListed, false) \
X(bool, disableAllAbilitiesLinkedToOtherWeapons, true) \
X(bool, disableAbilitiesWhenEquipped, false) \
X(Ints, disableAbilityIDs, {}) \
X(Strings, disableAbilityStrings, {}) \
X(bool, enableAllOtherAbilitiesNotListed, false) \
X(bool, enableAbilityGroupsWhenEquipped, false) \
X(Ints, enableAbilityGroupIDs, {}) \
X(Strings, enableAbilityGroupNames, {}) \
X(bool, disableAllOtherGroupsNotListed, false) \
X(bool, disableAbilityGroupWhenEquipped, false) \
X(Ints, disableAbilityGroupIDs, {}) \
X(Strings, disableAbilityGroupNames, {}) \
X(bool, enableAllOtherGroupsNotListed, false) \
X(bool, weaponToggleObjectsOnEquipStateChange, false) \
X(std::vector<QOR_GameObjectReference>, weaponToggleGameObjects, {}) \
X(bool, weaponSwitchTemporarilyDisableMovement, true) \
X(bool, weaponSwitchDisableMovementFreezePosition, false) \
X(bool, weaponSwitchDisableMovementDisableComponents, true) \
X(bool, weaponSwitchTemporarilyDisableAbilityActivation, true) \
X(float, disableAbilityActivationDuration, 1.0f) \
X(float, enableDuration, 1.0f) \
X(float, disableDuration, 1.0f) \
X(bool, enableWeaponOnCycle, true) \
X(bool, enableWeaponOnInput, false) \
X(InputType, weaponEnableInputType, InputType::Key) \
X(std::string, weaponEnableButton, {}) \
X(platform::KeyCode, weaponEnableKey, platform::KeyCode::None) \
/* models, animator overrides and hand IK */ \
X(std::vector<WeaponObj>, weaponGraphics, {}) \
X(bool, useWeaponAnimatorOverrides, false) \
X(std::vector<AnimatorClipRunnerOverride>, weaponAnimatorClipRunnerOverrides, {}) \
X(bool, overrideWithCKCharacterState, false) \
X(bool, useWeaponEquipAnimations, true) \
X(WeaponIKTargetType, weaponLeftHandIKTargetType, WeaponIKTargetType::None) \
X(WeaponIKTargetType, weaponRightHandIKTargetType, WeaponIKTargetType::None) \
X(float, weaponLeftHandIKWeight, 1.0f) \
X(float, weaponRightHandIKWeight, 1.0f) \
X(float, weaponLeftHandIKTransitionSpeed, 0.5f) \
X(float, weaponRightHandIKTransitionSpeed, 0.5f) \
X(QOR_GameObjectReference, weaponLeftHandIKOnObject, {}) \
X(QOR_GameObjectReference, weaponRightHandIKOnObject, {}) \
X(std::string, weaponLeftHandIKOnTag, {}) \
X(std::string, weaponRightHandIKOnTag, {}) \
/* animation sets */ \
QOR_WEAPON_ANIMATION_SET(X, weaponEnable) \
QOR_WEAPON_ANIMATION_SET(X, weaponDisable) \
QOR_WEAPON_RUNNER_CLIP(X, reloadWeapon) \
QOR_WEAPON_RUNNER_TARGETS(X, reloadWeapon) \
QOR_WEAPON_PARAMETER(X, reloadWeapon) \
QOR_WEAPON_ANIMATE_TARGETS(X, reloadWeapon) \
QOR_WEAPON_ANIMATION_SET(X, weaponParry) \
QOR_WEAPON_RUNNER_CLIP(X, weaponBlock) \
X(float, weaponBlockAnimationRunnerClipDuration, 1.0f) \
QOR_WEAPON_RUNNER_TARGETS(X, weaponBlock) \
QOR_WEAPON_PARAMETER(X, weaponBlock) \
QOR_WEAPON_ANIMATE_TARGETS(X, weaponBlock) \
QOR_WEAPON_ANIMATION_SET(X, weaponBlockReaction) \
QOR_WEAPON_ANIMATION_SET(X, weaponMeleeAttackReflected) \
QOR_WEAPON_ANIMATION_SET(X, weaponCrosshairOverride) \
QOR_WEAPON_RUNNER_CLIP(X, weaponDrop) \
X(float, weaponDropAnimationRunnerClipDuration, 1.0f) \
QOR_WEAPON_PARAMETER(X, weaponDrop) \
X(float, weaponDropAnimatorDuration, 3.0f) \
X(bool, useWeaponMeleeAttackReflectedAnimations, false) \
X(bool, useWeaponCrosshairOverrideAnimations, false) \
/* ammunition and reload */ \
X(bool, UseWeaponAmmo, false) \
X(int, weaponAmmoCount, 100) \
X(bool, useWeaponReload, false) \
X(int, weaponClipSize, 50) \
X(float, weaponReloadDuration, 1.0f) \
X(float, weaponReloadRestrictAbilityActivationDuration, 1.0f) \
X(bool, autoReloadWeaponWhenRequired, true) \
X(bool, weaponReloadFillClip, false) \
X(bool, weaponReloadFillClipRepeatGraphic, true) \
X(bool, useReloadWeaponAesthetics, false) \
QOR_WEAPON_GRAPHIC_SET(X, reloadWeapon) \
/* parry */ \
X(bool, enableWeaponParry, false) \
X(float, weaponParryDelay, 0.2f) \
X(float, weaponParryDuration, 0.5f) \
X(float, weaponParryCooldown, 1.0f) \
X(bool, weaponParryFaceAbilityRequired, false) \
X(bool, weaponParryTurnToAbilityHitPoint, true) \
X(bool, enableAbilitiesAfterParrying, false) \
X(float, enableAbilitiesAfterParryingDuration, 1.0f) \
X(Ints, abilityIDsToEnableAfterParrying, {}) \
X(bool, activateAbilityAfterParrying, false) \
X(int, abilityIDToActivateAfterParrying, 0) \
X(bool, useWeaponParryAesthetics, false) \
QOR_WEAPON_GRAPHIC_SET(X, weaponParryEffect) \
/* block */ \
X(bool, enableWeaponBlock, false) \
X(bool, weaponBlockFaceAbilityRequired, true) \
X(bool, weaponBlockTurnToAbilityHitPoint, false) \
X(bool, interruptBlockedMeleeAttack, false) \
X(float, weaponBlockMitigateMeleeDamagePercentage, 30.0f) \
X(float, weaponBlockMitigateProjectileDamagePercentage, 30.0f) \
X(bool, weaponBlockPreventMeleeEffects, false) \
X(bool, weaponBlockPreventProjectileEffects, false) \
X(float, weaponBlockDurabilityReduction, 50.0f) \
X(std::vector<BlockStatModifications>, weaponBlockStatModifications, {}) \
X(bool, enableAbilitiesAfterBlocking, false) \
X(float, enableAbilitiesAfterBlockingDuration, 1.0f) \
X(Ints, abilityIDsToEnableAfterBlocking, {}) \
X(bool, activateAbilityAfterBlocking, false) \
X(int, abilityIDToActivateAfterBlocking, 0) \
X(bool, useWeaponBlockAesthetics, false) \
QOR_WEAPON_GRAPHIC_SET(X, weaponBlockEffect) \
/* drop */ \
X(bool, enableWeaponDrop, false) \
X(float, weaponDropDuration, 1.0f) \
X(WeaponDropAction, weaponDropAction, WeaponDropAction::DisableWeapon) \
X(bool, weaponDropActionApplyToWeaponEnableAbilities, true) \
X(bool, weaponDropActionApplyToAssignedGroups, true) \
X(bool, weaponDropActionApplyToAssignedUI, true) \
X(bool, useWeaponDropObject, false) \
X(QOR_GameObjectReference, weaponDropObject, {}) \
X(float, weaponDropObjectDelay, 0.5f) \
X(float, weaponDropObjectDuration, 0.0f) \
X(bool, updateWeaponDropAmmo, false) \
/* stored, read by no operation */ \
X(bool, weaponBlockModifyStats, false) \
X(bool, weaponBlockIncreaseStat, false) \
X(std::string, weaponBlockStatToIncrease, "Defence") \
X(float, weaponBlockStatPercentageIncrease, 0.0f) \
X(int, abilitiesListChoice, 0) \
X(int, abilityGroupListChoice, 0) \
X(int, activateAbilityAfterParryListChoice, 0) \
X(int, activateAbilityAfterBlockListChoice, 0)
// clang-format on

#define QOR_WEAPON_DECLARE_SETTING(T, name, value) T name = value;
// Expects a callable named f in scope and passes it the member's name as text and the member
// itself, in table order. For weaponID this becomes f("weaponID", weaponID); so f must accept
// every type in the table, and renaming a setting also changes the text f receives. Type and
// default are ignored here. Both visitors end in a semicolon, as the table puts no separator
// between entries. Commas split macro arguments even inside braces or angle brackets, so a default
// such as {1, 2} or a two-argument template type would not fit into an entry as written.
#define QOR_WEAPON_VISIT_SETTING(T, name, value) f(#name, name);
