// Weapon situations shown two ways, a runner clip and an animator parameter; effect objects
// placed and shown for a while; clip overrides, trails and the crosshair override animation.
#include <cmath>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_weapon.h"
#include "combat/controller/qor_weapon_pick_up.h"
#include "combat/controller/qor_weapon_trail.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

const std::string kNone;

}  // namespace

// What one situation plays: the runner fields, then the animator fields.
struct Weapon::AnimationSet {
    // The two pointers refer to the weapon's own fields, while the strings and numbers are copies,
    // so a set must not be kept longer than its weapon. Clip and mask are filled by the same
    // macro, which is why code that has checked the clip can use the mask without a check.
    const QOR_AnimationClipReference* clip = nullptr;
    const QOR_AvatarMaskReference* mask = nullptr;
    float speed = 1.0f;
    float delay = 0.0f;
    float clipDuration = 0.0f;
    // Handed to the runner by a plain Start only; the timed StartAndStop call has no argument for
    // it.
    bool blocksOverrides = false;
    // When false, a Start that finds the clip already running on that runner is ignored, so a held
    // situation can be requested repeatedly without jumping back to its first frame.
    bool restartsRunningClip = true;
    bool runnerOnEntity = false;
    bool runnerOnScrollGraphic = false;
    bool runnerOnWeapon = false;
    std::string parameter;
    AnimatorParameterType type = AnimatorParameterType::Float;
    std::string onValue;
    std::string offValue;
    // Seconds between the on value and the off value of a timed play. At 0 the wait is skipped and
    // the off value follows at once.
    float animatorDuration = 0.0f;
    // Makes the animator routine give up, on a start as well as on a stop, when the animator has
    // no parameter of this name.
    bool parameterMustExist = false;
    bool animateOnEntity = false;
    bool animateOnScrollGraphic = false;
    bool animateOnWeapon = false;
};

// The prefix is pasted onto the member names, so a new situation must name its fields in this same
// pattern. The last statement has no semicolon because the caller supplies it. As each macro
// expands to several statements, it needs braces when used under an if.
#define QOR_WEAPON_SET_RUNNER(s, p)                  \
    s.clip = &p##AnimationRunnerClip;                \
    s.mask = &p##AnimationRunnerMask;                \
    s.speed = p##AnimationRunnerClipSpeed;           \
    s.delay = p##AnimationRunnerClipDelay
#define QOR_WEAPON_SET_RUNNER_TARGETS(s, p)                       \
    s.runnerOnEntity = p##AnimationRunnerOnEntity;                \
    s.runnerOnScrollGraphic = p##AnimationRunnerOnScrollGraphic;  \
    s.runnerOnWeapon = p##AnimationRunnerOnWeapon
#define QOR_WEAPON_SET_PARAMETER(s, p)         \
    s.parameter = p##AnimatorParameter;        \
    s.type = p##AnimatorParameterType;         \
    s.onValue = p##AnimatorOnValue;            \
    s.offValue = p##AnimatorOffValue
#define QOR_WEAPON_SET_ANIMATE_TARGETS(s, p)                \
    s.animateOnEntity = p##AnimateOnEntity;                 \
    s.animateOnScrollGraphic = p##AnimateOnScrollGraphic;   \
    s.animateOnWeapon = p##AnimateOnWeapon
// Fits only the situations that have a field for every setting. Drop, Reload and Block are put
// together from the smaller macros because some of their durations or targets come from elsewhere.
#define QOR_WEAPON_SET_FULL(s, p)                       \
    QOR_WEAPON_SET_RUNNER(s, p);                        \
    s.clipDuration = p##AnimationRunnerClipDuration;    \
    QOR_WEAPON_SET_RUNNER_TARGETS(s, p);                \
    QOR_WEAPON_SET_PARAMETER(s, p);                     \
    s.animatorDuration = p##AnimatorDuration;           \
    QOR_WEAPON_SET_ANIMATE_TARGETS(s, p)

