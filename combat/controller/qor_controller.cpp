#include "combat/controller/qor_controller.h"

#include <algorithm>
#include <ctime>
#include <type_traits>

#include <fmt/format.h>

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_ientity.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/render/camera.h"

namespace QORToolkit {

namespace {

constexpr const char* kDisableHitRestriction = "DisableHitRestrictsAbilityActivation";
constexpr const char* kEnableAbilityActivation = "EnableAbilityActivation";
constexpr float kLeastGlobalAdjustment = 0.1f;

template <class T> T Nothing() {
    if constexpr (!std::is_void_v<T>) return T{};
}

std::string LocalDateAndTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

float Adjusted(float value, float adjustment) {
    const float sum = value + adjustment;
    return sum < 0.0f ? kLeastGlobalAdjustment : sum;
}

float PercentOrUnchanged(float percent) { return percent == 0.0f ? 100.0f : percent; }

float RandomBetween(float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); }

}  // namespace

// ---------------------------------------------------------------- members filled in later

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define QOR_DEFINE_PENDING(R, name, params) \
    R QOR_Controller::name params { return Nothing<R>(); }
QOR_CONTROLLER_PENDING_MEMBERS(QOR_DEFINE_PENDING)
#undef QOR_DEFINE_PENDING
void QOR_Controller::ToggleAbilityGroup(const std::string&, bool) {}
#pragma GCC diagnostic pop

// ---------------------------------------------------------------- logs and camera

void QOR_Controller::AddToDiagnosticLog(const std::string& TextLog) {
    if (logDiagnosticToConsole) engine::Debug::Log(TextLog);
    if (enableDiagnosticLogging) diagnosticLog.push_back(LocalDateAndTime() + ": " + TextLog);
}

bool QOR_Controller::LogInformationAbout(LoggingType Type) const {
    switch (Type) {
        case LoggingType::ReadyToCastAgain:
            return logReadyToCastAgain;
        case LoggingType::Range:
            return logRange;
        case LoggingType::FacingTarget:
            return logFacingTarget;
        case LoggingType::FpsSelection:
            return logFpsSelection;
        case LoggingType::TargetSelection:
            return logTargetSelection;
        case LoggingType::SoftTargetSelection:
            return logSoftTargetSelection;
        case LoggingType::WorldSelection:
            return logWorldSelection;
        case LoggingType::AbilityActivationError:
            return logAbilityActivationError;
        case LoggingType::NoMana:
            return logNoMana;
        case LoggingType::Preparing:
            return logPreparing;
        case LoggingType::AbilityInterruption:
            return logAbilityInterruption;
        case LoggingType::Initiating:
            return logInitiating;
        case LoggingType::AbilityActivation:
            return logAbilityActivation;
        case LoggingType::ScrollAbilityEquip:
            return logScrollAbilityEquip;
        case LoggingType::AmmoInformation:
            return logAmmoInformation;
        case LoggingType::BlockingInformation:
            return logBlockingInformation;
        case LoggingType::WeaponInformation:
            return logWeaponInformation;
        case LoggingType::ParryInformation:
            return logParryInformation;
    }
    return false;
}

engine::Camera* QOR_Controller::GetEntitiesCamera() const {
    if (engine::Camera* own = entityCamera.Get()) return own;
    return engine::Camera::main();
}

// ---------------------------------------------------------------- mana and block durability

namespace {

// Mana and block durability are the controller's own or, with a character kit, the kit's attributes.
template <class Entity, class Id>
float KitOrOwn(Entity& entity, QORIntegrationType type, const Id& id, float own, bool maximum) {
    switch (type) {
        case QORIntegrationType::CharacterKit:
            return maximum ? entity->GetCKMaxAttributeValue(id) : entity->GetCKStatValue(id, CKStatType::Attribute);
        case QORIntegrationType::CharacterKit2:
            return maximum ? entity->GetCK2MaxAttributeValue(id) : entity->GetCK2StatValue(id, CKStatType::Attribute);
        default:
            return own;
    }
}

template <class Entity, class Id>
void SetKitOrOwn(Entity& entity, QORIntegrationType type, const Id& id, float value, float& own) {
    switch (type) {
        case QORIntegrationType::CharacterKit:
            return entity->SetCKStatValue(id, value, CKStatType::Attribute);
        case QORIntegrationType::CharacterKit2:
            return entity->SetCK2StatValue(id, value, CKStatType::Attribute);
        default:
            own = value;
    }
}

}  // namespace

float QOR_Controller::currentMaxMana() { return KitOrOwn(meEntity, manaIntergrationType, gcManaID, maxMana, true); }

void QOR_Controller::currentMaxMana(float Value) {
    SetKitOrOwn(meEntity, manaIntergrationType, gcManaID, Value, maxMana);
}

float QOR_Controller::currentMana() { return KitOrOwn(meEntity, manaIntergrationType, gcManaID, manaQOR, false); }

