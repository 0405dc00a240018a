// The controller's stored settings in declaration order, one line each: X(type, name, default).
// The controller declares and visits its fields from this one list.
#pragma once

// An input action: the kind of input, a button of the input layer and a key.
#define QOR_CONTROLLER_INPUT(X, name, defaultKey) \
    X(InputType, name##InputType, InputType::Key) \
    X(std::string, name##Button, {})              \
    X(platform::KeyCode, name##Key, platform::KeyCode::defaultKey)

// The animation runner clip and animator parameter of one controller animation state.
#define QOR_CONTROLLER_ANIMATION_STATE(X, name)                                         \
    X(QOR_AnimationClipReference, name##AnimationRunnerClip, {})                        \
    X(QOR_AvatarMaskReference, name##AnimationRunnerMask, {})                           \
    X(float, name##AnimationRunnerClipSpeed, 1.0f)                                      \
    X(float, name##AnimationRunnerClipDelay, 0.0f)                                      \
    X(std::string, name##AnimatorParameter, {})                                         \
    X(AnimatorParameterType, name##AnimatorParameterType, AnimatorParameterType::Float) \
    X(std::string, name##AnimatorOnValue, {})                                           \
    X(std::string, name##AnimatorOffValue, {})

// Adds one field to the eight of a plain animation state, so each use gives nine settings, from
// wanderAnimationRunnerClip to wanderAnimationRunnerEnableWeaponAnimationOverrides for the name
// wander. X is passed on by name and expands only where it meets its parentheses. The name is
// pasted in front of fixed endings, so it must be a plain identifier, and no result may equal
// another setting: wanderAnimationRunnerClipDuration, listed by hand, fits beside these because no
// ending here is ClipDuration.
#define QOR_CONTROLLER_NAVIGATION_ANIMATION(X, name) \
    QOR_CONTROLLER_ANIMATION_STATE(X, name)          \
    X(bool, name##AnimationRunnerEnableWeaponAnimationOverrides, false)

// clang-format off
#define QOR_CONTROLLER_SETTINGS(X) \
/* lists and identity */ \
X(bool, isChildInHierarchy, false) \
X(bool, enableTagConversions, false) \
X(std::vector<QOR_Utilities::TagConverter>, tagConversions, {}) \
X(QOR_CameraReference, entityCamera, {}) \
X(bool, enablePooling, true) \
/* editor state */ \
X(int, toolbarControllerManagerSelection, 0) \
X(int, toolbarControllerManagerGeneralSettingsSelection, 0) \
X(int, toolbarControllerManagerTargetSettingsSelection, 0) \
X(int, toolbarControllerManagerAISettingsSelection, 0) \
X(int, toolbarControllerManagerAbilityGroupSettingsSelection, 0) \
X(int, toolbarControllerManagerWeaponSettingsSelection, 0) \
X(int, toolbarAbiltyManagerSelection, 0) \
X(int, toolbarAbilityManagerGeneralSettingsSelection, 0) \
X(int, toolbarAbilityManagerPositionTravelSettingsSelection, 0) \
X(int, toolbarAbilityManagerCollisionImpactSettingsSelection, 0) \
X(int, toolbarAbilityManagerAnimationSettingsSelection, 0) \
X(int, CurrentIconUI, 0) \
X(int, iconUISideListFilterChoice, 0) \
X(int, iconUISideListPreviousFilterChoice, 0) \
X(int, CurrentAbilityGroup, 0) \
X(int, CurrentWeaponIndex, 0) \
X(int, CurrentAI, 0) \
X(int, CurrentAbility, 0) \
X(int, abilitySideListFilterChoice, 0) \
X(int, abilitySideListPreviousFilterChoice, 0) \
X(bool, DraggableMode, false) \
X(bool, showAbilityQuickEdits, false) \
X(bool, showAbilitiesInGroup, false) \
X(bool, showHelpInformation, true) \
X(bool, updateEditorAtRunTime, false) \
X(bool, foldOutIntegration, false) \
/* activation */ \
X(bool, allowAbilitiesToRandomlySwapPositions, true) \
X(float, abilityRandomPositionSwapInterval, 3.0f) \
X(float, abilityActivationInterval, 0.4f) \
X(float, globalAbilityInitiationSpeedAdjustment, 100.0f) \
X(float, globalAbilityCoolDownAdjustment, 100.0f) \
X(float, globalAbilityPrepareTimeAdjustment, 100.0f) \
X(float, globalAbilityMissChance, 0.0f) \
X(engine::Vector3, abilityMissMinOffset, engine::Vector3(-7.0f, 0.0f, -6.0f)) \
X(engine::Vector3, abilityMissMaxOffset, engine::Vector3(8.0f, 7.0f, 6.0f)) \
X(bool, hitsPreventCasting, true) \
X(bool, hitsInterruptCasting, true) \
X(float, hitsPreventCastingDuration, 1.5f) \
/* input, combos, idle mode and cancel */ \
X(float, inputComboRecycleInterval, 0.5f) \
X(bool, enableIdleModeToggle, true) \
X(bool, inIdleMode, false) \
QOR_CONTROLLER_INPUT(X, idleToggle, End) \
X(float, idleToggleDelay, 0.0f) \
X(bool, deactiveIdleModeOnAbilityInput, true) \
X(bool, inputCancelEnabled, true) \
QOR_CONTROLLER_INPUT(X, inputCancel, Escape) \
/* mana and block durability */ \
X(float, maxMana, 500.0f) \
X(float, manaQOR, 500.0f) \
X(QORIntegrationType, manaIntergrationType, QORIntegrationType::QOR) \
X(std::string, gcManaID, "mana") \
X(float, manaRegenPerSecond, 3.0f) \
X(bool, fullManaOnEnable, true) \
X(float, maxBlockDurability, 500.0f) \
X(float, blockDurabilityQOR, 500.0f) \
X(QORIntegrationType, blockDurabilityIntergrationType, QORIntegrationType::QOR) \
X(std::string, gcBlockDurabilityID, "blockdurability") \
X(float, blockDurabilityRegenPerSecond, 10.0f) \
X(bool, blockDurabilityRegenWhenNotBlocking, true) \
X(bool, fullBlockDurabilityOnEnable, true) \
/* scroll abilities */ \
X(bool, nextScroll, true) \
QOR_CONTROLLER_INPUT(X, nextScroll, None) \
X(bool, previousScroll, true) \
QOR_CONTROLLER_INPUT(X, previousScroll, None) \
QOR_CONTROLLER_INPUT(X, reloadScrollAbility, None) \
QOR_CONTROLLER_INPUT(X, activateCurrentScrollAbility, None) \
X(bool, playScrollAnimationOnEnable, false) \
/* weapons */ \
X(bool, nextWeapon, false) \
QOR_CONTROLLER_INPUT(X, nextWeapon, None) \
X(bool, previousWeapon, false) \
QOR_CONTROLLER_INPUT(X, previousWeapon, None) \
X(bool, cycleWeaponsUsingMouseScroll, true) \
QOR_CONTROLLER_INPUT(X, reloadWeapon, None) \
X(bool, restrictDropWeaponCount, true) \
X(int, restrictDropWeaponIfWeaponCountLessOrEqualTo, 1) \
X(bool, enableWeaponParry, false) \
QOR_CONTROLLER_INPUT(X, weaponParry, None) \
X(bool, enableWeaponBlock, false) \
QOR_CONTROLLER_INPUT(X, weaponBlock, None) \
X(bool, allowWeaponDrop, false) \
QOR_CONTROLLER_INPUT(X, weaponDrop, None) \
/* AI */ \
X(bool, enableAI, false) \
X(bool, aiRestrictSystemTriggers, true) \
X(float, maxAIRange, 100.0f) \
X(float, aiPotentialTargetRetrievalIntermission, 2.0f) \
X(bool, aiRandomizePotentialTargets, false) \
X(float, minimumAICheckIntermission, 5.0f) \
X(float, maximumAICheckIntermission, 8.0f) \
X(bool, randomizeAIRules, true) \
/* AI navigation */ \
X(bool, navAIEnabled, false) \
X(bool, navAIToggleIdleMode, false) \
X(std::vector<std::string>, navAITriggerIdleModeForTags, {}) \
X(bool, navAIPreventMovementWhenSwitchingIdleMode, false) \
X(bool, wanderTillDestinationSet, false) \
X(float, wanderInterval, 10.0f) \
X(float, wanderAreaRange, 20.0f) \
X(float, wanderSpeed, 2.0f) \
X(float, wanderAnimationRunnerClipDuration, 1.0f) \
X(float, wanderAnimatorDuration, 3.0f) \
X(std::vector<std::string>, destinationTags, {}) \
X(bool, randomizeDestinationTags, false) \
X(float, destinationSearchRadius, 25.0f) \
X(float, aiNavNewDestinationInterval, 15.0f) \
X(float, speed, 5.0f) \
X(float, navSpeedAdjustment, 0.0f) \
X(float, minimumStopDistance, 5.0f) \
X(float, maximumStopDistance, 13.0f) \
X(bool, stopDistanceCheckVelocity, false) \
X(bool, alwaysFaceDestination, true) \
X(float, faceDestinationTurnSpeed, 20.0f) \
X(bool, lineOfSightRequired, false) \
X(float, lineOfSightRange, 25.0f) \
X(bool, enableRotationBehaviour, false) \
X(float, rotationInterval, 25.0f) \
X(float, rotationSpeed, 10.0f) \
X(float, rotationMinDuration, 4.0f) \
X(float, rotationMaxDuration, 9.0f) \
X(bool, enableDistanceBehaviour, false) \
X(float, distanceChangeInterval, 40.0f) \
X(float, moveBackSpeed, 1.0f) \
X(float, moveForwardSpeed, 1.0f) \
/* animation states */ \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, wander) \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, toDestination) \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, rotateAroundLeft) \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, rotateAroundRight) \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, moveBack) \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, moveForward) \
QOR_CONTROLLER_NAVIGATION_ANIMATION(X, aiFall) \
QOR_CONTROLLER_ANIMATION_STATE(X, crossHairOverride) \
X(bool, crossHairOverrideAnimationRunnerOnEntity, true) \
X(bool, crossHairOverrideAnimationRunnerOnScrollGraphic, false) \
X(bool, crossHairOverrideAnimationRunnerOnWeapon, false) \
X(bool, crossHairOverrideAnimateOnEntity, true) \
X(bool, crossHairOverrideAnimateOnScrollGraphic, false) \
X(bool, crossHairOverrideAnimateOnWeapon, false) \
/* targeting and crosshair */ \
X(TargetSelectType, targetSelectType, TargetSelectType::None) \
X(bool, selectSoftTarget, false) \
X(float, targetSelectRange, 40.0f) \
X(float, targetSelectInterval, 0.0f) \
X(engine::LayerMask, targetSelectLayerMask, engine::LayerMask(~0)) \
X(bool, targetSelectRaiseEvent, false) \
X(bool, targetSelectLeeway, false) \
X(float, targetSelectLeewayRadius, 0.5f) \
X(bool, crosshairEnabled, false) \
X(QOR_TextureReference, crosshair, {}) \
X(float, crosshairPositionX, 0.5f) \
X(float, crosshairPositionY, 0.5f) \
X(bool, showCrossHairOnKey, false) \
QOR_CONTROLLER_INPUT(X, showCrossHair, Mouse1) \
X(QOR_TextureReference, crossHairOverride, {}) \
X(bool, useCrossHairOverrideAesthetics, false) \
X(bool, prioritiseCurrentWeaponCrosshairAnimation, true) \
X(bool, persistentCrosshairAestheticMode, false) \
X(engine::Vector3, crossHairOverrideAestheticsPositionOffset, engine::Vector3(0.0f)) \
X(float, crossHairOverrideAestheticsPositionForwardOffset, 0.0f) \
X(float, crossHairOverrideAestheticsPositionRightOffset, 0.0f) \
X(QOR_GameObjectReference, crossHairOverrideParticle, {}) \
X(QOR_GameObjectReference, crossHairOverrideObject, {}) \
X(QOR_GameObjectReference, crossHairOverridePositionOnObject, {}) \
X(StartingPosition, crossHairOverrideStartPosition, StartingPosition::Self) \
X(bool, crossHairOverridePositionAuxiliarySoftTarget, false) \
X(std::string, crossHairOverridePositionOnTag, {}) \
X(bool, hoverForTarget, false) \
X(bool, clickForTarget, true) \
QOR_CONTROLLER_INPUT(X, clickForTarget, Mouse0) \
X(bool, disableDeselect, false) \
X(bool, selectTargetTagOnly, false) \
X(std::vector<std::string>, selectTargetTags, {}) \
X(bool, tabThroughTargets, true) \
X(bool, tabSoftTarget, false) \
QOR_CONTROLLER_INPUT(X, tabTargetNext, None) \
QOR_CONTROLLER_INPUT(X, tabTargetPrev, None) \
X(bool, tabTargetTagOnly, false) \
X(std::vector<std::string>, tabTargetTags, {}) \
X(bool, tabTargetInCamera, false) \
X(bool, tabTargetToSelf, false) \
X(bool, autoTargetSelect, false) \
X(bool, autoTargetSoftTarget, true) \
X(float, autoTargetInterval, 0.0f) \
X(QOR_Controller::AutoTargetType, autoTargetType, QOR_Controller::AutoTargetType::Auto) \
QOR_CONTROLLER_INPUT(X, autoTarget, None) \
X(bool, autoTargetTagOnly, false) \
X(std::vector<std::string>, autoTargetTags, {}) \
X(bool, autoTargetInCamera, true) \
X(bool, autoTargetSwapClosest, true) \
X(bool, autoTargetSelfFacing, false) \
X(bool, autoTargetSwapClosestPrioritiseSelfFacing, true) \
X(bool, targetOutlineGlow, false) \
X(engine::Color, targetOutlineGlowColour, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)) \
X(QOR_ShaderReference, selectedTargetShader, {}) \
X(QOR_GameObjectReference, selectedTargetIndicator, {}) \
X(bool, targetIndicatorFreezeRotation, true) \
X(engine::Vector3, targetIndicatorOffset, engine::Vector3(0.0f)) \
X(float, targetIndicatorForwardOffset, 0.0f) \
X(float, targetIndicatorRightOffset, 0.0f) \
X(bool, targetIndicatorScaleSize, true) \
X(float, targetIndicatorScaleFactor, 1.0f) \
X(bool, softTargetOutlineGlow, false) \
X(engine::Color, softTargetOutlineGlowColour, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)) \
X(QOR_ShaderReference, softTargetShader, {}) \
X(QOR_GameObjectReference, softTargetIndicator, {}) \
X(bool, softTargetIndicatorFreezeRotation, true) \
X(engine::Vector3, softTargetIndicatorOffset, engine::Vector3(0.0f)) \
X(float, softTargetIndicatorForwardOffset, 0.0f) \
X(float, softTargetIndicatorRightOffset, 0.0f) \
X(bool, softTargetIndicatorScaleSize, true) \
X(float, softTargetIndicatorScaleFactor, 1.0f) \
QOR_CONTROLLER_INPUT(X, softTargetConfirm, KeypadEnter) \
X(bool, softTargetSetRaiseEvent, false) \
/* displays */ \
X(QOR_SliderReference, preparingAbilityGUIBar, {}) \
X(QOR_TextReference, preparingAbilityGUIText, {}) \
X(QOR_TextReference, abilityLogGUIText, {}) \
X(QOR_TextReference, scrollAbilityammoGUIText, {}) \
X(QOR_TextReference, weaponAmmoGUIText, {}) \
X(QOR_RawImageReference, scrollAbilityImageGUI, {}) \
X(QOR_RawImageReference, weaponImageGUI, {}) \
/* logging */ \
X(bool, enableDiagnosticLogging, false) \
X(bool, logDiagnosticToConsole, false) \
X(std::vector<std::string>, diagnosticLog, {}) \
X(bool, logReadyToCastAgain, false) \
X(bool, logRange, true) \
X(bool, logFacingTarget, true) \
X(bool, logFpsSelection, false) \
X(bool, logTargetSelection, false) \
X(bool, logSoftTargetSelection, false) \
X(bool, logWorldSelection, false) \
X(bool, logAbilityActivationError, false) \
X(bool, logNoMana, false) \
X(bool, logPreparing, false) \
X(bool, logAbilityInterruption, false) \
X(bool, logInitiating, false) \
X(bool, logAbilityActivation, false) \
X(bool, logScrollAbilityEquip, false) \
X(bool, logAmmoInformation, false) \
X(bool, logBlockingInformation, false) \
X(bool, logWeaponInformation, false) \
X(bool, logParryInformation, false) \
X(int, abilityLogMaxLines, 5) \
X(bool, abilityLogUseDuration, false) \
X(float, abilityLogDuration, 4.0f)
// clang-format on

#define QOR_CONTROLLER_DECLARE_SETTING(T, name, value) T name = value;
// Expects something callable as f where the list is expanded and hands it each field with its name
// as text. QOR_CONTROLLER_INPUT(X, nextScroll, None) becomes calls for "nextScrollInputType",
// "nextScrollButton" and "nextScrollKey", in that order, so renaming a field also changes the text
// f receives. Type and default are unused here but must still arrive as single macro arguments:
// the commas in engine::Vector3(-7.0f, 0.0f, -6.0f) are protected by parentheses, while commas
// inside braces or angle brackets would split the entry.
#define QOR_CONTROLLER_VISIT_SETTING(T, name, value) f(#name, name);
