// The entity facade's virtual operations, in their declared order, one line each:
//   X(needs, result, name, (parameters), what it does)
// needs: C the controller is required (a missing one throws MissingReferenceError);
//        Cq it is tested (missing: nothing, false or none); Cp it must be there and enabled;
//        S, Sq, Sp the same for the state manager; F the facade alone; Own a hand-written body.
// In the last column `c` is the controller, `s` the state manager, `Host(r)` starts the routine
// r on the routine host, `Self()` is this facade and `Now()` the game clock.
// A user expands a list with its own X, e.g. declarations in the class, definitions in its source.
#pragma once
// clang-format off
#define QOR_IENTITY_OPERATIONS(X) \
/* set-up and component access */ \
X(Own, void, ReSetupEntity, (), ) \
X(F, engine::GameObject*, gameObject, (), _entityGameObj.get()) \
X(Own, engine::Camera*, Camera, (), ) \
X(F, engine::Rigidbody*, rigidBody, (), _entityRigidbody.get()) \
X(F, engine::Collider*, collider, (), _entityCollider.get()) \
X(F, engine::CapsuleCollider*, capsuleCollider, (), _entityCapsuleCollider.get()) \
X(F, engine::Transform*, transform, (), _entityTransform.get()) \
X(F, engine::Animator*, animator, (), _ani.get()) \
X(F, QOR_MovementController*, qorMovementController, (), _qorMovementController.get()) \
X(Own, QOR_AnimationsRunner*, animationRunner, (), ) \
X(Own, QOR_IKController*, ikController, (), ) \
X(Own, std::vector<QOR_Utilities::TagConverter>, TagConversions, (), ) \
/* readings of the controller and the state manager */ \
X(F, bool, isInTheAir, (), !QOR_Utilities::EntityIsGrounded(Me())) \
X(C, bool, inIdleMode, (), c.inIdleMode) \
X(C, TargetSelectType, targetSelectType, (), c.targetSelectType) \
X(C, engine::GameObject*, target, (), c.GetCurrentTarget()) \
X(C, engine::GameObject*, softTarget, (), c.GetCurrentSoftTarget()) \
X(C, engine::GameObject*, worldTargetObj, (), c.worldTargetObject.get()) \
X(C, engine::Vector3, worldTargetPos, (), c.worldTargetPosition) \
X(S, float, maxHealthValue, (), s.currentMaxHealth()) \
X(S, float, healthValue, (), s.currentHealth()) \
X(S, float, meleeDamageMitigationPercentage, (), s.mitigateMeleeDamagePercentage) \
X(S, float, projectileDamageMitigationPercentage, (), s.mitigateProjectileAndRaycastDamagePercentage) \
X(C, float, maxManaValue, (), c.currentMaxMana()) \
X(C, float, manaValue, (), c.currentMana()) \
X(C, float, manaRegenValue, (), c.manaRegenPerSecond) \
X(C, float, maxBlockDurability, (), c.maxBlockDurability) \
X(C, float, blockDurability, (), c.currentBlockDurability()) \
X(C, std::vector<WeaponPtr>, AllWeapons, (), c.CurrentWeapons()) \
X(C, std::vector<AbilityGroupPtr>, AllAbilityGroups, (), c.AbilityGroups) \
X(C, AbilityList, CurrentAbilities, (), c.CurrentAbilities()) \
X(C, WeaponPtr, currentEquippedWeapon, (), c.CurrentEquippedWeapon()) \
X(C, std::vector<QOR_AnimationsRunner*>, GetCurrentEquippedWeaponAnimationRunners, (), c.GetCurrentEquippedWeaponAnimationRunners()) \
X(C, std::vector<engine::Animator*>, GetCurrentEquippedWeaponAnimators, (), c.GetCurrentEquippedWeaponAnimators()) \
X(C, std::vector<platform::KeyCode>, GetRecordedKeyInputHistory, (), c.recordedKeyInputHistory) \
X(C, AbilityPtr, currentScrollAbility, (), c.CurrentScrollAbility()) \
X(C, bool, activatingAbility, (), c.IsActivatingAbility()) \
X(C, bool, abilityActivationPermitted, (), c.AbilityActivationPermitted()) \
X(S, bool, ignoringAbilityCollision, (), s.ignoreAbilityCollision) \
X(C, bool, abilityActivationHitRestricted, (), c.hitRestrictsAbilityActivation) \
X(C, platform::KeyCode, currentComboKey, (), c.currentComboKey) \
X(C, std::string, currentComboButton, (), c.currentComboButton) \
X(S, bool, blockPushEffects, (), s.blockPushEffects) \
X(S, void, blockPushEffects, (bool Value), void(s.blockPushEffects = Value)) \
X(S, bool, blockSurroundingObjectStatus, (), s.blockSurroundingObjectStatus) \
X(S, void, blockSurroundingObjectStatus, (bool Value), void(s.blockSurroundingObjectStatus = Value)) \
X(S, engine::GameObject*, surroundingObjectLinkedProjectile, (), s.surroundingObjectLinkedProjectile.get()) \
X(S, void, surroundingObjectLinkedProjectile, (engine::GameObject* Value), void(s.surroundingObjectLinkedProjectile = Value)) \
X(S, bool, surroundingObjectLinkIsKinematic, (), s.surroundingObjectLinkIsKinematic) \
X(S, void, surroundingObjectLinkIsKinematic, (bool Value), void(s.surroundingObjectLinkIsKinematic = Value)) \
X(S, engine::RigidbodyInterpolation, surroundingObjectLinkInterpolateState, (), s.surroundingObjectLinkInterpolateState) \
X(S, void, surroundingObjectLinkInterpolateState, (engine::RigidbodyInterpolation Value), void(s.surroundingObjectLinkInterpolateState = Value)) \
X(S, bool, surroundingObjectLinkIsTrigger, (), s.surroundingObjectLinkIsTrigger) \
X(S, void, surroundingObjectLinkIsTrigger, (bool Value), void(s.surroundingObjectLinkIsTrigger = Value)) \
X(C, engine::Vector3, crossHairPosition, (), engine::Vector3(c.crosshairPositionX, c.crosshairPositionY, 0.0f)) \
X(C, bool, crosshairOverrideActive, (), c.IsCrossHairOverrideActive(true)) \
X(C, engine::GameObject*, abilityRangeIndicator, (), c.abilityRangeIndicatorObj.get()) \
X(C, engine::GameObject*, abilityMouseTargetIndicator, (), c.abilityMouseTargetIndicatorObj.get()) \
X(C, engine::GameObject*, abilityWorldTargetIndicator, (), c.abilityWorldTargetIndicatorObj.get()) \
X(C, engine::RawImage*, abilityImageGUI, (), Required(c.scrollAbilityImageGUI).Get()) \
X(C, engine::Text*, abilityAmmoGUI, (), Required(c.scrollAbilityammoGUIText).Get()) \
X(C, engine::RawImage*, weaponImageGUI, (), Required(c.weaponImageGUI).Get()) \
X(C, engine::Text*, weaponAmmoGUI, (), Required(c.weaponAmmoGUIText).Get()) \
X(C, engine::Slider*, preparingGUIBar, (), Required(c.preparingAbilityGUIBar).Get()) \
X(C, engine::Text*, preparingGUIText, (), Required(c.preparingAbilityGUIText).Get()) \
X(Sq, engine::GameObject*, effectText, (), s.GetEffectTextObject()) \
/* presence, tags, logs, idle mode and global elements */ \
X(Own, engine::Routine, AddGlobalElementAtRunTime, (GlobalElementPtr GlobalElement, bool EquipWeapon, bool EnableGameTypeModification, QOR_GlobalPortal::GameType GameTypeModification), ) \
X(Own, engine::Routine, AddGlobalElementAtRunTime, (const std::string& GlobalElementName, bool EquipWeapon, bool EnableGameTypeModification, QOR_GlobalPortal::GameType GameTypeModification), ) \
X(Own, bool, HasQORStateManager, (), ) \
X(F, engine::GameObject*, GetQORStateManagerObject, (), HasQORStateManager() ? _entitySM->gameObject() : nullptr) \
X(Own, bool, HasQORController, (), ) \
X(F, engine::GameObject*, GetQORControllerObject, (), HasQORController() ? _entityQOR->gameObject() : nullptr) \
X(Own, bool, HasQORTag, (const std::vector<std::string>& TagList), ) \
X(Own, bool, HasQORTag, (const std::string& Tag), ) \
X(Cq, void, AddToDiagnosticLog, (const std::string& TextLog), c.AddToDiagnosticLog(TextLog)) \
X(C, bool, LogInformationAbout, (QORToolkit::LoggingType LoggingType), c.LogInformationAbout(LoggingType)) \
X(C, void, AddToAbilityLog, (const std::string& Text), Host(c.AddToAbilityLog(Text))) \
X(S, void, AddToEffectLog, (const std::string& Text), Host(s.AddToEffectLog(Text))) \
X(Own, engine::Routine, ToggleIdleMode, (bool Enabled, bool Instant), ) \
X(Own, bool, OriginatorLinkedToGameObject, (engine::GameObject* ObjectToCheck), ) \
/* events */ \
X(Cq, void, RaiseAbilityActivationEvent, (const std::string& AbilityName, int AbilityID), c.RaiseAbilityActivationEvent(AbilityName, AbilityID)) \
X(Cq, void, RaiseAbilityActivationCompleteEvent, (const std::string& AbilityName, int AbilityID), c.RaiseAbilityActivationCompleteEvent(AbilityName, AbilityID)) \
X(Cq, void, RaiseAbilityBeforeTargetEvent, (int AbilityID, bool Enabled), c.RaiseAbilityBeforeTargetEvent(AbilityID, Enabled)) \
X(C, void, RaiseTargetSetEvent, (engine::GameObject* Target), c.RaiseTargetSetEvent(Target)) \
X(C, void, RaiseSoftTargetSetEvent, (engine::GameObject* SoftTarget), c.RaiseSoftTargetSetEvent(SoftTarget)) \
X(S, void, RaiseEffectActivationEvent, (EffectPtr Effect, EntityPtr Target, EntityPtr Originator), s.RaiseEffectActivationEvent(Effect, Target, Originator)) \
X(S, void, RaiseEffectDeactivationEvent, (EffectPtr Effect, EntityPtr Target, EntityPtr Originator), s.RaiseEffectDeactivationEvent(Effect, Target, Originator)) \
X(Cq, void, RaiseScrollAbilitySetAndUnsetEvent, (int ScrollAbilityID, const std::string& ScrollAbilityName, bool Set), c.RaiseScrollAbilitySetAndUnsetEvent(ScrollAbilityID, ScrollAbilityName, Set)) \
/* disabling and on-screen feedback */ \
X(Own, engine::Routine, Disable, (float delay), ) \
X(S, void, ShowHealthGUI, (bool Enabled), s.ShowHealthGUI(Enabled)) \
X(C, void, ShowManaGUI, (bool Enabled), c.ShowManaGUI(Enabled)) \
X(S, void, ShowStatsGUI, (bool Enabled), s.ShowStatsGUI(Enabled)) \
X(C, void, ShowAbilityGroupsGUI, (bool Enabled), c.ShowAbilityGroupsGUI(Enabled)) \
X(S, void, DisplayTextGraphic, (const std::string& Text, float Duration, engine::Color Color, EntityPtr Originator), Host(s.DisplayTextGraphic(Text, Duration, Color, Originator))) \
/* ability groups and icons */ \
X(C, AbilityGroupPtr, FindAbilityGroup, (int AbilityGroupID), c.FindAbilityGroup(AbilityGroupID)) \
X(C, AbilityGroupPtr, FindAbilityGroup, (const std::string& AbilityGroupName), c.FindAbilityGroup(AbilityGroupName)) \
X(C, IconPtr, FindIconUI, (int IconID), c.FindIconUI(IconID)) \
X(C, IconPtr, FindIconUI, (const std::string& IconName), c.FindIconUI(IconName)) \
X(C, void, AddIconUI, (IconPtr Icon), c.AddIconUI(Icon)) \
X(C, void, RemoveIconUI, (IconPtr Icon), c.RemoveIconUI(Icon)) \
X(C, void, DeleteIconUI, (const std::string& IconName), c.DeleteIconUI(IconName)) \
X(C, void, DeleteIconUI, (int IconID), c.DeleteIconUI(IconID)) \
/* weapons, with the hand IK */ \
X(Cp, bool, IsReloading, (), c.IsReloading()) \
X(C, void, AdjustEquippedWeaponAmmo, (int Value, bool AdjustAmmoOnly), c.AdjustCurrentEquippedWeaponAmmo(Value, AdjustAmmoOnly)) \
X(C, bool, EquippedWeaponHasAmmo, (), c.CurrentEquippedWeaponHasAmmo()) \
X(C, bool, EquippedWeaponReloadRequired, (), c.CurrentEquippedWeaponReloadRequired()) \
X(C, WeaponPtr, FindWeapon, (int WeaponID), c.FindWeapon(WeaponID)) \
X(C, WeaponPtr, FindWeapon, (const std::string& WeaponName), c.FindWeapon(WeaponName)) \
X(C, std::vector<int>, FindIconsLinkedToWeapon, (int WeaponID), c.FindIconsLinkedToWeapon(WeaponID)) \
X(C, DetailMap, GetWeaponDetails, (int WeaponID), c.GetWeaponDetails(WeaponID)) \
X(C, std::string, GetWeaponIcon, (int WeaponID), c.GetWeaponIcon(WeaponID)) \
X(C, bool, IsWeaponEnabled, (int WeaponID), c.IsWeaponEnabled(WeaponID)) \
X(C, bool, IsWeaponEnabled, (const std::string& WeaponName), c.IsWeaponEnabled(WeaponName)) \
X(C, std::string, GetWeaponEquipKey, (int WeaponID), c.GetWeaponEquipKey(WeaponID)) \
X(C, std::string, GetWeaponEquipKey, (const std::string& WeaponName), c.GetWeaponEquipKey(WeaponName)) \
X(C, void, DeleteWeapon, (const std::string& WeaponName), c.DeleteWeapon(WeaponName)) \
X(C, void, DeleteWeapon, (int WeaponID), c.DeleteWeapon(WeaponID)) \
X(Own, void, SetIKTarget, (engine::AvatarIKGoal IKGoal, engine::Transform* Target, float Weight, float TransitionSpeed), ) \
X(Own, void, RemoveIKTarget, (engine::AvatarIKGoal IKGoal), ) \
X(Own, engine::Routine, ToggleIK, (float FunctionRequestTime, bool Enabled, float Delay), ) \
X(C, void, EquipWeapon, (int WeaponID, bool QuickToggle), Host(c.EquipWeapon(WeaponID, QuickToggle))) \
X(C, void, EquipWeapon, (const std::string& WeaponName, bool QuickToggle), Host(c.EquipWeapon(WeaponName, QuickToggle))) \
X(Own, engine::Routine, UnEquipCurrentEquippedWeapon, (bool QuickToggle), ) \
X(C, void, EquipNextWeapon, (bool QuickToggle), Host(c.EquipNextWeapon(QuickToggle))) \
X(C, void, EquipPreviousWeapon, (bool QuickToggle), Host(c.EquipPreviousWeapon(QuickToggle))) \
X(C, void, ActivateWeaponParry, (), c.ActivateWeaponParry()) \
X(C, void, PreventWeaponParryForDuration, (float Duration), Host(c.PreventWeaponParryForDuration(Duration))) \
X(Cq, bool, ActivateCurrentEquippedWeaponParryHandler, (EntityPtr BlockedEntity, QORToolkit::AbilityType AbilityType, engine::Vector3 AbilityHitPoint, bool IgnoreWeaponParry), c.ActivateCurrentEquippedWeaponParryHandler(BlockedEntity, AbilityType, AbilityHitPoint, IgnoreWeaponParry)) \
X(C, void, ActivateWeaponBlock, (float Duration, float Cooldown), Host(c.ActivateAutoWeaponBlock(Duration, Cooldown))) \
X(C, void, StopWeaponBlocking, (), c.StopWeaponBlocking()) \
X(C, void, PreventWeaponBlockingForDuration, (float Duration), Host(c.PreventWeaponBlockingForDuration(Duration))) \
X(Cq, bool, ActivateCurrentEquippedWeaponBlockHandler, (EntityPtr BlockedEntity, QORToolkit::AbilityType AbilityType, engine::Vector3 AbilityHitPoint, bool InterruptWeaponBlock, bool ReduceWeaponBlockDurability), c.ActivateCurrentEquippedWeaponBlockHandler(BlockedEntity, AbilityType, AbilityHitPoint, InterruptWeaponBlock, ReduceWeaponBlockDurability)) \
X(C, void, ActivateCurrentEquippedWeaponMeleeAttackBlockedReaction, (), c.ActivateCurrentEquippedWeaponMeleeAttackBlockedReaction()) \
X(Own, engine::Routine, DropCurrentWeapon, (bool SkipNextWeaponEquip), ) \
/* abilities */ \
X(C, void, SetAbilityKey, (int AbilityID, platform::KeyCode Key), c.SetAbilityKey(AbilityID, Key, Self())) \
X(C, void, SetAbilityKey, (int AbilityID, const std::string& KeyButton), c.SetAbilityKey(AbilityID, KeyButton, Self())) \
X(C, void, TriggerAbility, (int AbilityID), c.TriggerAbility(AbilityID)) \
X(C, void, TriggerAbility, (const std::string& AbilityName), c.TriggerAbility(AbilityName)) \
X(C, void, ForceAbilityActivation, (int AbilityID), c.ForceAbilityActivation(AbilityID)) \
X(C, void, ForceAbilityActivation, (const std::string& AbilityName), c.ForceAbilityActivation(AbilityName)) \
X(C, void, TriggerCurrentScrollAbility, (), c.TriggerCurrentScrollAbility()) \
X(S, bool, IsEffectActive, (const std::vector<std::string>& EffectList), s.IsEffectActive(EffectList)) \
X(S, void, AddEffectsToEntity, (const std::string& AbilityName, const EffectList& Effects, EntityPtr CastingOriginator, QORToolkit::AbilityType AbilityType, bool IsEffectLink, engine::GameObject* Projectile, engine::GameObject* ObjectHit, engine::Vector3 EffectHitPoint, bool ActivateAnimationFromHit, float ActivateAnimationFromHitDelay, engine::AnimationClip* ActivateAnimationFromHitClip, const std::string& SpecificAnimationToActivate, bool OverrideWeaponBlocking, bool ReduceWeaponBlockDurability, bool OverrideWeaponParrying, float PushAmount, float LiftAmount, float PushDelay, AbilityPtr Ability), Host(s.AddEffects(AbilityName, Effects, CastingOriginator, AbilityType, IsEffectLink, Projectile, ObjectHit, EffectHitPoint, ActivateAnimationFromHit, ActivateAnimationFromHitDelay, ActivateAnimationFromHitClip, SpecificAnimationToActivate, OverrideWeaponBlocking, ReduceWeaponBlockDurability, OverrideWeaponParrying, PushAmount, LiftAmount, PushDelay, Ability))) \
X(C, void, ApplyEffectsFromAbility, (int AbilityID, engine::GameObject* EffectTarget, bool AddedBySplash), c.ApplyAbilitiesEffects(AbilityID, EffectTarget, AddedBySplash)) \
X(C, void, ApplyEffectsFromAbility, (const std::string& AbilityName, engine::GameObject* EffectTarget), c.ApplyAbilitiesEffects(AbilityName, EffectTarget, false)) \
X(S, void, RemoveAbilitiesEffects, (int AbilityID, bool BypassDispelRestriction), s.RemoveAbilitiesEffects(AbilityID, BypassDispelRestriction)) \
X(S, void, RemoveAbilitiesEffects, (const std::string& AbilityName, bool BypassDispelRestriction), s.RemoveAbilitiesEffects(AbilityName, BypassDispelRestriction)) \
X(C, bool, CanActivateAbilitiesFromTriggers, (), c.CanActivateAbilitiesFromTriggers()) \
X(C, bool, IsAbilityEnabled, (int AbilityID), c.IsAbilityEnabled(AbilityID)) \
X(C, bool, IsAbilityEnabled, (const std::string& AbilityName), c.IsAbilityEnabled(AbilityName)) \
X(C, bool, IsAbilityPrimed, (int AbilityID), c.IsAbilityPrimed(AbilityID)) \
X(C, bool, IsAbilityPrimed, (const std::string& AbilityName), c.IsAbilityPrimed(AbilityName)) \
X(C, std::vector<std::string>, GetAllAbilityNames, (bool EnabledOnly), c.GetAllAbilityNames(EnabledOnly)) \
X(C, std::string, GetScrollAbilityActivationKey, (), c.GetScrollAbilityActivationKey()) \
X(C, std::string, GetAbilityKey, (int AbilityID), c.GetAbilityKey(AbilityID)) \
X(C, std::string, GetAbilityKey, (const std::string& AbilityName), c.GetAbilityKey(AbilityName)) \
X(C, AbilityPtr, FindAbility, (int AbilityID), c.FindAbility(AbilityID)) \
X(C, AbilityPtr, FindAbility, (const std::string& AbilityName), c.FindAbility(AbilityName)) \
X(C, DetailMap, GetAbilityDetails, (int AbilityID), c.GetAbilityDetails(AbilityID)) \
X(C, DetailMap, GetAbilityDetails, (const std::string& AbilityName), c.GetAbilityDetails(AbilityName)) \
X(C, std::string, GetAbilityIcon, (int AbilityID), c.GetAbilityIcon(AbilityID)) \
X(C, int, GetAbilityNextAvaliableComboID, (int AbilityID, bool AIActivated), c.GetAbilityNextAvaliableComboID(AbilityID, AIActivated)) \
X(C, int, GetAbilityNextAvaliableComboID, (const std::string& AbilityName, bool AIActivated), c.GetAbilityNextAvaliableComboID(AbilityName, AIActivated)) \
X(C, bool, IsAbilityLastInComboChain, (int AbilityID), c.IsAbilityLastInComboChain(AbilityID)) \
X(C, bool, IsAbilityLastInComboChain, (const std::string& AbilityName), c.IsAbilityLastInComboChain(AbilityName)) \
X(C, float, GetAbilityGlobalPrepareTimeAdjustment, (), c.GetAbilityGlobalPrepareTimeAdjustment()) \
X(C, float, GetAbilityGlobalCooldownAdjustment, (), c.GetAbilityGlobalCooldownAdjustment()) \
X(C, float, GetAbilityRemainingCooldown, (const std::string& AbilityName, bool ReturnPercentage), c.GetAbilityRemainingCooldown(AbilityName, ReturnPercentage)) \
X(C, float, GetAbilityRemainingCooldown, (int AbilityID, bool ReturnPercentage), c.GetAbilityRemainingCooldown(AbilityID, ReturnPercentage)) \
X(C, bool, CancelTriggered, (), c.CancelTriggered()) \
X(C, engine::Vector3, GetMissChancePositionOffset, (), c.GetMissChancePositionOffset()) \
/* targeting */ \
X(Sq, bool, CanBeTargetedByObject, (engine::GameObject* Targeter), s.CanBeTargetedByObject(Targeter)) \
X(Sq, void, AddObjectAsPriorityTargeter, (engine::GameObject* Targeter), s.AddObjectAsPriorityTargeter(Targeter)) \
X(Sq, void, AddObjectToTargeterTracker, (engine::GameObject* Targeter), s.AddObjectToTargeterTracker(Targeter)) \
X(Sq, void, RemoveObjectFromTargeterTracker, (engine::GameObject* Targeter), s.RemoveObjectFromTargeterTracker(Targeter)) \
X(C, void, SetNewTarget, (engine::GameObject* target), c.SetNewTarget(target)) \
X(C, void, SelectNewTarget, (QORToolkit::TargetType Type, bool SoftTargetOverride), c.SelectNewTarget(Type, SoftTargetOverride)) \
X(C, bool, NewTargetSelected, (QORToolkit::TargetType Type), c.NewTargetSelected(Type)) \
X(C, void, RemoveTarget, (), c.RemoveTarget(true)) \
X(C, void, RemoveSoftTarget, (), c.RemoveSoftTarget(true)) \
/* activation control */ \
X(C, void, EnableOriginatorsAbilitiesAfterEvent, (int AbilityID, QORToolkit::AbilityEvent AbilityEvent), c.EnableAbilitiesAfterEvent(AbilityID, AbilityEvent)) \
X(Cp, void, TemporarilyAdjustAbilityActivationInterval, (float IntervalAdjustment), void(c.tempAbilityActivationIntervalAdjustment = IntervalAdjustment)) \
X(Own, void, AdjustMovementSpeed, (float SpeedAdjustment), ) \
X(C, void, TemporarilyDisableAbilityActivation, (float Duration), c.TemporarilyDisableAbilityActivation(Duration)) \
X(C, void, AddToActivatingAbilities, (AbilityPtr Ability), c.AddToActivatingAbilities(Ability)) \
X(C, void, RemoveFromActivatingAbilities, (AbilityPtr Ability), c.RemoveFromActivatingAbilities(Ability)) \
X(C, void, AddToActiveMeleeAbilities, (AbilityPtr Ability, engine::GameObject* AbilityObject), c.AddToActiveMeleeAbilities(Ability, AbilityObject)) \
X(C, void, RemoveFromActiveMeleeAbilities, (AbilityPtr Ability, int AbilityObjDisabledCountToRemove), c.RemoveFromActiveMeleeAbilities(Ability, AbilityObjDisabledCountToRemove)) \
X(Cq, void, InterruptAbilityActivation, (), c.InterruptAbilityActivation(false)) \
X(C, bool, AbilityActivationCurrentlyInterrupted, (), c.AbilityActivationCurrentlyInterrupted()) \
X(Sq, void, HitStopMovement, (), s.HitStopMovement()) \
X(Cq, void, HitInterruptAbilityActivation, (), c.ActivateHitInterruptsAbilityActivation()) \
X(Cq, void, HitRestrictAbilityActivation, (), c.ActivateHitRestrictsAbilityActivation()) \
X(Cq, void, HitRestrictAbilityActivation, (float Duration), c.ActivateHitRestrictsAbilityActivation(Duration)) \
X(C, void, ToggledAbilityRestrictsAbilityActivation, (bool Enabled), void(c.toggledAbilityRestrictsAbilityActivation = Enabled)) \
X(C, void, SetCurrentComboKey, (platform::KeyCode Key), void(c.currentComboKey = Key)) \
X(C, void, SetCurrentComboButton, (const std::string& Button), void(c.currentComboButton = Button)) \
X(C, void, SetupWeaponsAndScrollAbilities, (int EquipWeaponID, bool QuickToggle), Host(c.SetupWeaponsAndScrollAbilities(EquipWeaponID, QuickToggle))) \
X(C, bool, CurrentScrollAbilityActivationButtonPressed, (bool OnPress), c.CurrentScrollAbilityButtonPressed(OnPress)) \
/* movement, gravity, turning and feedback */ \
X(Own, void, UseGravity, (bool Enabled), ) \
X(Own, engine::Routine, DefyOriginatorGravity, (float Duration, float Delay, bool RaiseEvent), ) \
X(Sq, void, RaiseEnableGravityEvent, (), s.RaiseEnableGravityEvent()) \
X(Sq, void, RaiseDisableGravityEvent, (), s.RaiseDisableGravityEvent()) \
X(Own, void, StopVelocity, (), ) \
X(Own, engine::Routine, StopMovementForDuration, (float duration, bool RaiseEvent, bool FreezePosition, bool DisableComponents), ) \
X(Own, void, ToggleMovement, (float FunctionRequestTime, bool Enabled, bool FreezePosition, bool DisableComponents), ) \
X(Own, void, LookAt, (engine::Vector3 Position), ) \
X(Own, void, TurnTo, (engine::Vector3 Position), ) \
X(Own, void, TurnTo, (engine::GameObject* Target), ) \
X(Own, engine::Routine, MoveSelfByOffset, (engine::Vector3 OffSet, float ForwardOffset, float RightOffset, float Duration, float Delay, bool ManuallyDetectEnvironmentCollision), ) \
X(Own, engine::Routine, MoveSelfToObject, (engine::GameObject* DestinationObject, float StopDistance, engine::Vector3 OffSet, float ForwardOffset, float RightOffset, float Duration, float Delay), ) \
X(Own, engine::Routine, MoveSelfToPosition, (engine::Vector3 DestinationPosition, engine::Vector3 OffSet, float ForwardOffset, float RightOffset, float Duration, float Delay), ) \
X(Own, void, StopMoveSelf, (), ) \
X(F, void, ModifyGameSpeed, (float SpeedFactor, float Duration, float Delay), Host(QOR_Utilities::ModifyGameSpeed(SpeedFactor, Duration, Delay))) \
X(Own, void, ModifyAnimatorSpeed, (float FunctionRequestTime, float SpeedFactor), ) \
X(Own, void, SwitchEntitiesColor, (engine::Color Color, float Duration, float Delay, bool UseEmission), ) \
X(Own, void, ShakeEntity, (float Amount, float Decay, float Delay), ) \
X(Own, engine::Routine, ShakeCamera, (float Duration, float Amount, float Speed, float Delay), ) \
/* health, mana, stats, tags and protections */ \
X(S, float, GetStatValue, (const std::string& StatName, QORIntegrationType IntegrationType, QORToolkit::CKStatType CKStatType), s.GetStatValue(StatName, IntegrationType, CKStatType)) \
X(S, void, AdjustHealth, (float Potency), s.AdjustHealth(Potency)) \
X(C, void, AdjustMana, (float Potency), c.AdjustMana(Potency)) \
X(C, void, AdjustBlockDurability, (float Potency), c.AdjustBlockDurability(Potency)) \
X(S, void, RandomHitAnimationEffect, (), s.ActivateRandomHitAnimationEffect()) \
X(S, void, HitAnimationEffect, (const std::string& HitAnimationName), s.ActivateHitAnimationEffect(HitAnimationName)) \
X(S, void, AdjustStatValue, (const std::string& StatName, float Amount, QORIntegrationType IntegrationType, QORToolkit::CKStatType CKStatType), s.AdjustStatValue(StatName, Amount, IntegrationType, CKStatType)) \
X(S, void, AdjustMaxHealth, (float Amount, bool RestoreHealth), s.AdjustMaxHealth(Amount, RestoreHealth)) \
X(C, void, AdjustMaxMana, (float Amount, bool RestoreMana), c.AdjustMaxMana(Amount, RestoreMana)) \
X(C, void, AdjustMaxBlockDurability, (float Amount, bool RestoreBlockDurability), c.AdjustMaxBlockDurability(Amount, RestoreBlockDurability)) \
X(S, void, AdjustHealthRegen, (float Amount), s.AdjustHealthRegen(Amount)) \
X(C, void, AdjustManaRegen, (float Amount), c.AdjustManaRegen(Amount)) \
X(C, void, AdjustBlockDurabilityRegen, (float Amount), c.AdjustBlockDurabilityRegen(Amount)) \
X(S, void, AdjustProjectileMitigationPercentage, (float Potency), s.AdjustProjectileAndRayCastDamageMitigationPercentage(Potency)) \
X(S, void, AdjustMeleeDamageMitigationPercentage, (float Potency), s.AdjustMeleeDamageMitigationPercentage(Potency)) \
X(S, void, TogglePreventMeleeEffects, (bool Enabled), void(s.preventMeleeEffects = Enabled)) \
X(S, void, TogglePreventProjectileAndRayCastEffects, (bool Enabled), void(s.preventProjectileAndRayCastEffects = Enabled)) \
X(C, void, AdjustAbilityAmmo, (int AbilityID, int Value), c.AdjustAbilityAmmo(AbilityID, Value)) \
X(C, void, AdjustWeaponAmmo, (int WeaponID, int Value), c.AdjustWeaponAmmo(WeaponID, Value)) \
X(C, void, SetWeaponAmmo, (int WeaponID, int Value), c.SetWeaponAmmo(WeaponID, Value)) \
X(Cp, void, AdjustGlobalAbilityMissChance, (float Value), c.AdjustGlobalAbilityMissChance(Value)) \
X(Cp, void, AdjustAbilityGlobalPrepareTime, (float Value), c.AdjustAbilityGlobalPrepareTime(Value)) \
X(C, float, GetAbilityGlobalInitiationSpeedAdjustment, (), c.GetAbilityGlobalInitiationSpeedAdjustment()) \
X(Cp, void, AdjustAbilityGlobalInitiationSpeedAdjustment, (float Value), c.AdjustAbilityGlobalInitiationSpeedAdjustment(Value)) \
X(C, void, AdjustAbilityGlobalCooldown, (float Value), c.AdjustAbilityGlobalCooldown(Value)) \
X(S, void, AddQORTag, (const std::string& TagName), s.AddQORTag(TagName)) \
X(S, void, RemoveQORTag, (const std::string& TagName), s.RemoveQORTag(TagName)) \
X(S, void, ToggleEffectProtection, (bool Enabled), void(s.effectProtection = Enabled)) \
/* activation switch, the entity itself, AI navigation, movement restriction, components */ \
X(Cq, void, ToggleAbilityActivation, (bool Enabled), Enabled ? c.EnableAbilityActivation() : c.DisableAbilityActivation()) \
X(F, void, DestroyEntity, (), _entityGameObj->SetActive(false)) \
X(S, void, ToggleIgnoreAbilityCollision, (bool Enabled), void(s.ignoreAbilityCollision = Enabled)) \
X(S, void, ShowHealthReductionImage, (bool BypassRestriction), s.ShowHealthReductionImage(BypassRestriction)) \
X(Cq, void, BlockAINavigation, (bool Enabled), void(c.blockNavAI = Enabled)) \
X(Cq, void, ClearAINavigation, (), c.ClearAINavigationDestination()) \
X(F, void, RestrictMovement, (), ToggleMovement(Now(), false, true, false)) \
X(F, void, EnableMovement, (), ToggleMovement(Now(), true, true, false)) \
X(F, void, RestrictMovementComponents, (), ToggleMovement(Now(), false, false, true)) \
X(F, void, EnableMovementComponents, (), ToggleMovement(Now(), true, false, true)) \
X(Own, void, ToggleMovementRaiseEvent, (float FunctionRequestTime, bool Enabled), ) \
X(Own, void, ToggleComponent, (const std::string& ComponentName, bool Enabled), ) \
X(C, void, ToggleAI, (bool Enabled), void(c.enableAI = Enabled)) \
/* enabling, deleting and equipping abilities, weapons, scroll abilities and groups */ \
X(C, void, EnableAbility, (const std::string& AbilityName), c.EnableAbility(AbilityName)) \
X(C, void, EnableAbility, (int AbilityID), c.EnableAbility(AbilityID)) \
X(C, void, EnableAbilityForDuration, (int AbilityID, float Duration), Host(c.EnableAbilityForDuration(AbilityID, Duration))) \
X(C, void, DisableAbility, (const std::string& AbilityName), c.DisableAbility(AbilityName)) \
X(C, void, DisableAbility, (int AbilityID), c.DisableAbility(AbilityID)) \
X(C, void, ToggleAbilityEnableState, (const std::string& AbilityName), c.ToggleAbilityEnableState(AbilityName)) \
X(C, void, ToggleAbilityEnableState, (int AbilityID), c.ToggleAbilityEnableState(AbilityID)) \
X(C, void, DeleteAbility, (const std::string& AbilityName), c.DeleteAbility(AbilityName)) \
X(C, void, DeleteAbility, (int AbilityID), c.DeleteAbility(AbilityID)) \
X(C, bool, EnableWeapon, (int WeaponID, bool EquipWeapon), c.EnableWeapon(WeaponID, EquipWeapon, true)) \
X(C, bool, EnableWeapon, (const std::string& WeaponName, bool EquipWeapon), c.EnableWeapon(WeaponName, EquipWeapon, true)) \
X(C, bool, DisableWeapon, (int WeaponID), c.DisableWeapon(WeaponID)) \
X(C, bool, DisableWeapon, (const std::string& WeaponName), c.DisableWeapon(WeaponName)) \
X(C, void, ToggleWeaponEnableState, (const std::string& WeaponName), c.ToggleWeaponEnableState(WeaponName)) \
X(C, void, ToggleWeaponEnableState, (int WeaponID), c.ToggleWeaponEnableState(WeaponID)) \
X(C, int, ScrollAbilityCount, (), c.ScrollAbilityCount()) \
X(C, void, EquipScrollAbilityByID, (int AbilityID), c.EquipScrollAbility(AbilityID)) \
X(C, void, EquipScrollAbilityByName, (const std::string& AbilityName), c.EquipScrollAbility(AbilityName)) \
X(C, void, EquipNextScrollAbility, (bool ActivateAesthetic), c.EquipNextScrollAbility(ActivateAesthetic)) \
X(C, void, EquipPreviousScrollAbility, (bool ActivateAesthetic), c.EquipPreviousScrollAbility(ActivateAesthetic)) \
X(C, void, DisableCurrentScrollAbility, (bool MinNumberOfEnabledConstraint, int MinNumberOfEnabledToDisable), c.DisableCurrentScrollAbility(MinNumberOfEnabledConstraint, MinNumberOfEnabledToDisable)) \
X(C, void, SwapCurrentScrollAbility, (int NewScrollAbilityID, bool MinNumberOfEnabledConstraint, int MinNumberOfEnabledToDisable), c.SwapCurrentScrollAbility(NewScrollAbilityID, MinNumberOfEnabledConstraint, MinNumberOfEnabledToDisable)) \
X(C, void, AdjustAbilityGroupEnablePoint, (int GroupID, float AdjustmentPoint), c.AdjustAbilityGroupsEnablePoints(GroupID, AdjustmentPoint)) \
X(C, void, ToggleAbilityGroup, (int GroupID, bool Enabled), c.ToggleAbilityGroup(GroupID, Enabled)) \
X(C, void, ToggleAbilityGroup, (const std::string& GroupName, bool Enabled), c.ToggleAbilityGroup(GroupName, Enabled)) \
X(C, void, DeleteAbilityGroup, (const std::string& GroupName), c.DeleteAbilityGroup(GroupName)) \
X(C, void, DeleteAbilityGroup, (int GroupID), c.DeleteAbilityGroup(GroupID)) \
/* forces, visibility, hover and teleports */ \
X(Own, void, Push, (float Distance, engine::Vector3 HitPoint, float Duration, float LiftDistance, float Delay), ) \
X(Own, void, PushSide, (float RightDistance, float Duration, float LiftDistance), ) \
X(Own, void, PushRandomSide, (float Distance, float Duration, float LiftDistance), ) \
X(Own, void, PushOnAxis, (float Distance, float Duration, const std::string& Axis), ) \
X(Own, void, Lift, (float Distance, float Duration), ) \
X(Own, void, Pull, (float Distance, engine::Vector3 HitPoint, float Duration, float LiftDistance), ) \
X(Own, void, GravitateToOriginator, (EntityPtr Originator, float Duration, float StopDistance, float ForwardOffset, float RightOffset), ) \
X(Own, void, GravitateToProjectile, (engine::GameObject* Projectile, float Duration, float StopDistance, float ForwardOffset, float RightOffset), ) \
X(Own, void, LookAtOriginator, (EntityPtr Originator), ) \
X(Own, void, ExplosionForce, (float ExplosionForce, engine::Vector3 ExplosionPosition, float ExplosionRadius, float UpwardsModifier), ) \
X(Own, void, ToggleVisibility, (bool Enabled), ) \
X(Own, void, ToggleHover, (bool Enabled, float HoverDistance), ) \
X(Own, void, TeleportForward, (float Distance), ) \
X(Own, void, TeleportSide, (float Distance), ) \
X(Own, void, TeleportInfrontCurrentTarget, (float DistanceInfront, bool AuxiliarySoftTarget), ) \
X(Own, void, TeleportBehindCurrentTarget, (float DistanceBehind, bool AuxiliarySoftTarget), ) \
X(Own, void, TeleportSideCurrentTarget, (float RightDistance, bool AuxiliarySoftTarget), ) \
X(Own, void, TeleportRandomSideCurrentTarget, (float Distance, bool AuxiliarySoftTarget), ) \
/* outside character frameworks: none is present, so these log and return a fixed value */ \
X(F, int, GetExternalAIMaxHealth, (), Logged(kExternalAINotSetUp, 0)) \
X(F, void, SetExternalMaxHealth, (int Amount), Logged(kExternalAINotSetUp)) \
X(F, int, GetExternalAICurrentHealth, (), Logged(kExternalAINotSetUp, 0)) \
X(F, void, SetExternalAICurrentHealth, (int Amount), Logged(kExternalAINotSetUp)) \
X(F, void, ActivateExternalAIDamage, (int Amount, EntityPtr AttackingEntity, bool TargetTypePlayer), Logged(kExternalAINotSetUp)) \
X(F, float, GetCK2MaxAttributeValue, (const std::string& AttributeID), Logged(kCK2StatsNotSetUp, 1.0f)) \
X(F, float, GetCK2StatValue, (const std::string& StatID, QORToolkit::CKStatType CKStatType), Logged(kCK2StatsNotSetUp, 1.0f)) \
X(F, void, SetCK2StatValue, (const std::string& StatID, float Value, QORToolkit::CKStatType CKStatType), Logged(kCKStatsNotSetUp)) \
X(F, void, AdjustCK2StatValue, (const std::string& StatID, float Value, QORToolkit::CKStatType CKStatType, bool Modifier), Logged(kCK2NotSetUp)) \
X(Own, engine::Routine, AllowCK2Rotation, (float FunctionRequestTime, bool Enabled, float Delay), ) \
X(Own, engine::Routine, SetCK2CharacterIsControllerable, (float FunctionRequestTime, bool IsControllerable, float Delay), ) \
X(F, float, GetCKMaxAttributeValue, (const std::string& AttributeID), Logged(kCKStatsNotSetUp, 0.0f)) \
X(F, float, GetCKStatValue, (const std::string& StatID, QORToolkit::CKStatType CKStatType), Logged(kCKStatsNotSetUp, 0.0f)) \
X(F, void, SetCKStatValue, (const std::string& StatID, float Value, QORToolkit::CKStatType CKStatType), Logged(kCKStatsNotSetUp)) \
X(F, void, AdjustCKStatValue, (const std::string& StatID, float Value, QORToolkit::CKStatType CKStatType), Logged(kCKNotSetUp)) \
X(F, void, AddCKStatusEffect, (const std::string& StatusEffectID), void()) \
X(F, void, RemoveCKStatusEffect, (const std::string& StatusEffectID), void())