void QOR_Controller::currentMana(float Value) { SetKitOrOwn(meEntity, manaIntergrationType, gcManaID, Value, manaQOR); }

float QOR_Controller::currentMaxBlockDurability() {
    return KitOrOwn(meEntity, blockDurabilityIntergrationType, gcBlockDurabilityID, maxBlockDurability, true);
}

void QOR_Controller::currentMaxBlockDurability(float Value) {
    SetKitOrOwn(meEntity, blockDurabilityIntergrationType, gcBlockDurabilityID, Value, maxBlockDurability);
}

float QOR_Controller::currentBlockDurability() {
    return KitOrOwn(meEntity, blockDurabilityIntergrationType, gcBlockDurabilityID, blockDurabilityQOR, false);
}

void QOR_Controller::currentBlockDurability(float Value) {
    SetKitOrOwn(meEntity, blockDurabilityIntergrationType, gcBlockDurabilityID, Value, blockDurabilityQOR);
}

void QOR_Controller::AdjustMana(float Amount) { currentMana(std::max(0.0f, currentMana() + Amount)); }

void QOR_Controller::AdjustBlockDurability(float Amount) {
    currentBlockDurability(std::max(0.0f, currentBlockDurability() + Amount));
}

void QOR_Controller::AdjustManaRegen(float Amount) { manaRegenPerSecond = std::max(0.0f, manaRegenPerSecond + Amount); }

void QOR_Controller::AdjustBlockDurabilityRegen(float Amount) {
    blockDurabilityRegenPerSecond = std::max(0.0f, blockDurabilityRegenPerSecond + Amount);
}

void QOR_Controller::AdjustMaxMana(float Amount, bool RestoreFullMana) {
    currentMaxMana(currentMaxMana() + Amount);
    if (RestoreFullMana) currentMana(currentMaxMana());
}

void QOR_Controller::AdjustMaxBlockDurability(float Amount, bool RestoreFullBlockDurability) {
    currentMaxBlockDurability(currentMaxBlockDurability() + Amount);
    if (RestoreFullBlockDurability) currentBlockDurability(currentMaxBlockDurability());
}

// ---------------------------------------------------------------- global ability adjustments

engine::Vector3 QOR_Controller::GetMissChancePositionOffset() const {
    if (globalAbilityMissChance == 0.0f || !QOR_Utilities::DiceRoll(1.0f, globalAbilityMissChance))
        return engine::Vector3(0.0f);
    return {RandomBetween(abilityMissMinOffset.x, abilityMissMaxOffset.x),
            RandomBetween(abilityMissMinOffset.y, abilityMissMaxOffset.y),
            RandomBetween(abilityMissMinOffset.z, abilityMissMaxOffset.z)};
}

void QOR_Controller::AdjustAbilityGlobalPrepareTime(float Value) {
    globalAbilityPrepareTimeAdjustment = Adjusted(globalAbilityPrepareTimeAdjustment, Value);
}

void QOR_Controller::AdjustAbilityGlobalInitiationSpeedAdjustment(float Value) {
    globalAbilityInitiationSpeedAdjustment = Adjusted(globalAbilityInitiationSpeedAdjustment, Value);
}

void QOR_Controller::AdjustAbilityGlobalCooldown(float Value) {
    globalAbilityCoolDownAdjustment = Adjusted(globalAbilityCoolDownAdjustment, Value);
}

float QOR_Controller::GetAbilityGlobalPrepareTimeAdjustment() const {
    return PercentOrUnchanged(globalAbilityPrepareTimeAdjustment);
}

float QOR_Controller::GetAbilityGlobalInitiationSpeedAdjustment() const {
    return PercentOrUnchanged(globalAbilityInitiationSpeedAdjustment);
}

float QOR_Controller::GetAbilityGlobalCooldownAdjustment() const {
    return PercentOrUnchanged(globalAbilityCoolDownAdjustment);
}

// ---------------------------------------------------------------- activation switches

bool QOR_Controller::IsCrossHairOverrideActive(bool ReturnTrueIfNotSetup) const {
    if (showCrossHairOverride) return true;
    return ReturnTrueIfNotSetup && !(crosshairEnabled && showCrossHairOnKey);
}

void QOR_Controller::TemporarilyDisableAbilityActivation(float Duration) {
    if (!canActivateAbilities) return;
    DisableAbilityActivation();
    Invoke(kEnableAbilityActivation, Duration, [this] { EnableAbilityActivation(); });
}

void QOR_Controller::ActivateHitInterruptsAbilityActivation() {
    if (hitsInterruptCasting) InterruptAbilityActivation(true);
}

void QOR_Controller::ActivateHitRestrictsAbilityActivation() { ScheduleHitRestrictionEnd(hitsPreventCastingDuration); }