// Starts from the defaults, so a state without a case here would give a set with no clip and no
// parameter, which both play paths treat as nothing to play.
Weapon::AnimationSet Weapon::AnimationSetOf(WeaponState State) const {
    AnimationSet s;
    switch (State) {
        case WeaponState::Equip:
            QOR_WEAPON_SET_FULL(s, weaponEnable);
            s.parameterMustExist = true;
            break;
        case WeaponState::UnEquip:
            QOR_WEAPON_SET_FULL(s, weaponDisable);
            s.parameterMustExist = true;
            break;
        case WeaponState::Drop:
            QOR_WEAPON_SET_RUNNER(s, weaponDrop);
            s.clipDuration = weaponDropAnimationRunnerClipDuration;
            QOR_WEAPON_SET_PARAMETER(s, weaponDrop);
            s.animatorDuration = weaponDropAnimatorDuration;
            // A drop has no target switches of its own: it plays on the character, and the flags
            // for the scroll graphic and the weapon keep their false default.
            s.runnerOnEntity = s.animateOnEntity = true;
            break;
        case WeaponState::Reload:
            QOR_WEAPON_SET_RUNNER(s, reloadWeapon);
            // The clip lasts as long as weaponReloadDuration, while the animator parameter is held
            // for the separate aesthetic duration, so the two can end at different times.
            s.clipDuration = weaponReloadDuration;
            QOR_WEAPON_SET_RUNNER_TARGETS(s, reloadWeapon);
            QOR_WEAPON_SET_PARAMETER(s, reloadWeapon);
            s.animatorDuration = reloadWeaponAestheticDuration;
            QOR_WEAPON_SET_ANIMATE_TARGETS(s, reloadWeapon);
            s.blocksOverrides = true;
            break;
        case WeaponState::Block:
        // Both directions share one set, because lowering the block must end the very clip and
        // reset the very parameter that raising it started. The caller picks the direction by
        // passing Start or Stop.
        case WeaponState::UnBlock:
            QOR_WEAPON_SET_RUNNER(s, weaponBlock);
            s.clipDuration = weaponBlockAnimationRunnerClipDuration;
            QOR_WEAPON_SET_RUNNER_TARGETS(s, weaponBlock);
            QOR_WEAPON_SET_PARAMETER(s, weaponBlock);
            // Read only by a timed play; ToggleWeaponBlock uses Start and Stop, which do not wait.
            s.animatorDuration = 1.0f;
            QOR_WEAPON_SET_ANIMATE_TARGETS(s, weaponBlock);
            break;
        case WeaponState::BlockReaction:
            QOR_WEAPON_SET_FULL(s, weaponBlockReaction);
            break;
        case WeaponState::AttackReflected:
            QOR_WEAPON_SET_FULL(s, weaponMeleeAttackReflected);
            break;
        case WeaponState::Parry:
            QOR_WEAPON_SET_FULL(s, weaponParry);
            break;
        case WeaponState::CrossHairOverride:
            QOR_WEAPON_SET_FULL(s, weaponCrosshairOverride);
            s.blocksOverrides = true;
            s.restartsRunningClip = false;
            break;
    }
    return s;
}

#undef QOR_WEAPON_SET_FULL
#undef QOR_WEAPON_SET_ANIMATE_TARGETS
#undef QOR_WEAPON_SET_PARAMETER
#undef QOR_WEAPON_SET_RUNNER_TARGETS
#undef QOR_WEAPON_SET_RUNNER

// ---------------------------------------------------------------- runner clips and parameters

void Weapon::StartAndStopAnimationRunner(WeaponState ToggleType, QOR_AnimationsRunner* AnimationRunner,
                                         WeaponAnimationType AnimationType) {
    // Looked up afresh on each call, so a Stop ends the clip configured now. If the clip field is
    // changed while the old clip plays, the Stop asks for the new one.
    const AnimationSet s = AnimationSetOf(ToggleType);
    engine::AnimationClip* clip = s.clip ? s.clip->AnimationClip() : nullptr;
    if (!clip || !AnimationRunner) return;
    engine::AvatarMask* mask = s.mask->AvatarMask();
    switch (AnimationType) {
        case WeaponAnimationType::Stop:
            // Outside a reload, stopping the crosshair override interrupts whatever the runner is
            // playing. During a reload only the override's own clip is ended, so the interruption
            // does not fall on the reload's animation.
            if (ToggleType == WeaponState::CrossHairOverride && !weaponIsReloading)
                AnimationRunner->InterruptCurrentAnimation(true);
            else
                AnimationRunner->EndAnimation(clip, 0.0f);
            return;
        case WeaponAnimationType::Start:
            if (!s.restartsRunningClip && AnimationRunner->IsAnimationRunning(clip)) return;
            // No duration is passed here, unlike in the timed call below, so whoever sends Start
            // is expected to send Stop later.
            AnimationRunner->StartAnimation(clip, s.delay, s.speed, mask, true, s.blocksOverrides, false, nullptr);
            return;
        case WeaponAnimationType::StartAndStop:
            AnimationRunner->PlayAnimation(clip, s.delay, s.speed, s.clipDuration, mask, true);
            return;
    }
}