// The plain (non-virtual) operations of the same kinds, besides the set-up and the guard.
#define QOR_IENTITY_PLAIN_OPERATIONS(X) \
X(S, void, SetStatValue, (const std::string& StatName, float Value, QORIntegrationType IntegrationType, QORToolkit::CKStatType CKStatType), s.SetStatValue(StatName, Value, IntegrationType, CKStatType)) \
X(Cq, bool, IsActivatingAbility, (AbilityPtr Ability), c.IsActivatingAbility(Ability)) \
X(C, EffectList, GetAbilitiesEffects, (int AbilityID), c.GetAbilitiesEffects(AbilityID)) \
X(C, EffectList, GetAbilitiesEffects, (const std::string& AbilityName), c.GetAbilitiesEffects(AbilityName)) \
X(Cq, void, ActivateEquippedWeaponTrail, (float Duration, float Delay, int GraphicIteration, AbilityPtr ActivatedAbility), c.ActivateWeaponTrailOnCurrentEquippedWeapon(Duration, Delay, GraphicIteration, ActivatedAbility)) \
X(Cq, void, InterruptEquippedWeaponTrails, (), c.InterruptWeaponTrailOnCurrentEquippedWeapon()) \
X(Cq, void, AINavigationAlert, (EntityPtr EntityToBeAwareOf), c.AINavigationAlert(EntityToBeAwareOf)) \
X(Sq, void, RaiseEnableMovementEvent, (), s.RaiseEnableMovementEvent()) \
X(Sq, void, RaiseDisableMovementEvent, (), s.RaiseDisableMovementEvent()) \
X(Own, void, FreezeMovement, (float FunctionRequestTime, bool FreezeMovement), ) \
X(Own, void, StopMovement, (float FunctionRequestTime, bool StopMovement), ) \
X(F, bool, HasCK2CharacterComponent, (), Logged(kCK2NotSetUp, false)) \
X(F, float, GetCK2MotionAngularSpeed, (), Logged(kCK2NotSetUp, 0.0f)) \
X(F, void, MoveCK2ToDirection, (engine::Vector3 Velocity, engine::Space Space, int Priority), void())
// clang-format on
