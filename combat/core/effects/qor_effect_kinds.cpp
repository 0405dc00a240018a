/*
 * Maps the name of an effect kind to the call on an entity that carries it out and, where there is
 * one, to the call that undoes it. Activate and Deactivate look in one constant table and hand its
 * lambdas a bundle with the effect, the potency, the hit point and the entities involved. The
 * lambdas read their arguments from the effect's two text properties through small parsing
 * helpers. Nothing is remembered between the two calls, so a reversal fits only if it gets the
 * same texts and the potency that was applied.
 */
#include "combat/core/effects/qor_effect_kinds.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <unordered_map>

#include <fmt/format.h>

#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/transform.h"
#include "engine/debug.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/schedule/time.h"

namespace QORToolkit {
namespace {

using Call = EffectKindCall;

// Returns a view into the caller's text, so it must not outlive that text. Blanks alone give an
// empty view. For "  12 " the first kept character is at 2 and the last at 3, so 3 - 2 + 1 = 2
// characters remain.
std::string_view TrimmedView(std::string_view Text) {
    const auto first = Text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) return {};
    return Text.substr(first, Text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

// An argument that does not parse leaves the kind with its default and the pass going on.
template <class T>
T Argument(const Call& C, const std::string& Text, std::optional<T> Parsed, const char* Form, T Default) {
    // An empty property counts as not parsed too, so Push with both properties empty warns twice.
    // AdjustAbilityAmmo given "x" warns that it is not a whole number and goes on with 0.
    if (Parsed) return *Parsed;
    engine::Debug::LogWarning(
        fmt::format("{}: \"{}\" is not {}; {} is used", C.effect.KindName(), Text, Form, fmt::format("{}", Default)));
    return Default;
}

int Int(const Call& C, const std::string& Text) {
    return Argument(C, Text, QOR_EffectKinds::ParseInt(Text), "a whole number", 0);
}
float Float(const Call& C, const std::string& Text) {
    return Argument(C, Text, QOR_EffectKinds::ParseFloat(Text), "a number", 0.0f);
}
bool Bool(const Call& C, const std::string& Text) {
    return Argument(C, Text, QOR_EffectKinds::ParseBool(Text), "True or False", false);
}

// M and A give the raw texts, and the same letters at the end of the helpers below say which text
// is parsed. Parsing happens at each use, so a bad text warns again on every call.
const std::string& M(const Call& C) { return C.effect.miscellaneousProperty; }
const std::string& A(const Call& C) { return C.effect.miscellaneousAltProperty; }
int IntM(const Call& C) { return Int(C, M(C)); }
int IntA(const Call& C) { return Int(C, A(C)); }
float FloatM(const Call& C) { return Float(C, M(C)); }
float FloatA(const Call& C) { return Float(C, A(C)); }
bool BoolM(const Call& C) { return Bool(C, M(C)); }
bool BoolA(const Call& C) { return Bool(C, A(C)); }
// The cast drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. The potency has to
// lie within the range of int, as the conversion is undefined beyond it.
int IntP(const Call& C) { return static_cast<int>(C.potency); }
float MinusP(const Call& C) { return Effect::ReverseValue(C.potency); }
float Now() { return engine::Time::time; }

// Compares the squared length, so 1e-10 stands for a length of 0.00001. The point helpers below
// take a zero hit point as none given, and a hit at the world's origin is treated the same way.
bool IsZero(const engine::Vector3& V) { return glm::dot(V, V) < 1e-10f; }
bool Same(const engine::Vector3& A, const engine::Vector3& B) { return IsZero(A - B); }

// An originator whose object has gone counts as none.
bool HasPlace(const EntityPtr& Entity) { return Entity && Entity->transform(); }
// Follows both pointers unchecked, so callers test HasPlace on the originator first.
engine::Vector3 OriginatorPosition(const Call& C) { return C.originator->transform()->position(); }
engine::Vector3 InFrontOf(QOR_IEntity& Entity) {
    return Entity.transform()->position() + 2.0f * Entity.transform()->forward();
}

// The push starts at the originator when the hit point is zero, coincides with the originator or
// the ability is melee. With the originator at (5,0,0) and a hit at (8,0,1), a projectile pushes
// from (8,0,1) and a melee ability from (5,0,0). Without a usable originator the hit point is
// taken as it is.
engine::Vector3 PushPoint(const Call& C) {
    if (!HasPlace(C.originator)) return C.hitPoint;
    const bool fromOriginator = IsZero(C.hitPoint) || Same(C.hitPoint, OriginatorPosition(C)) ||
                                C.effect.effectAbilityType == AbilityType::Melee;
    return fromOriginator ? OriginatorPosition(C) : C.hitPoint;
}

// Has no melee case, and falls back to a point two units ahead of the originator, not to the
// originator itself. An originator at (5,0,0) facing (0,0,1) with a zero hit point gives (5,0,2).
engine::Vector3 PullPoint(const Call& C) {
    if (!HasPlace(C.originator)) return C.hitPoint;
    if (IsZero(C.hitPoint) || Same(C.hitPoint, OriginatorPosition(C))) return InFrontOf(*C.originator);
    return C.hitPoint;
}

// The order matters for an originator standing at the world's origin with a zero hit point: facing
// (0,0,1), it turns the point into (0,0,2), which the second test then leaves alone. An originator
// elsewhere does not match a zero hit point, so the spot in front of the target is used. If
// neither replacement applies, the point stays as given.
engine::Vector3 ExplosionPoint(const Call& C) {
    engine::Vector3 point = C.hitPoint;
    if (HasPlace(C.originator) && Same(point, OriginatorPosition(C))) point = InFrontOf(*C.originator);
    if (IsZero(point) && HasPlace(C.target)) point = InFrontOf(*C.target);
    return point;
}

// The length of the collider's extents plus 0.5, so extents of (1,2,2) give 3 + 0.5 = 3.5. The
// collider may sit on a child object. Without an originator, an object or a collider the distance
// is 3.
float OriginatorStopDistance(const Call& C) {
    engine::GameObject* object = C.originator ? C.originator->gameObject() : nullptr;
    const auto* collider = object ? object->GetComponentInChildren<engine::Collider>() : nullptr;
    return collider ? glm::length(collider->bounds().extents()) + 0.5f : 3.0f;
}

void GravitateToProjectile(const Call& C) {
    engine::GameObject* object = C.projectile;
    // The originator's object stands in for a missing projectile; with neither, a null object is
    // passed on.
    if (!object && C.originator) object = C.originator->gameObject();
    float stop = FloatA(C);
    // A stop distance of 0, whether written or left by text that did not parse, means that the
    // object is measured instead; an object without a renderer keeps 0.
    if (stop == 0.0f && object)
        if (const auto* renderer = object->GetComponentInChildren<engine::Renderer>())
            stop = glm::length(renderer->bounds().extents());
    // The property is a spread, not a fixed offset: 3 gives a random value between -3 and 3. The
    // last argument spreads by the stop distance, which therefore has to be settled first.
    const float forward = FloatM(C);
    C.entity.GravitateToProjectile(object, C.potency, stop, engine::Random::Range(-forward, forward),
                                   engine::Random::Range(-stop, stop));
}

void SwitchColor(const Call& C) {
    engine::Color colour{};
    // Text that is no colour ends the kind here without a warning, and the entity keeps its
    // colour.
    if (!engine::ColorUtility::TryParseHtmlString(M(C), colour)) return;
    C.entity.SwitchEntitiesColor(colour, C.potency, 0.0f, BoolA(C));
}

void ExternalAIDamage(const Call& C) {
    // An empty property means True for this kind, so it is filled in before BoolM could warn and
    // settle on false. The write goes into the effect record itself, so later passes on that
    // record find the text there.
    if (C.effect.miscellaneousProperty.empty()) C.effect.miscellaneousProperty = "True";
    C.entity.ActivateExternalAIDamage(IntP(C), C.originator, BoolM(C));
}

void SetStatValue(const Call& C) {
    if (!C.entity.HasQORStateManager()) return;
    C.entity.SetStatValue(M(C), C.potency, QORIntegrationType::QOR, CKStatType::Stat);
}

void ShakeCamera(const Call& C) {
    QOR_Utilities::mbSurrogate().StartCoroutine(C.entity.ShakeCamera(FloatM(C), C.potency, FloatA(C), 0.0f));
}

void ToggleGravityEvent(QOR_IEntity& Entity, bool Enable) {
    if (Enable)
        Entity.RaiseEnableGravityEvent();
    else
        Entity.RaiseDisableGravityEvent();
}

// Gives CKAbilityCollisionTrigger a body, so the name is found in the table and IsKind accepts it
// although activating it here does nothing.
void Nothing(const Call&) {}

// The name points at a string literal, which lives as long as the program, so the lookup can use
// it as a key. A null reverse marks a kind that Deactivate leaves alone.
struct Kind {
    std::string_view name;
    QOR_EffectKinds::Action activate;
    QOR_EffectKinds::Action reverse = nullptr;
};

// clang-format off
#define KIND(Name, Act, ...) Kind{#Name, [](const Call& C) { Act; } __VA_OPT__(, [](const Call& C) { __VA_ARGS__; })}
// A row gives a name, the activation and, where there is one, the reversal. The macro turns its
// first argument into the name text, so it must match the authored name letter for letter.
// AdjustMaxHealth with potency 25 and "True" calls AdjustMaxHealth(25, true) and is undone by
// AdjustMaxHealth(-25, true). The row does the negating, so a reversal is handed the applied
// potency with its sign unchanged. Kinds such as AdjustHealth or TeleportForward list no reversal,
// and their result stays.
const Kind kKinds[] = {
    // resource and tuning adjustments
    KIND(AdjustHealth, C.entity.AdjustHealth(C.potency)),
    KIND(AdjustMana, C.entity.AdjustMana(C.potency)),
    KIND(AdjustBlockDurability, C.entity.AdjustBlockDurability(C.potency), C.entity.AdjustBlockDurability(MinusP(C))),
    KIND(AdjustMaxHealth, C.entity.AdjustMaxHealth(C.potency, BoolM(C)), C.entity.AdjustMaxHealth(MinusP(C), BoolM(C))),
    KIND(AdjustMaxMana, C.entity.AdjustMaxMana(C.potency, BoolM(C)), C.entity.AdjustMaxMana(MinusP(C), BoolM(C))),
    KIND(AdjustMaxBlockDurability, C.entity.AdjustMaxBlockDurability(C.potency, BoolM(C)), C.entity.AdjustMaxBlockDurability(MinusP(C), BoolM(C))),
    KIND(AdjustHealthRegen, C.entity.AdjustHealthRegen(C.potency), C.entity.AdjustHealthRegen(MinusP(C))),
    KIND(AdjustManaRegen, C.entity.AdjustManaRegen(C.potency), C.entity.AdjustManaRegen(MinusP(C))),
    KIND(AdjustBlockDurabilityRegen, C.entity.AdjustBlockDurabilityRegen(C.potency), C.entity.AdjustBlockDurabilityRegen(MinusP(C))),
    KIND(AdjustMitigateMeleeDamage, C.entity.AdjustMeleeDamageMitigationPercentage(C.potency), C.entity.AdjustMeleeDamageMitigationPercentage(MinusP(C))),
    KIND(AdjustMitigateProjectileDamage, C.entity.AdjustProjectileMitigationPercentage(C.potency), C.entity.AdjustProjectileMitigationPercentage(MinusP(C))),
    KIND(AdjustAbilityGlobalPrepareTime, C.entity.AdjustAbilityGlobalPrepareTime(C.potency), C.entity.AdjustAbilityGlobalPrepareTime(MinusP(C))),
    KIND(AdjustAbilityGlobalCooldown, C.entity.AdjustAbilityGlobalCooldown(C.potency), C.entity.AdjustAbilityGlobalCooldown(MinusP(C))),
    KIND(AdjustAbilityGlobalInitiationSpeed, C.entity.AdjustAbilityGlobalInitiationSpeedAdjustment(C.potency), C.entity.AdjustAbilityGlobalInitiationSpeedAdjustment(MinusP(C))),
    KIND(AdjustGlobalAbilityMissChance, C.entity.AdjustGlobalAbilityMissChance(C.potency), C.entity.AdjustGlobalAbilityMissChance(MinusP(C))),
    KIND(AdjustMovementSpeed, C.entity.AdjustMovementSpeed(C.potency), C.entity.AdjustMovementSpeed(MinusP(C))),
    KIND(TempAbilityActivationIntervalAdjustment, C.entity.TemporarilyAdjustAbilityActivationInterval(C.potency)),
    KIND(AdjustAbilityAmmo, C.entity.AdjustAbilityAmmo(IntM(C), IntP(C))),
    KIND(AdjustWeaponAmmo, C.entity.AdjustWeaponAmmo(IntM(C), IntP(C))),
    KIND(AdjustGroupEnablePoint, C.entity.AdjustAbilityGroupEnablePoint(IntM(C), C.potency)),
    // stats and outside integrations
    KIND(AdjustStatValue, C.entity.AdjustStatValue(M(C), C.potency, QORIntegrationType::QOR, CKStatType::Stat), C.entity.AdjustStatValue(M(C), MinusP(C), QORIntegrationType::QOR, CKStatType::Stat)),
    KIND(SetStatValue, SetStatValue(C)),
    KIND(AdjustCKStatValue, C.entity.AdjustCKStatValue(M(C), C.potency, CKStatType::Stat), C.entity.AdjustCKStatValue(M(C), MinusP(C), CKStatType::Stat)),
    KIND(AdjustCKAttributeValue, C.entity.AdjustCKStatValue(M(C), C.potency, CKStatType::Attribute), C.entity.AdjustCKStatValue(M(C), MinusP(C), CKStatType::Attribute)),
    KIND(AdjustCK2StatValue, C.entity.AdjustCK2StatValue(M(C), C.potency, CKStatType::Stat, BoolA(C)), C.entity.AdjustCK2StatValue(M(C), MinusP(C), CKStatType::Stat, true)),
    KIND(AdjustCK2AttributeValue, C.entity.AdjustCK2StatValue(M(C), C.potency, CKStatType::Attribute, true), C.entity.AdjustCK2StatValue(M(C), MinusP(C), CKStatType::Attribute, true)),
    KIND(AddCKStatusEffect, C.entity.AddCKStatusEffect(M(C)), C.entity.RemoveCKStatusEffect(M(C))),
    KIND(RemoveCKStatusEffect, C.entity.RemoveCKStatusEffect(M(C)), C.entity.AddCKStatusEffect(M(C))),
    KIND(CKAbilityCollisionTrigger, Nothing(C)),
    KIND(ExternalAIDamage, ExternalAIDamage(C)),
    // tags and switches
    KIND(AddQORTag, C.entity.AddQORTag(M(C)), C.entity.RemoveQORTag(M(C))),
    KIND(RemoveQORTag, C.entity.RemoveQORTag(M(C)), C.entity.AddQORTag(M(C))),
    KIND(ToggleEffectProtection, C.entity.ToggleEffectProtection(BoolM(C)), C.entity.ToggleEffectProtection(Effect::ReverseBoolean(BoolM(C)))),
    KIND(ToggleAbilityActivation, C.entity.ToggleAbilityActivation(BoolM(C)), C.entity.ToggleAbilityActivation(Effect::ReverseBoolean(BoolM(C)))),
    KIND(ToggleIgnoreAbilityCollision, C.entity.ToggleIgnoreAbilityCollision(BoolM(C)), C.entity.ToggleIgnoreAbilityCollision(Effect::ReverseBoolean(BoolM(C)))),
    KIND(ToggleAI, C.entity.ToggleAI(BoolM(C)), C.entity.ToggleAI(Effect::ReverseBoolean(BoolM(C)))),
    KIND(ToggleVisibility, C.entity.ToggleVisibility(BoolM(C)), C.entity.ToggleVisibility(Effect::ReverseBoolean(BoolM(C)))),
    KIND(TogglePreventMeleeEffects, C.entity.TogglePreventMeleeEffects(BoolM(C)), C.entity.TogglePreventMeleeEffects(Effect::ReverseBoolean(BoolM(C)))),
    KIND(TogglePreventProjectileEffects, C.entity.TogglePreventProjectileAndRayCastEffects(BoolM(C)), C.entity.TogglePreventProjectileAndRayCastEffects(Effect::ReverseBoolean(BoolM(C)))),
    KIND(ToggleGravity, C.entity.UseGravity(BoolM(C)), C.entity.UseGravity(Effect::ReverseBoolean(BoolM(C)))),
    KIND(ToggleComponent, C.entity.ToggleComponent(M(C), BoolA(C)), C.entity.ToggleComponent(M(C), Effect::ReverseBoolean(BoolA(C)))),
    KIND(ToggleHover, C.entity.ToggleHover(BoolM(C), C.potency), C.entity.ToggleHover(Effect::ReverseBoolean(BoolM(C)), 0.3f)),
    KIND(ToggleGravityRaiseEvent, ToggleGravityEvent(C.entity, BoolM(C)), ToggleGravityEvent(C.entity, Effect::ReverseBoolean(BoolM(C)))),
    // movement control
    KIND(RestrictMovement, C.entity.RestrictMovement(), C.entity.EnableMovement()),
    KIND(EnableMovement, C.entity.EnableMovement(), C.entity.RestrictMovement()),
    KIND(RestrictMovementComponents, C.entity.RestrictMovementComponents(), C.entity.EnableMovementComponents()),
    KIND(EnableMovementComponents, C.entity.EnableMovementComponents(), C.entity.RestrictMovementComponents()),
    KIND(RestrictMovementRaiseEvent, C.entity.ToggleMovementRaiseEvent(Now(), false), C.entity.ToggleMovementRaiseEvent(Now(), true)),
    KIND(EnableMovementRaiseEvent, C.entity.ToggleMovementRaiseEvent(Now(), true), C.entity.ToggleMovementRaiseEvent(Now(), false)),
    // abilities and weapons
    KIND(TriggerAbility, C.entity.TriggerAbility(IntM(C))),
    KIND(TriggerAbilityByName, C.entity.TriggerAbility(M(C))),
    KIND(EnableAbility, C.entity.EnableAbility(IntM(C)), C.entity.DisableAbility(IntM(C))),
    KIND(DisableAbility, C.entity.DisableAbility(IntM(C)), C.entity.EnableAbility(IntM(C))),
    KIND(EquipScrollAbilityByID, C.entity.EquipScrollAbilityByID(IntM(C))),
    KIND(EquipScrollAbilityByName, C.entity.EquipScrollAbilityByName(M(C))),
    KIND(EquipNextScrollAbility, C.entity.EquipNextScrollAbility(BoolM(C))),
    KIND(EquipPreviousScrollAbility, C.entity.EquipPreviousScrollAbility(BoolM(C))),
    KIND(DisableCurrentScrollAbility, C.entity.DisableCurrentScrollAbility(BoolM(C), IntA(C))),
    KIND(SwapCurrentScrollAbility, C.entity.SwapCurrentScrollAbility(IntP(C), BoolM(C), IntA(C))),
    KIND(ToggleAbilityGroup, C.entity.ToggleAbilityGroup(IntM(C), BoolA(C)), C.entity.ToggleAbilityGroup(IntM(C), Effect::ReverseBoolean(BoolA(C)))),
    KIND(DispelAbilityIDEffects, C.entity.RemoveAbilitiesEffects(IntP(C), BoolM(C))),
    KIND(DispelAbilityNameEffects, C.entity.RemoveAbilitiesEffects(M(C), BoolA(C))),
    KIND(EquipWeaponByID, C.entity.EquipWeapon(IntM(C), BoolA(C))),
    KIND(EquipWeaponByName, C.entity.EquipWeapon(M(C), BoolA(C))),
    KIND(EquipNextWeapon, C.entity.EquipNextWeapon(BoolM(C))),
    KIND(EquipPreviousWeapon, C.entity.EquipPreviousWeapon(BoolM(C))),
    KIND(EnableWeapon, C.entity.EnableWeapon(IntM(C), BoolA(C)), C.entity.DisableWeapon(IntM(C))),
    KIND(EnableWeaponByName, C.entity.EnableWeapon(M(C), BoolA(C)), C.entity.DisableWeapon(M(C))),
    KIND(DisableWeapon, C.entity.DisableWeapon(IntM(C)), C.entity.EnableWeapon(IntM(C), false)),
    KIND(DisableWeaponByName, C.entity.DisableWeapon(M(C)), C.entity.EnableWeapon(M(C), false)),
    // reactions and presentation
    KIND(RandomHitAnimation, C.entity.RandomHitAnimationEffect()),
    KIND(HitAnimation, C.entity.HitAnimationEffect(M(C))),
    KIND(DisplayHealthReductionImage, C.entity.ShowHealthReductionImage(true)),
    KIND(DestroyEntity, C.entity.DestroyEntity()),
    KIND(LookAtOriginator, C.entity.LookAtOriginator(C.originator)),
    KIND(ShakeCamera, ShakeCamera(C)),
    KIND(ShakeObject, C.entity.ShakeEntity(C.potency, FloatM(C), FloatA(C))),
    KIND(SwitchColor, SwitchColor(C)),
    KIND(BulletTime, C.entity.ModifyGameSpeed(C.potency, FloatM(C), FloatA(C))),
    // forces, pulls and teleports
    KIND(Push, C.entity.Push(C.potency, PushPoint(C), FloatM(C), FloatA(C), 0.0f)),
    KIND(PushSide, C.entity.PushSide(C.potency, FloatM(C), FloatA(C))),
    KIND(PushRandomSide, C.entity.PushRandomSide(C.potency, FloatM(C), FloatA(C))),
    KIND(PushOnAxis, C.entity.PushOnAxis(C.potency, FloatM(C), A(C))),
    KIND(Lift, C.entity.Lift(C.potency, FloatM(C))),
    KIND(Pull, C.entity.Pull(C.potency, PullPoint(C), FloatM(C), FloatA(C))),
    KIND(GravitateToOriginator, C.entity.GravitateToOriginator(C.originator, C.potency, OriginatorStopDistance(C), FloatM(C), FloatA(C))),
    KIND(GravitateToProjectile, GravitateToProjectile(C)),
    KIND(ExplosiveForce, C.entity.ExplosionForce(C.potency, ExplosionPoint(C), FloatM(C), FloatA(C))),
    KIND(TeleportForward, C.entity.TeleportForward(C.potency)),
    KIND(TeleportSide, C.entity.TeleportSide(C.potency)),
    KIND(TeleportBehindCurrentTarget, C.entity.TeleportBehindCurrentTarget(C.potency, BoolM(C))),
    KIND(TeleportInfrontCurrentTarget, C.entity.TeleportInfrontCurrentTarget(C.potency, BoolM(C))),
    KIND(TeleportSideCurrentTarget, C.entity.TeleportSideCurrentTarget(C.potency, BoolM(C))),
    KIND(TeleportRandomSideCurrentTarget, C.entity.TeleportRandomSideCurrentTarget(C.potency, BoolM(C))),
};
#undef KIND
// clang-format on

const std::unordered_map<std::string_view, const Kind*>& Table() {
    static const auto table = [] {
        std::unordered_map<std::string_view, const Kind*> byName;
        // emplace keeps the first of two rows with one name, so a repeated name would leave its
        // second row unreachable though KindCount counts it. The pointers stay valid because
        // kKinds is a fixed array.
        for (const Kind& kind : kKinds) byName.emplace(kind.name, &kind);
        return byName;
    }();
    return table;
}

// Matches the whole name with its case and trims nothing, so callers pass the trimmed form that
// Effect::KindName gives.
const Kind* Find(const std::string& KindName) {
    const auto& table = Table();
    const auto it = table.find(KindName);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

// An unknown name does nothing and logs nothing here; a caller that wants to report it can ask
// IsKind.
void QOR_EffectKinds::Activate(const std::string& KindName, const EffectKindCall& Call) {
    if (const Kind* kind = Find(KindName)) kind->activate(Call);
}

void QOR_EffectKinds::Deactivate(const std::string& KindName, const EffectKindCall& Call) {
    const Kind* kind = Find(KindName);
    if (kind && kind->reverse) kind->reverse(Call);
}

bool QOR_EffectKinds::IsKind(const std::string& KindName) { return Find(KindName) != nullptr; }

// False for an unknown name as well as for a kind without a reversal; IsKind tells the two apart.
bool QOR_EffectKinds::HasReversal(const std::string& KindName) {
    const Kind* kind = Find(KindName);
    return kind && kind->reverse;
}

int QOR_EffectKinds::KindCount() { return static_cast<int>(std::size(kKinds)); }

int QOR_EffectKinds::ReversalCount() {
    return static_cast<int>(
        std::count_if(std::begin(kKinds), std::end(kKinds), [](const Kind& k) { return k.reverse; }));
}

std::optional<int> QOR_EffectKinds::ParseInt(std::string_view Text) {
    const std::string_view text = TrimmedView(Text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text has to be used up: "12abc" stops at the a and "3.5" at the dot, so
    // both are refused, as is a number too large for int. from_chars takes a leading minus but no
    // leading plus, so "-4" is read and "+4" is not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> QOR_EffectKinds::ParseFloat(std::string_view Text) {
    const std::string_view text = TrimmedView(Text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars ignores the locale, so the decimal mark is a dot everywhere: "1.5" is read, while
    // "1,5" stops at the comma and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> QOR_EffectKinds::ParseBool(std::string_view Text) {
    std::string lower(TrimmedView(Text));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Case has been levelled above, so TRUE and True both pass; 1 or yes give no value, and Bool
    // then warns and uses false.
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace QORToolkit