// Works on copies of the situation's settings, so the record may change while it waits. IK
// that the start switched off is switched on again even when no off value is written.
engine::Routine Weapon::StartAndStopAnimation(WeaponState ToggleType, engine::Animator* Animator,
                                              WeaponAnimationType AnimationType) {
    // Taken before any wait, so that both IK calls of this play carry the time of the request and
    // not the time at which they run.
    const float requestTime = engine::Time::time;
    // The animator may be destroyed during the wait. After it, only this reference may be used,
    // since it can be tested, and not the raw argument.
    const engine::Ref<engine::Animator> animator = Animator;
    const EntityPtr entity = Animator ? QOR_Utilities::GetStaticQOREntity(Animator->gameObject()) : nullptr;
    const AnimationSet s = AnimationSetOf(ToggleType);
    if (s.parameterMustExist && !QOR_Utilities::AnimatorParameterExist(Animator, s.parameter)) co_return;
    const bool timed = AnimationType == WeaponAnimationType::StartAndStop;
    bool ikOff = false;
    if (timed || AnimationType == WeaponAnimationType::Start) {
        // This check guards starts only. A Stop passes it by, so the off value is also written to
        // an animator whose object is inactive.
        if (s.parameter.empty() || !Animator || !Animator->gameObject()->activeInHierarchy()) co_return;
        // A parameter that could not be set ends the routine here, before IK is touched, so there
        // is nothing to undo.
        if (!QOR_AnimatorParameter::Start(Animator, s.parameter, s.type, s.onValue)) co_return;
        if (timed && entity) {
            QOR_Utilities::Host(entity->ToggleIK(requestTime, false, 0.0f));
            ikOff = true;
        }
    }
    if (timed && s.animatorDuration > 0.0f) co_await engine::WaitForSeconds{s.animatorDuration};
    const bool ends = timed || AnimationType == WeaponAnimationType::Stop;
    // With no off value configured, the parameter keeps its on value after the play has ended.
    if (ends && animator && !s.parameter.empty() && !s.offValue.empty())
        QOR_AnimatorParameter::End(animator.get(), s.parameter, s.type, s.offValue);
    // Outside the animator check on purpose of order: IK comes back even if the animator vanished
    // during the wait. The entity is known to be set, as ikOff becomes true only when it is.
    if (ikOff) QOR_Utilities::Host(entity->ToggleIK(requestTime, true, 0.0f));
}

// The situation's clip on each runner target its set selects, then its parameter on each
// animator target; a quick toggle passes PlayClip false and still sets the parameter.
void Weapon::AnimateSituation(const EntityPtr& Originator, WeaponState State, WeaponAnimationType Type, bool PlayClip) {
    // Used here just to choose the targets; each helper reads the set again from the state.
    // Originator must not be null.
    const AnimationSet s = AnimationSetOf(State);
    // Null when no scroll ability is current, in which case the scroll graphic's targets are
    // skipped.
    const AbilityPtr scroll = Originator->currentScrollAbility();
    if (PlayClip && s.clip && s.clip->AnimationClip()) {
        if (s.runnerOnEntity) StartAndStopAnimationRunner(State, Originator->animationRunner(), Type);
        if (s.runnerOnScrollGraphic && scroll)
            StartAndStopAnimationRunner(State, scroll->GetCurrentScrollAbilityAnimationRunner(nullptr), Type);
        if (s.runnerOnWeapon)
            for (QOR_AnimationsRunner* runner : GetWeaponAnimationRunners()) StartAndStopAnimationRunner(State, runner, Type);
    }
    if (s.parameter.empty()) return;
    // Each animator gets a routine of its own, so the targets time their off values independently
    // and this method returns without waiting for them.
    if (s.animateOnEntity) QOR_Utilities::Host(StartAndStopAnimation(State, Originator->animator(), Type));
    if (s.animateOnScrollGraphic && scroll)
        QOR_Utilities::Host(StartAndStopAnimation(State, scroll->GetCurrentScrollAbilityAnimator(nullptr), Type));
    if (s.animateOnWeapon)
        for (engine::Animator* animator : GetWeaponAnimators())
            QOR_Utilities::Host(StartAndStopAnimation(State, animator, Type));
}

// ---------------------------------------------------------------- effect objects

struct Weapon::GraphicPlacement {
    // The defaults put an effect 5 units along its anchor's forward axis for 2 seconds. A dropped
    // weapon keeps this placement, since PlacementOf sets only its duration and delay.
    StartingPosition position = StartingPosition::Self;
    // Points into the weapon's fields, so it has to be copied before a routine waits.
    const QOR_GameObjectReference* onObject = nullptr;
    std::string onTag;
    engine::Vector3 offset{0.0f};
    float forwardOffset = 5.0f;
    float rightOffset = 0.0f;
    float duration = 2.0f;
    float delay = 0.0f;
};