void QOR_Controller::ActivateHitRestrictsAbilityActivation(float Duration) {
    ScheduleHitRestrictionEnd(std::max(hitsPreventCastingDuration, Duration));
}

// A newer hit restarts the restriction rather than stacking a second end.
void QOR_Controller::ScheduleHitRestrictionEnd(float Duration) {
    if (!hitsPreventCasting) return;
    hitRestrictsAbilityActivation = true;
    AddToDiagnosticLog("Hit has prevented casting for a duration " + gameObject()->name +
                       " will not be able to attack (unless special conditions)");
    CancelInvoke(kDisableHitRestriction);
    Invoke(kDisableHitRestriction, Duration, [this] { DisableHitRestrictsAbilityActivation(); });
}

engine::Routine QOR_Controller::PreventWeaponParryForDuration(float Duration) {
    weaponParryingDisabled = true;
    co_await engine::WaitForSeconds{Duration};
    weaponParryingDisabled = false;
}

engine::Routine QOR_Controller::PreventWeaponBlockingForDuration(float Duration) {
    weaponBlockingDisabled = true;
    co_await engine::WaitForSeconds{Duration};
    weaponBlockingDisabled = false;
}

// ---------------------------------------------------------------- abilities and their activation

AbilityPtr QOR_Controller::FindAbility(int AbilityID) {
    for (const AbilityPtr& ability : CurrentAbilities())
        if (ability && ability->abilityID == AbilityID) return ability;
    return nullptr;
}

void QOR_Controller::SetAbilityKey(int AbilityID, platform::KeyCode Key, EntityPtr Originator) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->SetKey(Key, std::move(Originator));
}

void QOR_Controller::SetAbilityKey(int AbilityID, const std::string& KeyButton, EntityPtr Originator) {
    if (const AbilityPtr ability = FindAbility(AbilityID)) ability->SetKey(KeyButton, std::move(Originator));
}

bool QOR_Controller::AbilityActivationPermitted() {
    return !IsActivatingAbility() && canActivateAbilities && !toggledAbilityRestrictsAbilityActivation;
}

bool QOR_Controller::IsActivatingAbility(AbilityPtr Ability) {
    return std::find(activatingAbilities.begin(), activatingAbilities.end(), Ability) != activatingAbilities.end();
}

void QOR_Controller::AddToActivatingAbilities(AbilityPtr Ability) {
    if (!IsActivatingAbility(Ability)) activatingAbilities.push_back(std::move(Ability));
}

void QOR_Controller::RemoveFromActivatingAbilities(AbilityPtr Ability) { std::erase(activatingAbilities, Ability); }

// A copy of the list: an interrupted run may leave it while the loop walks it.
void QOR_Controller::InterruptAbilityActivation(bool HitInterrupted) {
    recordedKeyInputHistory.clear();
    const AbilityList activating = activatingAbilities;
    for (const AbilityPtr& ability : activating) ability->InterruptAbilityActivation(meEntity, HitInterrupted);
}

// ---------------------------------------------------------------- events

void QOR_Controller::RaiseAbilityActivationEvent(const std::string& AbilityName, int AbilityID) {
    onAbilityActivation.Invoke(AbilityName, AbilityID);
}

void QOR_Controller::RaiseAbilityActivationCompleteEvent(const std::string& AbilityName, int AbilityID) {
    onAbilityActivationComplete.Invoke(AbilityName, AbilityID);
}

void QOR_Controller::RaiseAbilityBeforeTargetEvent(int AbilityID, bool Enabled) {
    onAbilityBeforeTarget.Invoke(AbilityID, Enabled);
}

void QOR_Controller::RaiseTargetSetEvent(engine::GameObject* Target) { onTargetSet.Invoke(Target); }

void QOR_Controller::RaiseSoftTargetSetEvent(engine::GameObject* SoftTarget) { onSoftTargetSet.Invoke(SoftTarget); }

void QOR_Controller::RaiseScrollAbilitySetAndUnsetEvent(int ScrollAbilityID, const std::string& ScrollAbilityName,
                                                        bool Set) {
    onScrollAbilitySetAndUnset.Invoke(ScrollAbilityID, ScrollAbilityName, Set);
}

// ---------------------------------------------------------------- lifecycle

void QOR_Controller::Reload() {
    CancelInvoke();
    StopAllCoroutines();
    CreationSetup();
}

void QOR_Controller::Awake() { CreationSetup(); }

// Registers the character as an entity, so searches find it from the start.
void QOR_Controller::CreationSetup() {
    engine::Transform* own = transform();
    meTransform = isChildInHierarchy && own->parent() ? own->parent() : own;
    meEntity = QOR_Utilities::GetStaticQOREntity(meTransform->gameObject());
}

void QOR_Controller::OnDestroy() { QOR_Utilities::SweepDestroyedEntities(); }

ENGINE_COMPONENT(QOR_Controller);

}  // namespace QORToolkit
