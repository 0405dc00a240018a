/*
 * Joins an ability's stored settings to the state and the steps that use them. One macro list is
 * expanded into the setting members and again into the visitor that names them, so the two stay in
 * step. The originator is passed into the steps that need it, and no run-time member declared here
 * holds one. What has to last between steps, such as pools, targets, cooldown and toggle, sits in
 * private members that the stages share. Steps that return engine::Routine take their arguments by
 * value, so that each holds its own handles.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/qor_ability_settings.h"
#include "combat/core/qor_animator_parameter.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_global_element.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layer_mask.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Animator;
class GameObject;
class RawImage;
class Text;
// A declaration is enough here even for the helpers that return a Ray or a list of RaycastHit by
// value. The sources that define or call those helpers need the complete types.
struct Ray;
struct RaycastHit;
}  // namespace engine

namespace QORToolkit {

class QOR_AnimationsRunner;

// One ability of one character: its stored settings, its run-time state and the whole of its
// activation. The stages live in their own source files (gate, routine, toggle, pools,
// targets, start position, preparing, initiation, hits, graphics, animations, ammo).
// Abilities are held through shared pointers: the originator's lists take `shared_from_this`.
class QOR_Ability : public std::enable_shared_from_this<QOR_Ability> {
public:
    using Key = platform::KeyCode;
    using Keys = std::vector<platform::KeyCode>;
    using Strings = std::vector<std::string>;
    using Ints = std::vector<int>;
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    // The values are written out in this and the following enums, so an enumerator added in the
    // middle does not renumber the others. Numbers converted to or from these types keep their
    // meaning as long as the existing values stay.
    enum class AbilityGraphicType {
        Preparing = 0,
        Initiating = 1,
        Reloading = 2,
        ScrollAbilityActivation = 3,
        ScrollAbilityDeactivation = 4,
        InitiatingAdditionalStartingPosition = 5
    };
    // Passed to GetStartingPosition and GetStartingPositionObject beside a pointer to an
    // additional record. The record is a separate argument, so the caller has to keep the two
    // consistent.
    enum class AbilityStartPositionType {
        StartPosition = 0,
        ProjectileToStartPosition = 1,
        AdditionalStartPosition = 2
    };
    enum class AbilityButtonPressState {
        AbilityTrigger = 0,
        AdditionalAbilityTrigger = 1,
        ColliderDelayTrigger = 2,
        WaitBeforeInitiating = 3,
        ScrollQuickKey = 4,
        CollisionEnabledAfterTrigger = 5
    };
    enum class AbillityButtonPressType { Press = 0, Hold = 1 };
    // AnimationSettingsOf takes one of these and returns a single set of clip, speed, mask and
    // parameter settings, so a new state also needs settings to be returned for it.
    enum class AbilityAnimationState {
        Preparation = 0,
        Initiate = 1,
        ScrollActivate = 2,
        ScrollDeactivate = 3,
        Reload = 4
    };
    // FallBackToForward takes one of these as the previous type, and noTargetStillTravelActivated
    // starts at None. SelectedTarget and NearestTag share their names with travel types.
    enum class NoTargetStillTravelPreviousType { None = 0, SelectedTarget = 1, NearestTag = 2 };
    enum class ProjectileToStartType { Preparing = 0, Initiating = 1 };
    enum class AbilityInitiationDelayType { AfterDelay = 0, AtAnimationPercentage = 1 };
    // Melee conversion chooses among these by game type: CurrentDirection for Action and RPGMMO,
    // CameraCenter for FPS and TPS, MousePosition for MOBA and TopDownAction. Ranged conversion
    // sets it for Action and RPGMMO alone and otherwise leaves the value as it was.
    enum class AbilityNoTargetRotateBehaviour { CurrentDirection = 0, CameraCenter = 1, MousePosition = 2 };
    enum class AbilityLandOrAir { LandOrAir = 0, Land = 1, Air = 2 };
    enum class AbilityToggle { Off = 0, OnOff = 1, Hold = 2 };
    enum class Direction {
        Forward = 0,
        Behind = 1,
        Right = 2,
        Left = 3,
        Up = 4,
        Down = 5,
        ForwardUp = 6,
        BehindUp = 7
    };
    enum class TravelPhysics { Velocity = 0, Force = 1 };
    enum class DurationType { Duration = 0, Persistant = 1 };
    enum class AbilityActivationCompleteEventType { AbilityInitiated = 0, AbilityDestroyed = 1 };

    // One extra launch point: each launches one more ability object.
    struct AdditionalStartingPosition {
        // These initialisers are what a record holds until Fields has visited it: a start at Self,
        // with no delay, offset or rotation and without a weapon trail. A visitor that skips an
        // absent entry would leave the value given here.
        AbilityInitiationDelayType startingDelayType = AbilityInitiationDelayType::AfterDelay;
        float startingDelay = 0.0f;
        float startingDelayInitiatingAnimationPercentage = 50.0f;
        StartingPosition startingPosition = StartingPosition::Self;
        QOR_GameObjectReference startingPositionOnObject;
        std::string startingPositionOnTag;
        engine::Vector3 startingPositionOffset{0.0f};
        float startingPositionForwardOffset = 0.0f;
        float startingPositionRightOffset = 0.0f;
        engine::Vector3 startingRotation{0.0f};
        bool setEulerRotation = false;
        bool repeatInitiatingGraphic = false;
        float repeatInitiatingGraphicDelay = 0.3f;
        bool useWeaponTrail = false;
        int weaponTrailGraphicIteration = 0;

        // Hands each member to the visitor as a name and a reference, so one function can serve
        // for reading and for writing. A member added to the struct must be added here as well, or
        // the visitor never sees it. The text is the name the visitor works with and does not
        // follow when a member is renamed.
        template <class F> void Fields(F& f) {
            f("startingDelayType", startingDelayType);
            f("startingDelay", startingDelay);
            f("startingDelayInitiatingAnimationPercentage", startingDelayInitiatingAnimationPercentage);
            f("startingPosition", startingPosition);
            f("startingPositionOnObject", startingPositionOnObject);
            f("startingPositionOnTag", startingPositionOnTag);
            f("startingPositionOffset", startingPositionOffset);
            f("startingPositionForwardOffset", startingPositionForwardOffset);
            f("startingPositionRightOffset", startingPositionRightOffset);
            f("startingRotation", startingRotation);
            f("setEulerRotation", setEulerRotation);
            f("repeatInitiatingGraphic", repeatInitiatingGraphic);
            f("repeatInitiatingGraphicDelay", repeatInitiatingGraphicDelay);
            f("useWeaponTrail", useWeaponTrail);
            f("weaponTrailGraphicIteration", weaponTrailGraphicIteration);
        }
    };

// Turns each entry of the settings list into a member with its default: an entry (float, speed,
// 1.0f) becomes float speed = 1.0f. A type with a comma outside parentheses, such as a pair of two
// types, would be split into two macro arguments and needs an alias. The macro is undefined
// straight after use to keep it out of including files.
#define QOR_ABILITY_DECLARE(T, name, value) T name = value;
    QOR_ABILITY_SETTINGS(QOR_ABILITY_DECLARE)
#undef QOR_ABILITY_DECLARE

    // Run-time: the routines that will hide objects shown ahead of the launch.
    std::vector<engine::Coroutine> preActivatedProjectileDisableCoroutines;

    // Walks the same list as the members above, so a new setting is visited without further work
    // here. The name handed over is the member's own spelling, so renaming a setting also renames
    // its entry. Run-time members are not in the list and are not visited.
    template <class F> void Fields(F& f) {
#define QOR_ABILITY_FIELD(T, name, value) f(#name, name);
        QOR_ABILITY_SETTINGS(QOR_ABILITY_FIELD)
#undef QOR_ABILITY_FIELD
    }

    // ---------------------------------------------------------------- record
    // The scale that makes a unit indicator cover the ability's effect range.
    engine::Vector3 effectRangeLocalScale() const;
    // Changes the settings in place and keeps no record of the old ones. Converting to another
    // type and back need not restore them, so a caller that may want to return has to keep its own
    // copy.
    void ConvertToGameType(QOR_GlobalPortal::GameType GameType);
    void AdjustAbilityForCharacterKit2() {}
    // Fills four entries: Name, Description, Mana and Recast. It is not const because working out
    // the recast stores the originator's current adjustment.
    DetailMap GetAbilityDetails(EntityPtr Originator);
    float GetAbilityRecast(EntityPtr Originator);
    bool isEnabled() const { return abilityEnabled; }
    // Asks for more than isEnabled: the ability must also be off cooldown and not toggled on. It
    // tests no cost, target or range.
    bool isPrimed() const;
    bool IsAScrollAbility() const { return scrollAbility; }
    bool IsAnEnabledScrollAbility() const { return abilityEnabled && scrollAbility; }
    // The originator may be null only when the ability is not a scroll ability, since that flag is
    // tested first.
    bool IsCurrentScrollAbilityFor(EntityPtr Originator);
    float GetCurrentAbilitySecondsPrepared() const { return abilitySecondsPrepared; }
    bool AbilityActivationInterrupted() const { return abilityActivationInterrupted; }
    bool IsReloading() const { return isReloading; }
    // The two overloads also choose the input type, a key code here and a button name below. Each
    // leaves the other's stored value as it was, and GetKey ignores that value unless the input
    // type switches back.
    void SetKey(Key NewKey, EntityPtr Originator);
    void SetKey(const std::string& KeyButton, EntityPtr Originator);
    std::string GetKey() const;
    // Returns a copy, which is empty unless the trigger type is InputCombo, even if keys for a
    // combo are stored.
    Keys GetKeyInputCombo() const;
    void AbilityTriggerLinkSetup(EntityPtr Originator);

    // ---------------------------------------------------------------- gate
    bool Activate(EntityPtr Originator, bool IgnoreTriggerCheck, bool IgnoreActivationPermittedCheck,
                  bool IgnoreComboCheck, bool IgnoreHoldPreparation);
    // The switches are plain bools in a row, so a call with two of them swapped still compiles.
    // Their order is the same as in Activate, which adds the one for hold preparation at the end.
    bool CanActivate(EntityPtr Originator, bool IgnoreTriggerCheck, bool IgnoreActivationPermittedChecks,
                     bool IgnoreComboCheck);
    bool ButtonPressed(AbilityButtonPressState State, AbillityButtonPressType PressType) const;
    bool ScrollQuickKeyPressed() const;
    bool EnableCollisionTriggerPressed() const;
    bool Triggered(EntityPtr Originator);
    bool ScrollAbilityTriggered(EntityPtr Originator);
    bool ActivationForced(EntityPtr Originator);
    bool RestrictedByHit(EntityPtr Originator);
    void AutoCast(EntityPtr Originator);
    bool IsComboBlocked(EntityPtr Originator, bool IgnoreComboLockResets, bool AIActivated);
    void SetComboLock(engine::GameObject* ObjHit);
    void ResetAllComboLocks(EntityPtr Originator, bool BypassResetRestriction);
    bool IsComboLocked() const { return comboLocked; }

    // ---------------------------------------------------------------- activation routine
    engine::Routine ActivateAbility(EntityPtr Originator);
    void InterruptAbilityActivation(EntityPtr Originator, bool HitInterrupted);
    void RaiseOriginatorsAbilityActivationEvent(EntityPtr Originator);
    void RaiseOriginatorsAbilityActivationCompleteEvent(EntityPtr Originator);

    // ---------------------------------------------------------------- toggle
    void ToggleOn(EntityPtr Originator, engine::GameObject* AbilityObj);
    // isPrimed calls this method instead of reading the toggled flag, so whatever it decides also
    // decides whether the ability counts as primed.
    bool isToggled() const;
    bool ToggleOffTriggered(EntityPtr Originator);
    bool ToggleOff(EntityPtr Originator, bool ForceToggleOff);
    engine::Routine ToggleOriginatorsMovement(EntityPtr Originator, bool Enable, bool FreezePosition,
                                              bool DisableComponents, float Duration);
    engine::Routine RaiseOriginatorsToggleMovementEvent(EntityPtr Originator, bool Enable, float Duration);

    // ---------------------------------------------------------------- pools
    void CreateObjectPools();
    engine::GameObject* CreateReloadingObjects(bool CreateOne);
    engine::GameObject* CreateScrollActivateObjects(bool CreateOne);
    engine::GameObject* CreatePreparingObjects(bool CreateOne);
    engine::GameObject* CreateProjectileToStartObjects(bool CreateOne);
    engine::GameObject* CreateInitiatingObjects(bool CreateOne);
    engine::GameObject* CreateInitiatingAdditionalObjects(bool CreateOne);
    engine::GameObject* CreateAbilityObjects(bool CreateOne);
    void CreateAbilityIndicatorObjects() {}
    engine::GameObject* CreateAbilityEndObjects(bool CreateOne);
    void CreateEffectObjects();
    engine::GameObject* CreateSpawnedObjects(bool CreateOne);
    void ClearObjectPools();
    // The object comes in as a Ref and not as a pointer because it may be gone by the time the
    // delay has passed.
    engine::Routine DestroyObject(engine::Ref<engine::GameObject> Obj, float Delay, bool PauseDelayOnHitStop,
                                  bool DetachFromParentAfterDelay, float DetachDelay);
    engine::Routine Enable(float delay, EntityPtr Originator);
    void Disable(EntityPtr Originator);
    // The pooled objects, for the stages that take from them.
    const ObjectList& AbilityPool() const { return abilityPool; }

    // ---------------------------------------------------------------- targets
    engine::Routine EstablishTargets(EntityPtr Originator, bool InterruptCastOnIncorrectTarget, bool ValidateTarget);
    engine::Routine WaitForNewOriginatorTarget(EntityPtr Originator);
    bool CorrectElevation(EntityPtr Originator);
    bool TargetExists(EntityPtr Originator);
    bool SetAbilityTargets(EntityPtr Originator);
    bool OriginatorInRangeOfTarget(EntityPtr Originator);
    bool OriginatorFacingTarget(EntityPtr Originator);
    engine::GameObject* GetObjectWithNearestTag(engine::Vector3 Position, float Range, const Strings& Tags,
                                                engine::GameObject* IgnoreObject, bool RandomiseSearch);
    // The pointers in the result are meant for use at once. For anything kept over later frames,
    // follow the run-time members below, which hold their objects as engine::Ref.
    std::vector<engine::GameObject*> GetAllObjectsWithNearestTag(engine::Vector3 Position, float Range,
                                                                 const Strings& Tags, engine::GameObject* IgnoreObject,
                                                                 bool RandomiseSearch);
    void RandomiseTagTargets();
    engine::Vector3 GetMousePosition(EntityPtr Originator);
    engine::Vector3 GetCrosshairRayCastPosition(EntityPtr Originator);
    engine::Vector3 GetTargetPosition(EntityPtr Originator);
    engine::Vector3 GetMissChancePositionOffset(EntityPtr Originator);
    void RotateOriginatorToTarget(EntityPtr Originator);
    std::vector<engine::GameObject*> GetSurroundingTags(EntityPtr Originator);
    engine::GameObject* GetSurroundingTarget(EntityPtr Originator);
    bool CanBeUsedAsSurroundingTarget(EntityPtr Originator, engine::GameObject* Target);
    std::vector<engine::GameObject*> GetSurroundingObjects(EntityPtr Originator);
    engine::Routine ConvertToSurroundingObject(engine::Ref<engine::GameObject> ObjectToConvert,
                                               engine::Ref<engine::GameObject> ProjectileParent, EntityPtr Originator);

    // ---------------------------------------------------------------- start position
    engine::Vector3 GetStartingPosition(EntityPtr Originator, AbilityStartPositionType Type,
                                        const AdditionalStartingPosition* AdditionalStartPosition);
    engine::GameObject* GetStartingPositionObject(EntityPtr Originator, AbilityStartPositionType Type,
                                                  const AdditionalStartingPosition* AdditionalStartPosition);
    engine::GameObject* GetProjectileToStartObject(engine::Vector3 StartingPosition);
    void RemovePreActivatedProjectile(bool DeleteObj, engine::GameObject* ObjectToRemove);

    // ---------------------------------------------------------------- preparing
    float GetAbilityPrepareTime() const;
    engine::Routine StartPreparing(EntityPtr Originator);
    engine::Routine ActivatePreparingGUI(EntityPtr Originator);

    // ---------------------------------------------------------------- initiation
    float GetAbilityInitiatingBaseSpeedAdjustment(EntityPtr Originator) const;
    float ModifyTimeByInitiatingAdjustments(EntityPtr Originator, float Value);
    engine::Routine StartInitiating(EntityPtr Originator);
    engine::Routine WaitForInitiatingKey(EntityPtr Originator);
    engine::Routine ActivateInitiatingAesthetics(EntityPtr Originator);
    engine::Routine InitiateAbility(EntityPtr Originator);

    // ---------------------------------------------------------------- later stages the above call
    // The launch's steps that other stages call, the ray cast, indicators, animations and ammo.
    void InitiateRayCast(EntityPtr Originator);
    engine::Routine InitiateProjectile(EntityPtr Originator);
    engine::Routine SendProjectileToStartPosition(EntityPtr Originator,
                                                  engine::Ref<engine::GameObject> StartPositionObject,
                                                  engine::Vector3 StartingPositionOffset,
                                                  float StartingPositionForwardOffset,
                                                  float StartingPositionRightOffset, float Delay);
    engine::Routine ToggleObjectColliders(engine::Ref<engine::GameObject> Obj, bool Enabled, float Delay,
                                          bool SetAsTrigger);
    void SendObjectToTarget(engine::GameObject* Target, engine::GameObject* Obj, engine::Vector3 TargetOffset,
                            float Duration, bool CollidersOn);
    void ToggleAbilityRangeIndicator(bool Enabled, EntityPtr Originator);
    void ToggleAbilityWorldTargetIndicator(bool Enabled, EntityPtr Originator);
    void ToggleAbilityMouseTargetIndicator(bool Enabled, EntityPtr Originator);
    void StartAnimationRunner(AbilityAnimationState State, QOR_AnimationsRunner* AnimationRunner);
    void StartAnimation(AbilityAnimationState State, engine::Animator* Animator);
    void AdjustAmmo(int Value, EntityPtr Originator, bool AdjustAmmoOnly);
    engine::Routine StartCooldown(EntityPtr Originator);

    // ---------------------------------------------------------------- launch
    engine::Vector3 CalculateProjectileStartPosition(EntityPtr Originator, const AdditionalStartingPosition* Record);
    // Position, offset and rotation share one type, and the forward and right offsets another, so
    // swapped arguments compile without complaint. Offset, forward and right come in the same
    // order as in SendProjectileToStartPosition.
    engine::Routine CreateProjectile(EntityPtr Originator, engine::Vector3 StartingPosition,
                                     engine::Vector3 StartingPositionOffset, float StartingPositionForwardOffset,
                                     float StartingPositionRightOffset,
                                     engine::Ref<engine::GameObject> StartingPositionObject,
                                     engine::Vector3 StartingRotation, bool ActivateWeaponTrail,
                                     int WeaponTrailGraphicIteration);
    engine::GameObject* GetAbilityObject(EntityPtr Originator, engine::Vector3 StartingPosition, bool CreateNew);
    engine::Routine ActivateAbilityColliders(engine::Ref<engine::GameObject> AbilityObj);
    void ActivateTravelScript(engine::GameObject* AbilityObj, EntityPtr Originator,
                              engine::GameObject* StartingPositionObject, engine::Vector3 StartingPositionOffset,
                              float StartingPositionForwardOffset, float StartingPositionRightOffset);
    void ActivateProjectileScript(engine::GameObject* AbilityObj, EntityPtr Originator);
    void DisableTravelScripts(engine::GameObject* AbilityObj);
    int GetActiveCount(EntityPtr Originator) const;
    engine::GameObject* GetLongestActive(EntityPtr Originator) const;
    void DestroyLongestActive(EntityPtr Originator);

    // ---------------------------------------------------------------- hits
    void ApplyAbilityEffectsToObject(engine::GameObject* Obj, EntityPtr Originator, engine::GameObject* Projectile,
                                     engine::Vector3 HitPoint, bool AddedBySplash, bool IsEffectLink,
                                     float SecondsPrepared);
    // Gives out the stored list itself, so a caller that edits it edits the ability's settings.
    // PooledEffects returns a separate list instead, with the global entries replaced.
    EffectList& GetAllEffects() { return effects; }
    engine::GameObject* ActivateGraphicAtPosition(AbilityPositionGraphicType GraphicType, engine::Vector3 Position,
                                                  engine::Quaternion Rotation);
    void DisableProjectile(engine::GameObject* AbilityObj, EntityPtr Originator, engine::GameObject* CollidedObject);
    void RevertFromSurroundingObject(engine::GameObject* ObjectToRevert, engine::GameObject* ProjectileParent,
                                     EntityPtr Originator);
    engine::Routine ActivateHitStop(EntityPtr Originator, EntityPtr EntityHit);
    bool MeleeAttackInterrupted(EntityPtr Originator) const;
    void ActivateLinkedAbilities(EntityPtr Originator);

    // ---------------------------------------------------------------- graphics
    engine::GameObject* ActivateGraphic(EntityPtr Originator, AbilityGraphicType GraphicType, bool IgnoreDelay,
                                        int AdditionalStartPositionIteration);
    void DestroyAbility(engine::GameObject* AbilityObj);

    // ---------------------------------------------------------------- animations
    void EndAnimationRunner(AbilityAnimationState State, QOR_AnimationsRunner* AnimationRunner, float Delay);
    void EndAnimation(AbilityAnimationState State, engine::Animator* Animator);

    // ---------------------------------------------------------------- scroll abilities and ammo
    engine::GameObject* scrollAbilityAesthetic() const { return _scrollAbilityAesthetic.get(); }
    // Has the same name as the reader above, and the argument alone tells them apart: a call with
    // nullptr is a write.
    void scrollAbilityAesthetic(engine::GameObject* Value);
    engine::Animator* GetCurrentScrollAbilityAnimator(EntityPtr Originator);
    QOR_AnimationsRunner* GetCurrentScrollAbilityAnimationRunner(EntityPtr Originator);
    engine::Routine InitialiseScrollAbility(EntityPtr Originator, bool ActivateAesthetic);
    engine::Routine DeinitializeScrollAbility(EntityPtr Originator, bool ActivateAesthetic);
    // The clip of a reloading ability, else the plain count.
    int GetAmmoCount() const;
    engine::Routine ReloadAmmo(EntityPtr Originator);
    void DisplayAmmoOnGUI(engine::Text* AmmoGUIText, bool Enabled);
    void DisplayIcon(engine::RawImage* ImageGUI, bool Enabled);
    float GetRemainingCooldown(EntityPtr Originator, bool ReturnPercentage);

    // ---------------------------------------------------------------- graphics and events
    engine::Routine EnableGraphic(engine::Ref<engine::GameObject> GraphicObj, EntityPtr Originator,
                                  AbilityGraphicType GraphicType, bool IgnoreDelay,
                                  int AdditionalStartPositionIteration);
    void RaiseOriginatorsAbilityBeforeTargetEvent(EntityPtr Originator, bool Enabled);
    void RaiseOriginatorsDefyGravityEvent(EntityPtr Originator, bool Enable);
    // The stage graphics shown and not yet returned.
    const ObjectList& ActiveGraphics() const { return activeGraphics; }
    // A uniformly random parked member of a pool, or none when every member shows.
    static engine::GameObject* PickParked(const ObjectList& Pool);
    // The object a start position refers to, none when it is missing or the position unknown.
    static engine::GameObject* PositionAnchor(QOR_IEntity& Originator, StartingPosition Position,
                                              engine::GameObject* Target, engine::GameObject* WorldTarget,
                                              const QOR_GameObjectReference& OnObject, const std::string& OnTag);

private:
    // Works only once a shared pointer owns the ability. On an ability made on the stack, or
    // inside its constructor, shared_from_this throws std::bad_weak_ptr.
    std::shared_ptr<QOR_Ability> Self() { return shared_from_this(); }

    // Gate helpers.
    struct InputTriple {
        // The same input type that GetKey tests for the main trigger: Button means that the text
        // counts, and otherwise the key code does.
        InputType type;
        Key key;
        std::string button;
    };
    InputTriple TripleOf(AbilityButtonPressState State) const;
    bool PassesCostChecks(const EntityPtr& Entity);
    bool AmmoAvailable(QOR_IEntity& Originator) const;
    bool ReloadNeeded(QOR_IEntity& Originator);
    bool SharesTrigger(const QOR_Ability& Other) const;
    AbilityList ComboChain(QOR_IEntity& Originator) const;

    // Toggle helpers.
    bool ToggleOffRequested(EntityPtr Originator);
    void ForgetEndedToggle(EntityPtr Originator);

    // Record helpers.
    void PropagateTriggerLinks(EntityPtr Originator, bool AsButton);
    // Reached through ConvertToGameType, which has already checked the range and sorted out the
    // travel types that must stay as they are. The switch has no default, so a value it does not
    // list would change nothing.
    void ConvertMelee(QOR_GlobalPortal::GameType GameType);
    void ConvertRanged(QOR_GlobalPortal::GameType GameType);

    // Target, start and stage helpers.
    struct StageAnimations {
        // Remembers what a stage started, so that EndStageRunners and EndStageAnimators can be
        // given the same runners and animators later. They are held as Refs because an object can
        // be destroyed while its animation is still playing.
        std::vector<engine::Ref<QOR_AnimationsRunner>> runners;
        std::vector<engine::Ref<engine::Animator>> animators;
    };
    bool StartPlacesExist(const EntityPtr& Originator);
    bool TargetNeedsMet(QOR_IEntity& Originator);
    bool TargetsHold(EntityPtr Originator);
    bool FacesTarget(QOR_IEntity& Originator);
    bool ProjectileToStartAt(StartingPosition Position) const;
    engine::Vector3 StartPoint(const EntityPtr& Originator);
    engine::GameObject* NearestTagIgnoreObject(QOR_IEntity& Originator) const;
    void FallBackToForward(NoTargetStillTravelPreviousType Previous);
    void UndoForwardFallback();
    void TurnToAim(EntityPtr Originator);
    void TurnWithoutTarget(EntityPtr Originator);
    void LinkToProjectile(QOR_IEntity& Entity, engine::GameObject& Obj, engine::GameObject& ProjectileParent);
    // Takes the same inputs as PositionAnchor except the two target objects, which a member
    // function can read from the ability's own state.
    engine::GameObject* StartAnchor(QOR_IEntity& Originator, StartingPosition Position,
                                    const QOR_GameObjectReference& OnObject, const std::string& OnTag);
    void SendProjectilesToStart(const EntityPtr& Originator, float SpeedAdjustment);
    engine::GameObject* DestinationOf(QOR_IEntity& Originator) const;
    bool MoveSelfTowardsTarget(const EntityPtr& Originator, engine::Vector3 Offset, float ForwardOffset,
                               float RightOffset, float Delay, float Duration, float StopDistance, bool KeepHeight);
    StageAnimations StartStageAnimations(const EntityPtr& Originator, AbilityAnimationState State, bool RunnerOnEntity,
                                         bool RunnerOnScrollGraphic, bool RunnerOnWeapon, bool AnimateOnEntity,
                                         bool AnimateOnScrollGraphic, bool AnimateOnWeapon);
    void EndStageRunners(AbilityAnimationState State, const StageAnimations& Started);
    void EndStageAnimators(AbilityAnimationState State, const StageAnimations& Started);
    engine::GameObject* StartPreparingAesthetics(const EntityPtr& Originator, StageAnimations& Started);
    void StartInitiatingMovement(const EntityPtr& Originator, float HoldTime);
    ObjectList ShowInitiatingGraphics(const EntityPtr& Originator);
    bool CarriesItsTarget() const;
    bool InitiatingKeyEvent() const;
    engine::Routine WaitForAnimationPercentage(EntityPtr Originator);
    void PayCosts(const EntityPtr& Originator);

    // Animation, ammo, graphic and ray-cast helpers.
    struct StageAnimationSettings {
        // The clip, mask, parameter and value texts are references, so whatever they are bound to
        // must outlive this struct, and a write through clip or mask changes the original. Speed
        // and delay are copies. Because of the references a set cannot be assigned over; get a new
        // one from AnimationSettingsOf for another state.
        QOR_AnimationClipReference& clip;
        float speed;
        float delay;
        QOR_AvatarMaskReference& mask;
        const std::string& parameter;
        AnimatorParameterType parameterType;
        const std::string& onValue;
        const std::string& offValue;
    };
    // Only declared here. PlacementOf returns it by value, so a source that defines or calls that
    // method must see the full definition first.
    struct GraphicPlacement;
    StageAnimationSettings AnimationSettingsOf(AbilityAnimationState State);
    bool SkipsBlending(AbilityAnimationState State) const;
    // Tells what kind of ability this is, not what it is doing: all three settings must be on.
    // Whether a reload is under way is the separate isReloading flag, read through IsReloading.
    bool IsReloadingAbility() const { return scrollAbility && useReload && UseAmmo; }
    bool IsEquippedBy(const EntityPtr& Originator);
    void FillClipOnFirstEquip();
    void RefreshAmmoText(const EntityPtr& Originator);
    engine::Routine ScrollAnimationPhase(EntityPtr Originator, AbilityAnimationState State);
    StageAnimations StartReloadAnimations(const EntityPtr& Originator);
    bool MoveReloadRounds(const EntityPtr& Originator);
    void ReturnGraphicNow(engine::GameObject* Graphic);
    GraphicPlacement PlacementOf(const EntityPtr& Originator, AbilityGraphicType GraphicType, int Iteration);
    engine::GameObject* PickGraphic(AbilityGraphicType GraphicType);
    engine::Ray RayCastAimRay(const EntityPtr& Originator, engine::Vector3 Point, bool Viewport, engine::Vector3 Start);
    std::vector<engine::RaycastHit> GatherRayCastHits(const engine::Ray& Ray);
    bool RayCastPassesOver(QOR_IEntity& Originator, const engine::RaycastHit& Hit) const;
    bool RayCastRefuses(QOR_IEntity& Originator, QOR_IEntity& Entity, engine::GameObject* Obj) const;

    // Pool helpers.
    engine::GameObject* FillPool(ObjectList& Pool, int Count, engine::GameObject* Template, engine::GameObject* Child);
    engine::GameObject* MakeAbilityObject(engine::GameObject& Template, engine::GameObject* Child);
    void AddAbilityObjectComponents(engine::GameObject& Obj);
    void ClearPool(ObjectList& Pool);
    // Effects with each global entry replaced by this ability's own copies of the element's
    // effects, made on first use: the shared records are never pooled or handed to a target.
    EffectList ExpandGlobalEffects(const EffectList& Effects);
    // Builds a new list on each call, so adding to or removing from the result does not touch the
    // stored effects. The copies made for global entries are kept by the ability and used again.
    EffectList PooledEffects() { return ExpandGlobalEffects(effects); }
    const Effect* EndGraphicEffect();

    // Pairs a global entry with the copies made for this ability. Without this record each
    // expansion would make new copies, and the objects pooled for the earlier ones would no longer
    // be found through the list.
    std::vector<std::pair<EffectPtr, EffectList>> globalEffectCopies;
    // Entries are Refs and can be empty, so test one before using it, as effectRangeLocalScale
    // does with the first. That method takes the size of this pool's first object for the whole
    // ability.
    ObjectList abilityPool;
    ObjectList scrollActivatePool;
    ObjectList reloadAbilityPool;
    ObjectList preparingPool;
    ObjectList projectileToStartPool;
    ObjectList initiatingPool;
    ObjectList initiatingAdditionalPool;
    ObjectList abEndPool;
    ObjectList spawnPool;
    // Objects shown ahead of the launch; the routines that will hide them are kept apart, in the
    // public preActivatedProjectileDisableCoroutines.
    ObjectList preActivatedProjectiles;
    NoTargetStillTravelPreviousType noTargetStillTravelActivated = NoTargetStillTravelPreviousType::None;
    // Shares its name with a parameter of Activate. In a body that has such a parameter the plain
    // name means the parameter, and this member has to be written with this->.
    bool IgnoreHoldPreparation = false;
    // Starts at 0 while completionRaisedForActivation starts at -1, so on a new ability the two
    // differ and no completion counts as raised.
    float abilityActivationTime = 0.0f;
    float abilitySecondsPrepared = 0.0f;
    bool abilityActivationInterrupted = false;
    // Blocks isPrimed while set. It is a flag of its own, so a changed recast or adjustment does
    // not by itself end a cooldown.
    bool abilityOnCooldown = false;
    float abilityCooldownStartTime = 0.0f;
    // A percentage, where 100 leaves the recast unchanged. It holds 0 until first set and is
    // overwritten on every call of GetAbilityRecast, even one made just to show the details.
    float abilityCurrentCooldownAdjustment = 0.0f;
    float abilityCurrentPrepareTimeAdjustment = 0.0f;
    float abilityCurrentInitiationSpeedAdjustment = 0.0f;
    float comboLockedTime = 0.0f;
    bool comboLocked = false;
    bool comboLockHit = false;
    bool toggled = false;
    ObjectList toggledAbilityObj;
    // Starts at -1, which no real clip can hold, so a clip that was never filled can be told from
    // an empty one at 0.
    int currentAmmoClipCount = -1;
    bool reloadRequired = false;
    bool isReloading = false;
    bool reloadInterrupted = false;
    ObjectList activeGraphics;
    engine::Ref<engine::GameObject> _scrollAbilityAesthetic;
    engine::Ref<engine::Animator> scrollAbilityAestheticAnimator;
    engine::Ref<QOR_AnimationsRunner> scrollAbilityAestheticAnimationRunner;
    ObjectList surroundingObjects;
    // Held as a Ref, like the other objects here, because a target may be destroyed between two
    // steps of an activation.
    engine::Ref<engine::GameObject> target;
    ObjectList tagTargets;
    engine::Ref<engine::GameObject> worldTarget;
    // Zero is also an ordinary place in the world, so the value alone does not show whether a
    // position has been set.
    engine::Vector3 worldTargetPosition{0.0f};
    engine::Vector3 rayCastTargetPosition{0.0f};
    // Set while this ability passes its trigger on, so a loop of links ends where it began.
    bool propagatingTriggerLinks = false;
    // The activation whose completion was last raised when its objects ended.
    float completionRaisedForActivation = -1.0f;
};

}  // namespace QORToolkit

// In this and the following lists the names stand in the order of the enumerators' values, here 0,
// 1 and 2. An enumerator added to one of these enums needs its name at the same place in the list.
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::AbilityLandOrAir, "LandOrAir", "Land", "Air");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::AbilityToggle, "Off", "OnOff", "Hold");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::TravelPhysics, "Velocity", "Force");
// The text repeats the enumerator's spelling exactly. Correcting one without the other would leave
// the name in code and the name in this list apart.
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::DurationType, "Duration", "Persistant");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::ProjectileToStartType, "Preparing", "Initiating");
// AdditionalStartingPosition passes a value of this type to its visitor as startingDelayType, so
// the names here serve each extra launch point as well.
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::AbilityInitiationDelayType, "AfterDelay", "AtAnimationPercentage");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::AbilityNoTargetRotateBehaviour, "CurrentDirection", "CameraCenter",
                  "MousePosition");
ENGINE_ENUM_NAMES(QORToolkit::QOR_Ability::AbilityActivationCompleteEventType, "AbilityInitiated", "AbilityDestroyed");