#define QOR_WEAPON_PLACEMENT(p, set)                            \
    p.position = set##StartPosition;                            \
    p.onObject = &set##PositionOnObject;                        \
    p.onTag = set##PositionOnTag;                               \
    p.offset = set##AestheticsPositionOffset;                   \
    p.forwardOffset = set##AestheticsPositionForwardOffset;     \
    p.rightOffset = set##AestheticsPositionRightOffset;         \
    p.duration = set##AestheticDuration;                        \
    p.delay = set##AestheticDelay

Weapon::GraphicPlacement Weapon::PlacementOf(WeaponGraphicType GraphicType) const {
    GraphicPlacement p;
    switch (GraphicType) {
        case WeaponGraphicType::WeaponDropObject:
            p.duration = weaponDropObjectDuration;
            p.delay = weaponDropObjectDelay;
            break;
        case WeaponGraphicType::WeaponReload:
            QOR_WEAPON_PLACEMENT(p, reloadWeapon);
            break;
        case WeaponGraphicType::WeaponBlockEffect:
            QOR_WEAPON_PLACEMENT(p, weaponBlockEffect);
            break;
        case WeaponGraphicType::WeaponParryEffect:
            QOR_WEAPON_PLACEMENT(p, weaponParryEffect);
            break;
    }
    return p;
}

#undef QOR_WEAPON_PLACEMENT

// Reuses an idle object where there is one and creates one otherwise. The object is not shown
// here: ActivateGraphic does that after its delay. Null means that none could be created, and the
// effect is then dropped.
engine::GameObject* Weapon::PickEffectObject(WeaponGraphicType GraphicType) {
    switch (GraphicType) {
        case WeaponGraphicType::WeaponDropObject: {
            engine::GameObject* drop = weaponDropObjectPool.get();
            // There is a single slot for drop objects. If the last one is still active in the
            // scene, a new one is created and takes over the slot, and the earlier one stays where
            // it lies.
            if (!drop || drop->activeInHierarchy()) drop = CreateWeaponDropObject(true);
            if (!drop) return nullptr;
            // The pick-up carries everything the weapon held. With a count of 30 and 12 in the
            // clip it gets 42; a negative clip count is taken as 0, so 30 and -1 give 30.
            if (updateWeaponDropAmmo)
                if (auto* pickUp = drop->GetComponentInChildren<QOR_WeaponPickUp>(true))
                    pickUp->ammoAmount = weaponAmmoCount + std::max(currentWeaponAmmoClipCount, 0);
            weaponDropObjectPool = drop;
            return drop;
        }
        case WeaponGraphicType::WeaponReload: {
            engine::GameObject* reload = QOR_Ability::PickParked(weaponReloadPool);
            if (!reload) reload = CreateWeaponReloadingObjects(true);
            // Replaced only when an object was obtained, so a failed creation leaves the previous
            // entry in place.
            if (reload) currentActiveWeaponReloadGraphic = reload;
            return reload;
        }
        case WeaponGraphicType::WeaponBlockEffect:
            if (auto* parked = QOR_Ability::PickParked(weaponBlockEffectPool)) return parked;
            return CreateWeaponBlockEffectObjects(true);
        case WeaponGraphicType::WeaponParryEffect:
            if (auto* parked = QOR_Ability::PickParked(weaponParryEffectPool)) return parked;
            return CreateWeaponParryEffectObjects(true);
    }
    return nullptr;
}

