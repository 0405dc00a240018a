/*
 * Declares a component that gathers a combat entity's whole state in one instance: health, tags,
 * stats, targeter limits, hit reactions, active effects and death. Its public data members double
 * as settings, which Fields hands by name to a visitor, while Methods does the same for a set of
 * callable members. Effects come in through AddEffects and ActivateEffects, are held per
 * originator in ActiveEffects, and leave through the removal calls or the watcher. Other code
 * follows along through the events, which the Raise methods fire. The engine drives the component
 * through the overridden callbacks, and contacts have one common exit, the static projectile entry
 * shared by all instances.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/effects/qor_active_effect.h"
#include "combat/core/qor_animator_parameter.h"
#include "combat/core/qor_entity_stat.h"
#include "combat/core/qor_health_gui.h"
#include "combat/core/qor_hit_animation.h"
#include "combat/core/qor_idle_pool.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_targeter_limitation.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_event.h"
#include "engine/schedule/routine.h"

namespace engine {
class Animator;
}

namespace QORToolkit {

// This class and QOR_IEntity appear below just as pointers, references and a shared_ptr, which an
// incomplete type allows. Holding either by value, or calling into one from an inline body, would
// require its full definition in this header.
class QOR_AnimationsRunner;
class QOR_IEntity;
// Defined with the abilities; the contact relay passes it on by value.
enum class CollisionType;

// Makes an object a combat entity that can be hit: its health and regeneration, toolkit
// tags and the notifications other parts listen to. Game code reads and writes only
// `currentHealth`, which is never clamped on writing: the regeneration tick clamps it.
class QOR_StateManager final : public engine::Behaviour {
public:
    using MEvent = engine::Event<>;
    using OnEffectActivation = engine::Event<EffectPtr, EntityPtr, EntityPtr>;
    // The movement and the gravity notifications share these two shapes.
    using OnDisableMovement = engine::Event<>;
    using OnEnableMovement = engine::Event<>;
    // The projectile's contact entry, installed by the projectile component when it registers:
    // a surrounding object forwards its contacts to the projectile that carries it.
    using ProjectileCollision = void (*)(engine::GameObject& Projectile, engine::GameObject* CollidedObject,
                                         CollisionType Type, engine::Vector3 HitPoint);
    // The effects one originator applied, in activation order; the none originator has its own.
    struct OriginatorEffects {
        EntityPtr originator;
        std::vector<ActiveEffectPtr> effects;
    };
    using EntityStat = QORToolkit::EntityStat;
    using TargeterLimitation = QORToolkit::TargeterLimitation;
    using HealthGUI = QORToolkit::HealthGUI;
    using HitAnimation = QORToolkit::HitAnimation;
    // Numbering starts at 1, so a value-initialised state, which is 0, matches no enumerator and
    // cannot pass for ZeroHealth.
    enum class StateManagerAnimationState { ZeroHealth = 1 };

    // The two entity arguments share one type. The Raise methods name them target first, then
    // originator, so a listener that takes them the other way round still compiles and credits the
    // wrong entity.
    OnEffectActivation onEffectActivation;
    OnEffectActivation onEffectDeActivation;
    // The four movement and gravity events are all plain engine::Event<>, the same type as MEvent.
    // The compiler therefore accepts a listener attached to the wrong one, and the member name is
    // the sole guard.
    OnDisableMovement onDisableMovement;
    OnEnableMovement onEnableMovement;
    OnDisableMovement onDisableGravity;
    OnEnableMovement onEnableGravity;
    // This event goes through Fields, so a visitor sees it along with the settings. Its
    // counterpart onTakeDamage is left out there and has to be wired up in code on each instance.
    // OnDeathUEvents and onPlayerDeath are split the same way.
    engine::SceneEvent<> OnTakeDamageUEvents;
    bool enableTagConversions = false;
    std::vector<QOR_Utilities::TagConverter> tagConversions;
    // The raw tags, before any conversion. Code that compares tags should ask GetQORTags, because
    // a direct search of this list misses whatever the entity's tag conversions change.
    std::vector<std::string> QORTag;
    float maxHealth = 500.0f;
    // Starts equal to maxHealth, but the two are separate settings and nothing in their
    // declarations ties them together. Raising the default of one to 800 leaves the other at 500.
    float healthQOR = 500.0f;
    MEvent onTakeDamage;
    QORIntegrationType healthIntergrationType = QORIntegrationType::QOR;
    std::string gcHealthID = "health";
    float healthRegenPerSecond = 0.0f;
    bool fullHealthOnEnable = true;
    bool ignoreAbilityCollision = false;
    float mitigateMeleeDamagePercentage = 0.0f;
    float mitigateProjectileAndRaycastDamagePercentage = 0.0f;
    bool preventMeleeEffects = false;
    bool preventProjectileAndRayCastEffects = false;
    bool effectProtection = false;
    bool blockPushEffects = false;
    // How an entity carried by an ability object was before it was picked up.
    bool blockSurroundingObjectStatus = false;
    // Together with the three values below it, this forms a snapshot: the linked projectile plus
    // the kinematic, interpolation and trigger settings. None of the four is passed to Fields, so
    // the snapshot lasts no longer than this instance.
    engine::Ref<engine::GameObject> surroundingObjectLinkedProjectile;
    bool surroundingObjectLinkIsKinematic = false;
    engine::RigidbodyInterpolation surroundingObjectLinkInterpolateState = engine::RigidbodyInterpolation::None;
    bool surroundingObjectLinkIsTrigger = false;
    engine::Ref<engine::Transform> meTransform;
    // Runtime state, like isDeathEventTriggered: both are absent from Fields, so a new instance
    // starts with false whatever its stored settings are.
    bool entityZeroHealthReached = false;
    MEvent onPlayerDeath;
    bool isDeathEventTriggered = false;

    // Stats, targeter limits, hit reactions, bars, texts, the effect log and death.
    engine::SceneEvent<> OnDeathUEvents;
    int toolbarStateManagerSelection = 0;
    int toolbarStateManagerGeneralSettingsSelection = 0;
    int toolbarStateManagerEffectWatcherSettingsSelection = 0;
    bool showHelpInformation = true;
    bool updateEditorAtRunTime = false;
    std::vector<TargeterLimitation> TargeterLimitations;
    std::vector<HitAnimation> HitAnimations;
    bool activateHitAnimationsFromAbilityHit = true;
    bool activateHitAnimationsFromAbilityEffect = true;
    bool randomizeHitAnimations = false;
    bool hitsStopMovement = true;
    float hitStopMovementDuration = 1.0f;
    bool hitStopMovementFreezePosition = false;
    bool hitStopMovementDisableComponents = true;
    std::vector<HealthGUI> HealthGUIList;
    bool showGUIImageOnHealthReduction = false;
    QOR_RawImageReference imageOnHealthReduction;
    float imageOnHealthReductionDuration = 1.0f;
    bool swapModelOnZeroHealth = false;
    QOR_GameObjectReference swapModelToDisable;
    QOR_GameObjectReference swapModelToEnable;
    bool disableEntityOnZeroHealth = true;
    float disableDelay = 1.5f;
    bool stopMovementOnZeroHealth = true;
    // The defaults here mirror the hit reaction's: death freezes the position and leaves
    // components enabled, while a hit disables components and leaves the position free. Copying
    // one pair of flags over the other swaps the two behaviours.
    bool stopMovementOnZeroHealthFreezePosition = true;
    bool stopMovementOnZeroHealthDisableComponents = false;
    // Death has two independent animation setups. This group describes a clip with its mask,
    // speed, delay and duration for the animation runner; the group after it describes a named
    // animator parameter. Each has its own duration, so changing one does not retime the other.
    QOR_AnimationClipReference zeroHealthAnimationRunnerClip;
    QOR_AvatarMaskReference zeroHealthAnimationRunnerMask;
    float zeroHealthAnimationRunnerClipSpeed = 1.0f;
    float zeroHealthAnimationRunnerClipDelay = 0.0f;
    float zeroHealthAnimationRunnerClipDuration = 1.0f;
    std::string zeroHealthAnimationAnimatorParameter;
    AnimatorParameterType zeroHealthAnimationAnimatorParameterType = AnimatorParameterType::Float;
    // The on and off values are kept as text next to the parameter's type, so the same two fields
    // can serve whichever type is chosen. The text has to be readable as that type.
    std::string zeroHealthAnimationAnimatorOnValue;
    std::string zeroHealthAnimationAnimatorOffValue;
    float zeroHealthAnimationAnimatorDuration = 3.0f;
    std::vector<EntityStat> EntityStatList;
    bool blockDuplicateEffectActivation = false;
    bool canDamage = true;
    bool enablePooling = true;
    QOR_GameObjectReference effectGraphicTextGUI;
    bool effectGraphicTextRandomise = true;
    engine::Vector3 effectGraphicTextOffset{0.0f};
    float effectGraphicTextForwardOffset = 0.0f;
    float effectGraphicTextRightOffset = 0.0f;
    QOR_TextReference effectLogGUIText;
    int effectLogMaxLines = 5;
    bool effectLogUseDuration = false;
    float effectLogDuration = 4.0f;
    bool foldOutIntegration = false;
    // Entries are stored by value, so a pointer or reference to one becomes invalid when the
    // vector reallocates on growth or when an earlier entry is erased. Look the originator up
    // again after adding or removing entries. The list is runtime state and is not passed to
    // Fields.
    std::vector<OriginatorEffects> ActiveEffects;
    bool editorRecordActiveEffectHistory = false;
    std::vector<std::string> editorActiveEffectHistory;
    bool isITSCar = false;
    QOR_IdlePool EffectTextOnScreenPool;
    // Each instance holds its own copy of the shared mark, so assigning to it changes the
    // comparison text for this entity alone.
    std::string _stringCheckCol{QOR_Utilities::kSurroundingObjectMark};
    // One pointer serves every instance, and it stays null until something installs it. Calling
    // through a null function pointer is undefined behaviour, so test it before each use. Being
    // inline, it needs no separate definition in a source file.
    static inline ProjectileCollision ActivateProjectileCollision = nullptr;

    // Calls the visitor once per setting with a string key and a modifiable reference, so the same
    // list serves reading and writing. The keys are independent of the member names: renaming a
    // member alone keeps the key, while editing the string changes what the visitor looks up. A
    // new member stays invisible to visitors until it gets a line here. The visitor must accept
    // every type listed, from float and enum to vectors and scene events, or the instantiation
    // fails to compile.
    template <class F> void Fields(F& f) {
        f("OnTakeDamageUEvents", OnTakeDamageUEvents);
        f("enableTagConversions", enableTagConversions);
        f("tagConversions", tagConversions);
        f("QORTag", QORTag);
        f("maxHealth", maxHealth);
        f("healthQOR", healthQOR);
        f("healthIntergrationType", healthIntergrationType);
        f("gcHealthID", gcHealthID);
        f("healthRegenPerSecond", healthRegenPerSecond);
        f("fullHealthOnEnable", fullHealthOnEnable);
        f("ignoreAbilityCollision", ignoreAbilityCollision);
        f("mitigateMeleeDamagePercentage", mitigateMeleeDamagePercentage);
        f("mitigateProjectileAndRaycastDamagePercentage", mitigateProjectileAndRaycastDamagePercentage);
        f("preventMeleeEffects", preventMeleeEffects);
        f("preventProjectileAndRayCastEffects", preventProjectileAndRayCastEffects);
        f("effectProtection", effectProtection);
        f("blockPushEffects", blockPushEffects);
        f("OnDeathUEvents", OnDeathUEvents);
        f("toolbarStateManagerSelection", toolbarStateManagerSelection);
        f("toolbarStateManagerGeneralSettingsSelection", toolbarStateManagerGeneralSettingsSelection);
        f("toolbarStateManagerEffectWatcherSettingsSelection", toolbarStateManagerEffectWatcherSettingsSelection);
        f("showHelpInformation", showHelpInformation);
        f("updateEditorAtRunTime", updateEditorAtRunTime);
        f("TargeterLimitations", TargeterLimitations);
        f("HitAnimations", HitAnimations);
        f("activateHitAnimationsFromAbilityHit", activateHitAnimationsFromAbilityHit);
        f("activateHitAnimationsFromAbilityEffect", activateHitAnimationsFromAbilityEffect);
        f("randomizeHitAnimations", randomizeHitAnimations);
        f("hitsStopMovement", hitsStopMovement);
        f("hitStopMovementDuration", hitStopMovementDuration);
        f("hitStopMovementFreezePosition", hitStopMovementFreezePosition);
        f("hitStopMovementDisableComponents", hitStopMovementDisableComponents);
        f("HealthGUIList", HealthGUIList);
        f("showGUIImageOnHealthReduction", showGUIImageOnHealthReduction);
        f("imageOnHealthReduction", imageOnHealthReduction);
        f("imageOnHealthReductionDuration", imageOnHealthReductionDuration);
        f("swapModelOnZeroHealth", swapModelOnZeroHealth);
        f("swapModelToDisable", swapModelToDisable);
        f("swapModelToEnable", swapModelToEnable);
        f("disableEntityOnZeroHealth", disableEntityOnZeroHealth);
        f("disableDelay", disableDelay);
        f("stopMovementOnZeroHealth", stopMovementOnZeroHealth);
        f("stopMovementOnZeroHealthFreezePosition", stopMovementOnZeroHealthFreezePosition);
        f("stopMovementOnZeroHealthDisableComponents", stopMovementOnZeroHealthDisableComponents);
        f("zeroHealthAnimationRunnerClip", zeroHealthAnimationRunnerClip);
        f("zeroHealthAnimationRunnerMask", zeroHealthAnimationRunnerMask);
        f("zeroHealthAnimationRunnerClipSpeed", zeroHealthAnimationRunnerClipSpeed);
        f("zeroHealthAnimationRunnerClipDelay", zeroHealthAnimationRunnerClipDelay);
        f("zeroHealthAnimationRunnerClipDuration", zeroHealthAnimationRunnerClipDuration);
        f("zeroHealthAnimationAnimatorParameter", zeroHealthAnimationAnimatorParameter);
        f("zeroHealthAnimationAnimatorParameterType", zeroHealthAnimationAnimatorParameterType);
        f("zeroHealthAnimationAnimatorOnValue", zeroHealthAnimationAnimatorOnValue);
        f("zeroHealthAnimationAnimatorOffValue", zeroHealthAnimationAnimatorOffValue);
        f("zeroHealthAnimationAnimatorDuration", zeroHealthAnimationAnimatorDuration);
        f("EntityStatList", EntityStatList);
        f("blockDuplicateEffectActivation", blockDuplicateEffectActivation);
        f("canDamage", canDamage);
        f("enablePooling", enablePooling);
        f("effectGraphicTextGUI", effectGraphicTextGUI);
        f("effectGraphicTextRandomise", effectGraphicTextRandomise);
        f("effectGraphicTextOffset", effectGraphicTextOffset);
        f("effectGraphicTextForwardOffset", effectGraphicTextForwardOffset);
        f("effectGraphicTextRightOffset", effectGraphicTextRightOffset);
        f("effectLogGUIText", effectLogGUIText);
        f("effectLogMaxLines", effectLogMaxLines);
        f("effectLogUseDuration", effectLogUseDuration);
        f("effectLogDuration", effectLogDuration);
        f("foldOutIntegration", foldOutIntegration);
        f("editorRecordActiveEffectHistory", editorRecordActiveEffectHistory);
        f("editorActiveEffectHistory", editorActiveEffectHistory);
        f("isITSCar", isITSCar);
    }
    // Pairs a string key with a member function pointer, so a method can be found by name. Each
    // method listed has a single overload, which is what lets its bare address be taken. Adding a
    // second overload of one of these names can make its line ambiguous; this is also why an
    // overloaded method such as ActivateHitAnimation would need a cast to be listed.
    template <class M> static void Methods(M& m) {
        m("RestoreHealth", &QOR_StateManager::RestoreHealth);
        m("AdjustHealth", &QOR_StateManager::AdjustHealth);
        m("AdjustHealthRegen", &QOR_StateManager::AdjustHealthRegen);
        m("TakeDamge", &QOR_StateManager::TakeDamge);
        m("MakePlayerAgainInputWorking", &QOR_StateManager::MakePlayerAgainInputWorking);
        m("ToggleIgnoreAbilityCollision", &QOR_StateManager::ToggleIgnoreAbilityCollision);
        m("ActivateHitAnimationEffect", &QOR_StateManager::ActivateHitAnimationEffect);
        m("ActivateRandomHitAnimationEffect", &QOR_StateManager::ActivateRandomHitAnimationEffect);
        m("ShowHealthGUI", &QOR_StateManager::ShowHealthGUI);
        m("ShowStatsGUI", &QOR_StateManager::ShowStatsGUI);
        m("AddQORTag", &QOR_StateManager::AddQORTag);
        m("RemoveQORTag", &QOR_StateManager::RemoveQORTag);
    }

    // The entity's shared facade from the entity cache.
    std::shared_ptr<QOR_IEntity> meEntity();
    // Takes the pointer by value and moves it in, so a caller that passes a temporary pays for no
    // extra reference count change. Passing null drops the held facade.
    void meEntity(std::shared_ptr<QOR_IEntity> Entity) { _meEntity = std::move(Entity); }

    // Not const, so health cannot be read through a const reference to this component; the same
    // holds for currentMaxHealth and meEntity.
    float currentHealth();
    // A write may leave the value outside the range for a while. With a maximum of 500, writing
    // 600 reads back as 600 until the regeneration tick brings it down, so code that reads in
    // between must allow for that.
    void currentHealth(float value);
    float currentMaxHealth();
    void currentMaxHealth(float value);

    void RestoreHealth();
    void AdjustMaxHealth(float Amount, bool RestoreFullHealth);
    void AdjustHealth(float Amount);
    void AdjustHealthRegen(float Amount);
    // The amount is an int, so a fractional argument is truncated on the way in: 12.7 arrives as
    // 12. AdjustHealth takes a float and keeps the fraction.
    void TakeDamge(int i);
    void MakePlayerAgainInputWorking();
    // Sets the flag to the given value and does not flip it, so repeating the call with the same
    // argument changes nothing.
    void ToggleIgnoreAbilityCollision(bool Enabled) { ignoreAbilityCollision = Enabled; }

    // The toolkit tags as this entity reads them, through its tag conversions.
    std::vector<std::string> GetQORTags();

    void InitialiseComponent(bool SkipFullHealthRestore);
    void Reload();
    void HealthManager();
    void RegenHealth();

    // Stats: an outside framework's, or the own list's first stat of the name.
    float GetStatValue(const std::string& StatName, QORIntegrationType IntegrationType, CKStatType StatType);
    // The integration type is given per call and is separate from healthIntergrationType, so one
    // entity can keep its health in one system and a stat in another. Read and write a stat with
    // the same type, or the two calls address different stores.
    void SetStatValue(const std::string& StatName, float Value, QORIntegrationType IntegrationType,
                      CKStatType StatType);
    void AdjustStatValue(const std::string& StatName, float Amount, QORIntegrationType IntegrationType,
                         CKStatType StatType);
    // Appends without looking for an existing entry, so adding the same tag twice stores it twice.
    // The new tag goes into the raw list, ahead of any conversion.
    void AddQORTag(const std::string& TagName) { QORTag.push_back(TagName); }
    void RemoveQORTag(const std::string& TagName);

    bool CanBeTargetedByObject(engine::GameObject* Targeter);
    void AddObjectAsPriorityTargeter(engine::GameObject* Targeter);
    void AddObjectToTargeterTracker(engine::GameObject* Targeter);
    void RemoveObjectFromTargeterTracker(engine::GameObject* Targeter);
    void ResetAllCurrentTargeters();

    // A string literal passed as the sole argument converts to bool and selects this overload with
    // true, dropping the name. To play an animation by name, pass all three arguments of the
    // overload below or use ActivateHitAnimationEffect.
    void ActivateHitAnimation(bool PrioritiseAirAnimations);
    void ActivateHitAnimation(const std::string& HitAnimationName, bool PlayRandomAnimationIfNotFound,
                              bool PrioritiseAirAnimations);
    void ActivateHitAnimationEffect(const std::string& HitAnimationName);
    void ActivateRandomHitAnimationEffect();
    void HitStopMovement();

    void ShowHealthGUI(bool Enabled);
    void UpdateHealthGUI();
    void ShowStatsGUI(bool Enabled);
    void UpdateEntityStatsGUI();
    void ShowHealthReductionImage(bool BypassRestriction);
    void CreatePools();
    engine::GameObject* CreateEffectTextObjects(bool createOne);
    engine::GameObject* GetEffectTextObject();
    engine::Routine DisplayTextGraphic(const std::string& Text, float Duration, engine::Color Color,
                                       EntityPtr CastingOriginator);
    engine::Routine AddToEffectLog(const std::string& Text);

    // Effect intake: whether a hit lands, then each effect copied, delayed, tested and kept.
    engine::Routine AddEffects(std::string AbilityName, EffectList Effects, EntityPtr AfflictingOriginator,
                               AbilityType Type, bool IsEffectLink, engine::GameObject* Projectile,
                               engine::GameObject* ObjectHit, engine::Vector3 AbilityHitPoint,
                               bool ActivateAnimationFromHit, float ActivateAnimationFromHitDelay,
                               engine::AnimationClip* ActivateAnimationFromHitClip,
                               std::string SpecificAnimationToActivate, bool OverrideWeaponBlocking,
                               bool ReduceWeaponBlockDurability, bool OverrideWeaponParrying, float PushAmount,
                               float LiftAmount, float PushDelay, AbilityPtr Ability);
    // Names, the effect list and the originator are taken by value, so the routine works on its
    // own copies and not on the caller's variables. The two objects come in as Ref handles here,
    // where AddEffects takes raw pointers.
    engine::Routine ActivateEffects(std::string AbilityName, EffectList Effects, EntityPtr AfflictingOriginator,
                                    AbilityType Type, engine::Ref<engine::GameObject> Projectile,
                                    engine::Ref<engine::GameObject> ObjectHit, engine::Vector3 AbilityHitPoint);
    // The effect is a non-const reference, unlike in the two queries that follow, so the test is
    // allowed to modify it. Pass the entity's own copy, not an effect other holders share. The
    // parameter also hides the type name Effect inside the body.
    bool EffectCanBeAdded(const std::string& AbilityName, Effect& Effect, const EntityPtr& Originator,
                          engine::GameObject* ObjectHit);
    int CountDuplicateActiveEffect(const Effect& Effect, const EntityPtr& Originator) const;
    bool IsEffectActive(const std::string& AbilityName, const Effect& Effect, const EntityPtr& CastingOriginator) const;
    // Whether any effect applied by one of the named abilities is active, whoever cast it.
    bool IsEffectActive(const std::vector<std::string>& EffectList) const;
    void RemoveAbilitiesEffects(int AbilityID, bool BypassDispelRestriction);
    void RemoveAbilitiesEffects(const std::string& AbilityName, bool BypassDispelRestriction);
    void RemoveAllActiveEffects();
    void RemoveActiveEffect(const ActiveEffectPtr& activeEffect, const EntityPtr& castingOriginator);
    // Removes the effects whose time is up or that were dispelled.
    void ActiveEffectsWatcher();
    // Empties the recorded text history alone; ActiveEffects is untouched, so running effects
    // carry on.
    void ClearActiveEffectHistory() { editorActiveEffectHistory.clear(); }
    void RaiseEffectActivationEvent(EffectPtr Effect, EntityPtr Target, EntityPtr Originator);
    void RaiseEffectDeactivationEvent(EffectPtr Effect, EntityPtr Target, EntityPtr Originator);
    void ToggleEffectProtection(bool Enabled) { effectProtection = Enabled; }
    void TogglePreventMeleeEffects(bool Enabled) { preventMeleeEffects = Enabled; }
    bool IsPreventingMeleeEffects() const { return preventMeleeEffects; }
    void TogglePreventProjectileAndRayCastEffects(bool Enabled) { preventProjectileAndRayCastEffects = Enabled; }
    bool IsPreventingProjectileAndRayCastEffects() const { return preventProjectileAndRayCastEffects; }
    float GetMeleeDamageMitigationPercentage() const { return mitigateMeleeDamagePercentage; }
    // Adds to the stored percentage with no clamping: from 0, adjusting by 30 and then by 80 gives
    // 110, and a negative amount can take it below 0. A temporary bonus is undone by passing the
    // same amount negated. Code that uses the result must cope with values outside 0 to 100.
    void AdjustMeleeDamageMitigationPercentage(float Amount) { mitigateMeleeDamagePercentage += Amount; }
    float GetProjectileAndRayCastDamageMitigationPercentage() const {
        return mitigateProjectileAndRaycastDamagePercentage;
    }
    // Same additive rule as for melee, on a separate total: a bonus meant for both kinds of damage
    // needs both calls.
    void AdjustProjectileAndRayCastDamageMitigationPercentage(float Amount) {
        mitigateProjectileAndRaycastDamagePercentage += Amount;
    }

    // Death: one run per death; revival when health rises above 0.
    engine::Routine ZeroHealthManager();
    void StartAnimation(StateManagerAnimationState State, engine::Animator* Animator);
    void EndAnimation(StateManagerAnimationState State, engine::Animator* Animator);
    void StartAndStopAnimationRunner(StateManagerAnimationState State, QOR_AnimationsRunner* AnimationRunner);
    void StartAnimationRunner(StateManagerAnimationState State, QOR_AnimationsRunner* AnimationRunner);
    void EndAnimationRunner(StateManagerAnimationState State, QOR_AnimationsRunner* AnimationRunner, float Delay);

    engine::Routine MyHealthManagerCaller(float v);
    engine::Routine MyUpdateEntityStatsGUICaller(float v);
    engine::Routine MyActiveEffectsWatcherCaller(float v);

    // Invokes the listeners and records nothing, as do the three methods after it. Two disables
    // followed by one enable reach listeners as exactly those three calls, so a listener that
    // needs nesting has to count for itself.
    void RaiseDisableMovementEvent() { onDisableMovement.Invoke(); }
    void RaiseEnableMovementEvent() { onEnableMovement.Invoke(); }
    void RaiseDisableGravityEvent() { onDisableGravity.Invoke(); }
    void RaiseEnableGravityEvent() { onEnableGravity.Invoke(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    // The engine reports contacts in different shapes: a Collision, a Collider or a bare
    // GameObject. RelayCollision takes one common form, an object pointer, a type and a hit point,
    // so each callback has to reduce its argument to that before relaying.
    void OnCollisionEnter(const engine::Collision& Contact) override;
    void OnCollisionExit(const engine::Collision& Contact) override;
    void OnTriggerEnter(engine::Collider& Other) override;
    void OnParticleCollision(engine::GameObject& Other) override;
    void OnTriggerExit(engine::Collider& Other) override;

private:
    // The type travels as an int, which can hold any CollisionType value because a scoped enum
    // declared without a base uses int. The projectile entry expects the enum itself, so a cast is
    // needed before the call.
    void RelayCollision(engine::GameObject* CollidedObject, int Type, engine::Vector3 HitPoint);
    OriginatorEffects* FindOriginator(const EntityPtr& Originator);
    // The const overload is the one const members such as IsEffectActive and
    // CountDuplicateActiveEffect can call; it keeps them from altering the entry they find.
    const OriginatorEffects* FindOriginator(const EntityPtr& Originator) const;
    // Const, so it can report that something has run out but cannot remove it; removal is the job
    // of ActiveEffectsWatcher.
    bool AnyEffectOver() const;
    engine::Routine PlayHitReaction(float Delay, engine::Ref<engine::AnimationClip> Clip, std::string Specific,
                                    bool Air);
    void CreationSetup();
    void Revive();
    void ReleaseTargetIndicators();
    void Die(QOR_IEntity& Entity);
    void SwapModels();
    // Stats live by value in EntityStatList, so a pointer to one must not be kept across a change
    // that grows or shrinks that list.
    EntityStat* FindStat(const std::string& StatName);

    // Shared ownership: the facade stays alive at least as long as this component holds it, even
    // if other holders let go first.
    std::shared_ptr<QOR_IEntity> _meEntity;
};

}  // namespace QORToolkit
