#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "combat/core/qor_forward.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/math/types.h"

namespace QORToolkit {

class Effect;

// The kinds the editor offers; data stores the chosen name, never the number.
// clang-format off
enum class enumEffects {
    New, AdjustHealth, AdjustMana, RandomHitAnimation, HitAnimation, AdjustStatValue, ShakeCamera, BulletTime,
    AdjustMaxHealth, AdjustMaxMana, AdjustHealthRegen, AdjustManaRegen, AdjustAbilityAmmo,
    AdjustAbilityGlobalPrepareTime, AdjustAbilityGlobalCooldown, TempAbilityActivationIntervalAdjustment, AddQORTag,
    RemoveQORTag, ToggleEffectProtection, ToggleAbilityActivation, DestroyEntity, ToggleIgnoreAbilityCollision,
    DisplayHealthReductionImage, DispelAbilityIDEffects, DispelAbilityNameEffects, RestrictMovement,
    RestrictMovementComponents, RestrictMovementRaiseEvent, EnableMovement, EnableMovementComponents,
    EnableMovementRaiseEvent, ToggleComponent, ToggleAI, TriggerAbility, TriggerAbilityByName, EnableAbility,
    DisableAbility, EquipScrollAbilityByID, EquipScrollAbilityByName, EquipNextScrollAbility,
    EquipPreviousScrollAbility, DisableCurrentScrollAbility, SwapCurrentScrollAbility, AdjustGroupEnablePoint,
    ToggleAbilityGroup, Push, PushSide, PushRandomSide, Lift, Pull, GravitateToOriginator, GravitateToProjectile,
    LookAtOriginator, ExplosiveForce, ToggleVisibility, ToggleHover, TeleportForward, TeleportSide,
    TeleportBehindCurrentTarget, TeleportInfrontCurrentTarget, TeleportSideCurrentTarget,
    TeleportRandomSideCurrentTarget, AdjustCKStatValue, AdjustCKAttributeValue, AddCKStatusEffect,
    RemoveCKStatusEffect, CKAbilityCollisionTrigger, AdjustGlobalAbilityMissChance, EquipWeaponByID,
    EquipWeaponByName, EquipNextWeapon, EquipPreviousWeapon, EnableWeapon, EnableWeaponByName, DisableWeapon,
    DisableWeaponByName, ToggleGravity, ToggleGravityRaiseEvent, AdjustWeaponAmmo, AdjustMaxBlockDurability,
    AdjustBlockDurability, AdjustBlockDurabilityRegen, AdjustMitigateMeleeDamage, AdjustMitigateProjectileDamage,
    TogglePreventMeleeEffects, TogglePreventProjectileEffects, ExternalAIDamage, ShakeObject, SwitchColor,
    AdjustAbilityGlobalInitiationSpeed, PushOnAxis, SetStatValue, AdjustCK2StatValue, AdjustCK2AttributeValue,
    AdjustMovementSpeed
};
// clang-format on

// What one kind acts with: the effect's copy, the entity acted on, the potency computed for it
// and the activation's target, originator, hit point and projectile.
struct EffectKindCall {
    Effect& effect;
    QOR_IEntity& entity;
    float potency;
    const EntityPtr& target;
    const EntityPtr& originator;
    engine::Vector3 hitPoint;
    engine::GameObject* projectile;
};

// The named kinds: one table maps each name to its action and, for some, its reversal.
class QOR_EffectKinds {
public:
    using Action = void (*)(const EffectKindCall&);

    // Both take the name as it is compared: trimmed, exact and case-sensitive. A name that
    // is no kind does nothing.
    static void Activate(const std::string& KindName, const EffectKindCall& Call);
    static void Deactivate(const std::string& KindName, const EffectKindCall& Call);
    static bool IsKind(const std::string& KindName);
    static bool HasReversal(const std::string& KindName);
    static int KindCount();
    static int ReversalCount();

    // Arguments in invariant form; text that does not parse is logged and gives nothing.
    static std::optional<int> ParseInt(std::string_view Text);
    static std::optional<float> ParseFloat(std::string_view Text);
    // "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view Text);
};

}  // namespace QORToolkit