// Originator is taken by value because it is used again after the delay, when the caller's own
// pointer may be gone.
engine::Routine Weapon::ActivateGraphic(EntityPtr Originator, WeaponGraphicType GraphicType) {
    const engine::Ref<engine::GameObject> graphic = Originator ? PickEffectObject(GraphicType) : nullptr;
    if (!graphic) co_return;
    const GraphicPlacement p = PlacementOf(GraphicType);
    // Copied by value ahead of the wait, since the pointer in the placement leads back into the
    // weapon.
    const QOR_GameObjectReference onObject = p.onObject ? *p.onObject : QOR_GameObjectReference{};
    if (p.delay > 0.0f) co_await engine::WaitForSeconds{p.delay};
    QOR_IEntity& o = *Originator;
    engine::Transform* self = o.transform();
    // The effect object or the character's transform may have been destroyed during the delay, so
    // both are tested again.
    if (!graphic || !self) co_return;
    // The fallback when no anchor is found: the effect is still shown, at the character's own
    // position and without offsets.
    engine::Vector3 position = self->position();
    // Relies on the enum's order, with OnSelfTag as the last position handled. A value added after
    // it is logged as an error and falls back to the character's position until this limit is
    // moved.
    const bool known = static_cast<int>(p.position) <= static_cast<int>(StartingPosition::OnSelfTag);
    if (!known)
        o.AddToDiagnosticLog("Error: starting position for " +
                             std::string(engine::EnumNames<WeaponGraphicType>::names[static_cast<int>(GraphicType)]) +
                             "  graphic was not correctly determined.");
    engine::GameObject* worldTarget = p.position == StartingPosition::OnWorld ? o.worldTargetObj() : nullptr;
    engine::GameObject* hardTarget = p.position == StartingPosition::Target ? o.target() : nullptr;
    if (engine::GameObject* anchor =
            known ? QOR_Ability::PositionAnchor(o, p.position, hardTarget, worldTarget, onObject, p.onTag) : nullptr) {
        const engine::Transform& axes = *anchor->transform();
        // For a world target the point comes from worldTargetPos, while the anchor still supplies
        // the directions for the forward and right offsets.
        const engine::Vector3 point = p.position == StartingPosition::OnWorld ? o.worldTargetPos() : axes.position();
        // The plain offset is added in world axes and does not turn with the anchor; the other two
        // do. With a point of (0, 0, 0), offset (0, 1, 0), forward (0, 0, 1), forward offset 5 and
        // right offset 0, the result is (0, 1, 5).
        position = point + p.offset + axes.forward() * p.forwardOffset + axes.right() * p.rightOffset;
    }
    engine::Transform& t = *graphic->transform();
    // Detached first, so that a former parent no longer carries the effect along, and moved before
    // activation, so that it does not appear at its old place.
    t.SetParent(nullptr, true);
    t.SetPosition(position);
    graphic->SetActive(true);
    // A duration of 0 means no timed return to the pool: the effect stays visible until something
    // else hides it.
    if (p.duration != 0.0f) QOR_Utilities::PoolObject(graphic.get(), p.duration);
}

// ---------------------------------------------------------------- overrides, trails, crosshair

const AnimatorClipRunnerOverride* Weapon::ConvertClipIntoOverrideClip(const engine::AnimationClip* AnimationClip) const {
    // Names match as case-sensitive parts of the clip's name, so "Attack" also matches
    // "SwordAttack2". The first matching entry wins, which makes the list's order significant. The
    // result points into that list and is invalid once the list changes.
    if (!useWeaponAnimatorOverrides || !AnimationClip) return nullptr;
    for (const AnimatorClipRunnerOverride& entry : weaponAnimatorClipRunnerOverrides)
        for (const std::string& name : entry.animatorClipNamesToOverride)
            if (AnimationClip->name.find(name) != std::string::npos) return &entry;
    return nullptr;
}

void Weapon::ActivateWeaponTrail(float Duration, float Delay, int GraphicIteration, AbilityPtr ActivatedAbility) {
    if (weaponGraphics.empty()) return;
    // An index outside the list falls back to the first model: with three models, both -1 and 3
    // select model 0.
    const bool inside = GraphicIteration >= 0 && GraphicIteration < static_cast<int>(weaponGraphics.size());
    const WeaponObj& model = weaponGraphics[inside ? static_cast<std::size_t>(GraphicIteration) : 0];
    if (QOR_WeaponTrail* trail = model.GetWeaponTrail())
        QOR_Utilities::mbSurrogate().StartCoroutine(trail->Activate(Duration, Delay, nullptr, std::move(ActivatedAbility)));
}

// Goes through all models, because no record is kept of which one's trail was started.
void Weapon::InterruptAllWeaponTrails() {
    for (const WeaponObj& model : weaponGraphics)
        if (QOR_WeaponTrail* trail = model.GetWeaponTrail()) trail->InterruptTrail();
}

void Weapon::ToggleCrosshairOverrideAnimation(const EntityPtr& Originator, bool Enabled) {
    // The switch is tested for both directions, so turn the override off before clearing it;
    // afterwards a Stop would no longer get through.
    if (!useWeaponCrosshairOverrideAnimations || !Originator) return;
    AnimateSituation(Originator, WeaponState::CrossHairOverride,
                     Enabled ? WeaponAnimationType::Start : WeaponAnimationType::Stop, true);
}

}  // namespace QORToolkit
