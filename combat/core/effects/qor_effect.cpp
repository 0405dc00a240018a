/*
 * Runs one effect from its activation checks to its removal. CanActivate and TargetInRange are not
 * called by Activate, so the caller has to ask them first. Activate picks the entities and hands
 * them to ActOn pass by pass; there the potency is worked out, graphics and text are hosted, and
 * the work goes to QOR_EffectKinds under the trimmed effect name. Deactivate later reuses the
 * potency kept in appliedEffectPotency. The effectDispelled flag links Dispel to DurationReached
 * and the graphic's countdown. The effect should be owned by a shared_ptr, since its routines lock
 * one to keep it alive.
 */
#include "combat/core/effects/qor_effect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "combat/core/effects/qor_effect_kinds.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_terrain.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/schedule/time.h"

namespace QORToolkit {
namespace {

// A dice window that only rolls when its chance is on.
bool Chance(bool UseChance, float Min, float Max) { return !UseChance || QOR_Utilities::DiceRoll(Min, Max); }

std::string Trimmed(const std::string& Text) {
    const auto first = Text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = Text.find_last_not_of(" \t\n\r\f\v");
    return Text.substr(first, last - first + 1);
}

void ReplaceAll(std::string& Text, const std::string& From, const std::string& To) {
    // The search resumes after the inserted text, so a replacement that contains its own
    // placeholder cannot loop for ever.
    for (auto at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
}

std::string ObjectName(const EntityPtr& Entity) {
    engine::GameObject* object = Entity ? Entity->gameObject() : nullptr;
    return object ? object->name : std::string();
}

bool SameObject(const EntityPtr& A, const EntityPtr& B) { return A && B && A->gameObject() == B->gameObject(); }

// Compares the squared length, so vectors shorter than about 0.00001 count as zero.
bool IsZero(const engine::Vector3& V) { return glm::dot(V, V) < 1e-10f; }

}  // namespace

std::string Effect::KindName() const { return Trimmed(effectName); }

// Fills the pool with parked copies of the graphic and returns the last one, or null when graphics
// are off or there is no template. A bulk call makes the duration plus three, rounded up: 2.5 s
// gives 5.5, so 6 copies.
engine::GameObject* Effect::CreateEffectObjects(bool CreateOne) {
    engine::GameObject* graphicTemplate = playEffect ? effectGraphic.GameObject() : nullptr;
    if (!graphicTemplate) return nullptr;
    const float wanted = CreateOne ? 1.0f : effectGraphicDuration + 3.0f;
    if (wanted <= 0.0f) return nullptr;
    engine::GameObject* childTemplate = effectChildGraphic.GameObject();
    engine::GameObject* last = nullptr;
    for (int made = 0; made < static_cast<int>(std::ceil(wanted)); ++made) {
        last = engine::Instantiate(*graphicTemplate);
        last->name = graphicTemplate->name;
        if (childTemplate) {
            engine::Transform* at = last->transform();
            engine::GameObject* child = engine::Instantiate(*childTemplate, at->position(), at->rotation());
            child->name = childTemplate->name;
            child->transform()->SetParent(at);
        }
        QOR_Utilities::PoolObject(last);
        effectPool.emplace_back(last);
    }
    return last;
}

engine::Routine Effect::WaitForActivationDelay() {
    // Held in the coroutine's frame, this keeps the effect alive through the wait even if its
    // other owners let go.
    const auto keep = weak_from_this().lock();
    co_await engine::WaitForSeconds{delay};
}

// Rolls the dice first, so asking twice can give two answers. The ignore and required tags are
// then tested on the target and on the object hit, each check having its own switch. The
// originator may convert the tags; without one they are used as written.
bool Effect::CanActivate(const EntityPtr& Originator, const EntityPtr& Target, engine::GameObject* ObjectHit) {
    if (!Chance(effectRandomChance, effectRandomChanceProbabilityMin, effectRandomChanceProbabilityMax)) return false;
    const auto converted = [&](const std::vector<std::string>& Tags) {
        return Originator ? QOR_Utilities::ConvertTags(*Originator, Tags) : Tags;
    };
    engine::GameObject* targetObject = Target ? Target->gameObject() : nullptr;
    if (effectIgnoreTagCheckEntity && QOR_Utilities::ObjectHasTag(targetObject, converted(effectIgnoreTag)))
        return false;
    if (effectRequiredTagCheckEntity && !QOR_Utilities::ObjectHasTag(targetObject, converted(effectRequiredTag)))
        return false;
    // With no object hit, the object checks are skipped, including the required one.
    if (!ObjectHit) return true;
    if (effectIgnoreTagCheckObject && QOR_Utilities::ObjectHasTag(ObjectHit, converted(effectIgnoreTag))) return false;
    return !(effectRequiredTagCheckObject && !QOR_Utilities::ObjectHasTag(ObjectHit, converted(effectRequiredTag)));
}

// Passes when the range check is off or when there is no projectile or target to measure. A
// distance equal to the range is still inside, and a refusal is logged on the target.
bool Effect::TargetInRange(const std::string& AbilityName, const EntityPtr& Target, engine::GameObject* Projectile) {
    if (!enableEffectActivationRange || !Projectile || !Target || !Target->transform()) return true;
    float range = effectActivationRange;
    // A projectile without a renderer has no size: the configured range stands in.
    if (useProjectileForActivationRange)
        if (const auto* renderer = Projectile->GetComponent<engine::Renderer>())
            range = glm::length(renderer->bounds().extents());
    const float distance = glm::length(Target->transform()->position() - Projectile->transform()->position());
    if (distance <= range) return true;
    LogEffectText(Target, AbilityName, EffectAction::OutOfRange, nullptr);
    return false;
}

// The list may hold null entries, which callers must skip. When target and originator share one
// object it is listed once, so the effect does not act on it twice.
std::vector<EntityPtr> Effect::ActedOn(const EntityPtr& Target, const EntityPtr& Originator) const {
    switch (activateOn) {
        case ActivateOn::Entity:
            return {Target};
        case ActivateOn::Originator:
            return {Originator};
        case ActivateOn::BothSimultaneously:
            if (SameObject(Target, Originator)) return {Target};
            return {Target, Originator};
    }
    return {};
}

// Acts at once, then after each interval. A duration of 10 with an interval of 3 plans 10 / 3 = 3
// repeats, so it acts at 0, 3, 6 and 9 s. An interval longer than the duration plans none and
// leaves just the first pass. Dispelling does not end this loop; that takes stopping the routine.
engine::Routine Effect::Activate(std::string AbilityName, EntityPtr Target, EntityPtr Originator, AbilityType Type,
                                 engine::Vector3 HitPoint, engine::Ref<engine::GameObject> Projectile) {
    const auto keep = weak_from_this().lock();
    effectDispelled = false;
    // Mitigated reads this type, so it must be set before the first pass.
    effectAbilityType = Type;
    const std::vector<EntityPtr> entities = ActedOn(Target, Originator);
    const bool repeats = repeatEffect && repeatDuration >= 1 && repeatInterval >= 1;
    const int planned = repeats ? repeatDuration / repeatInterval : 0;
    // A quotient of 1 would plan a repeat at the very end of the span: it is one pass.
    const bool single = !repeats || planned == 1;
    for (int passes = 0;;) {
        for (const EntityPtr& entity : entities)
            if (entity) ActOn(entity, passes == 0, AbilityName, Target, Originator, HitPoint, Projectile.get());
        if (single) break;
        ++passes;
        co_await engine::WaitForSeconds{static_cast<float>(repeatInterval)};
        if (passes > planned) break;
    }
    co_await engine::WaitForSeconds{0.1f};
}

void Effect::ActOn(const EntityPtr& Entity, bool FirstPass, const std::string& AbilityName, const EntityPtr& Target,
                   const EntityPtr& Originator, engine::Vector3 HitPoint, engine::GameObject* Projectile) {
    if (hitInterruptsCasting && Chance(hitInterruptsCastingRandomChance, hitInterruptsCastingProbabilityMin,
                                       hitInterruptsCastingProbabilityMax))
        Entity->HitInterruptAbilityActivation();
    if (hitPreventsCasting &&
        Chance(hitPreventsCastingRandomChance, hitPreventsCastingProbabilityMin, hitPreventsCastingProbabilityMax))
        Entity->HitRestrictAbilityActivation();
    const float p = CalculatePotencyValue(Entity, Originator);
    // The text and the log put this value in place of #Potency#, so it is stored before they
    // start. Deactivate reads it as well.
    appliedEffectPotency = p;
    if (FirstPass || repeatAesthetics) {
        QOR_Utilities::Host(ActivateGraphic(Entity, HitPoint));
        QOR_Utilities::Host(ActivateTextGraphic(Entity, AbilityName, EffectAction::Add, Originator));
        LogEffectText(Entity, AbilityName, EffectAction::Add, Originator);
    }
    if (hitStopsMovement &&
        Chance(hitStopsMovementRandomChance, hitStopsMovementProbabilityMin, hitStopsMovementProbabilityMax))
        Entity->HitStopMovement();
    // Standard runs the kind without an event, RaiseEvent raises the event without the kind, and
    // other values do both.
    if (eventType != EffectEventType::Standard)
        Entity->RaiseEffectActivationEvent(weak_from_this().lock(), Target, Originator);
    if (eventType != EffectEventType::RaiseEvent)
        QOR_EffectKinds::Activate(KindName(), {*this, *Entity, p, Target, Originator, HitPoint, Projectile});
}

bool Effect::DurationReached(float ActivationTime) const {
    if (effectDispelled) return true;
    // A time of 0 or a duration of exactly -1 means no expiry by time; a dispel still ends the
    // effect. Otherwise a duration of 5 and a delay of 1, activated at 10, are over once the clock
    // has passed 16.
    if (ActivationTime == 0.0f || effectDuration == -1.0f) return false;
    return engine::Time::time - ActivationTime > effectDuration + delay;
}

void Effect::Dispel(bool BypassDispelRestriction) {
    // This just sets the flag. The removal itself is left to whoever polls DurationReached.
    if (BypassDispelRestriction || dispellable) effectDispelled = true;
}

void Effect::Deactivate(const std::string& AbilityName, const EntityPtr& Target, const EntityPtr& Originator) {
    // With removal turned off nothing below happens: no text, no log, no event and no call to the
    // kind.
    if (!enableRemoveEffect) return;
    for (const EntityPtr& entity : ActedOn(Target, Originator)) {
        if (!entity) continue;
        // The stored potency is used because the stats may have changed since activation, and a
        // new calculation could give another amount.
        const float p = appliedEffectPotency;
        QOR_Utilities::Host(ActivateTextGraphic(entity, AbilityName, EffectAction::Remove, Originator));
        LogEffectText(entity, AbilityName, EffectAction::Remove, Originator);
        repeatCount = 0;
        if (eventType != EffectEventType::Standard)
            entity->RaiseEffectDeactivationEvent(weak_from_this().lock(), entity, Originator);
        if (eventType != EffectEventType::RaiseEvent)
            QOR_EffectKinds::Deactivate(KindName(),
                                        {*this, *entity, p, Target, Originator, engine::Vector3(0.0f), nullptr});
    }
}

// Turns a percentage of a stat into an amount: 50 percent of a stat of 40 is 20. For both sources
// the two shares are added, but an entity acting on itself counts once. A missing entity gives 0.
float Effect::StatContribution(const PotencyStatModifications& Modification, const EntityPtr& Target,
                               const EntityPtr& Originator) const {
    const auto share = [&](const EntityPtr& Entity) {
        if (!Entity) return 0.0f;
        return Modification.percentageValue / 100.0f *
               Entity->GetStatValue(Modification.statName, Modification.statIntegrationType, CKStatType::Stat);
    };
    switch (Modification.statSource) {
        case ActivateOn::Entity:
            return share(Target);
        case ActivateOn::Originator:
            return share(Originator);
        case ActivateOn::BothSimultaneously:
            if (SameObject(Target, Originator)) return share(Originator);
            return share(Originator) + share(Target);
    }
    return 0.0f;
}

// Applies the modifications in list order to a running value: from 10, adding 20 and then
// multiplying by 2 gives 60, while the reverse order gives 40. Mitigation comes next and rounding
// last, so fractions survive until the end.
float Effect::CalculatePotencyValue(const EntityPtr& Target, const EntityPtr& Originator) const {
    float p = potency;
    if (modifyPotencyUsingStats) {
        for (const PotencyStatModifications& modification : potencyStatModifications) {
            const float c = StatContribution(modification, Target, Originator);
            // Skipping zero prevents a division by zero. It also means that multiplying by a zero
            // share leaves the potency as it was.
            if (c == 0.0f) continue;
            switch (modification.arithmeticOperator) {
                case ArithmeticOperators::Add:
                    p += c;
                    break;
                case ArithmeticOperators::Minus:
                    p -= c;
                    break;
                case ArithmeticOperators::Divide:
                    p /= c;
                    break;
                case ArithmeticOperators::Multiply:
                    p *= c;
                    break;
            }
        }
    }
    const std::string kind = KindName();
    // The configured potency decides whether this is damage, not the modified one.
    if (potency < 0.0f && kind == "AdjustHealth" && Target) p = Mitigated(p, *Target);
    // Kinds without "Adjust" in their name keep their fraction and may change sign.
    if (kind.find("Adjust") == std::string::npos) return p;
    // Modifiers may shrink an adjustment to nothing but not reverse it: 10 minus 15 gives 0, not
    // -5.
    if ((potency > 0.0f && p < 0.0f) || (potency < 0.0f && p > 0.0f)) return 0.0f;
    // Rounds toward zero, so -7.5 becomes -7.
    return std::trunc(p);
}

// Uses one percentage, not both; melee comes first for melee abilities. A potency of -20 at 25
// percent becomes -20 + 5 = -15. Above 100 percent the sign flips, which the caller turns into 0.
float Effect::Mitigated(float Potency, QOR_IEntity& Target) const {
    const float melee = Target.meleeDamageMitigationPercentage();
    if (effectAbilityType == AbilityType::Melee && melee > 0.0f) return Potency + Potency * (melee / -100.0f);
    const float projectile = Target.projectileDamageMitigationPercentage();
    if (projectile > 0.0f) return Potency + Potency * (projectile / -100.0f);
    return Potency;
}

engine::GameObject* Effect::IdleGraphic() {
    return QOR_Utilities::RandomIdleObject(effectPool);
}

engine::Routine Effect::ActivateGraphic(EntityPtr Target, engine::Vector3 HitPoint) {
    const auto keep = weak_from_this().lock();
    if (!playEffect || !Target || IsActiveTerrain(Target->gameObject())) co_return;
    co_await engine::WaitForSeconds{effectGraphicDelay};
    // The target may have lost its transform during the delay.
    if (!Target->transform()) co_return;
    engine::GameObject* picked = IdleGraphic();
    // When no pooled copy is idle one more is made, and it stays in the pool for later use.
    if (!picked) picked = CreateEffectObjects(true);
    if (!picked) co_return;
    const engine::Ref<engine::GameObject> graphic(picked);
    PlaceGraphic(*picked, *Target, HitPoint);
    // Waits in slices of at most one second, so a dispel is noticed within about a second. A
    // duration of 2.5 waits 1, 1 and 0.5.
    for (float left = effectGraphicDuration; left > 0.0f && !effectDispelled; left -= 1.0f)
        co_await engine::WaitForSeconds{std::min(left, 1.0f)};
    QOR_Utilities::PoolObject(graphic.get());
}

void Effect::PlaceGraphic(engine::GameObject& Graphic, QOR_IEntity& Target, engine::Vector3 HitPoint) const {
    engine::Transform* at = Graphic.transform();
    if (scaleEffectGraphic) at->localScale = engine::Vector3(effectGraphicScale);
    engine::Transform* anchor = Target.transform();
    // A zero hit point stands for none. The bone supplies just the position; rotation and parent
    // still come from the target.
    if (!IsZero(HitPoint) && effectOnHitPosition)
        if (engine::Transform* bone = QOR_Utilities::GetClosestBoneFromPosition(Target, HitPoint)) anchor = bone;
    at->SetPosition(anchor->position());
    at->SetPosition(at->position() + effectGraphicOffset + effectGraphicForwardOffset * at->forward() +
                    effectGraphicRightOffset * at->right());
    at->SetRotation(Target.transform()->rotation());
    at->SetParent(effectFollowTarget ? Target.transform() : nullptr);
    // Shown last, so the graphic does not appear where it was used before.
    Graphic.SetActive(true);
}

engine::Routine Effect::ActivateTextGraphic(EntityPtr Target, std::string AbilityName, EffectAction Action,
                                            EntityPtr Originator) {
    const auto keep = weak_from_this().lock();
    if (!Target) co_return;
    const auto show = [&](bool Enabled, const std::string& Text, float Duration, engine::Color Colour) {
        if (!Enabled) return;
        // Alpha is forced to full, so a colour configured as transparent still shows.
        Colour.a = 1.0f;
        Target->DisplayTextGraphic(ReplacePlaceHolders(Text, AbilityName, Target, Originator), Duration, Colour,
                                   Originator);
    };
    if (Action == EffectAction::Add)
        show(addToEffectText, effectText, effectTextDuration, effectTextColour);
    else if (Action == EffectAction::Remove)
        show(removeEffectAddToEffectText, removeEffectText, removeEffectTextDuration, removeEffectTextColour);
    else
        Target->DisplayTextGraphic("", 3.0f, engine::Color(0.0f), Originator);
    co_return;
}

// Adding and removing have separate log switches, while the two reasons for not acting share
// showNonActivationReason.
void Effect::LogEffectText(const EntityPtr& Target, const std::string& AbilityName, EffectAction Action,
                           const EntityPtr& Originator) {
    if (!Target) return;
    switch (Action) {
        case EffectAction::Remove:
            if (removeEffectAddToEffectLog)
                Target->AddToEffectLog(ReplacePlaceHolders(removeEffectLogText, AbilityName, Target, Originator));
            return;
        case EffectAction::Add:
            if (addToEffectLog)
                Target->AddToEffectLog(ReplacePlaceHolders(effectLogText, AbilityName, Target, Originator));
            return;
        case EffectAction::OutOfRange:
            if (showNonActivationReason)
                Target->AddToEffectLog(ObjectName(Target) + " is not in range of " + AbilityName + ". " + effectName +
                                       " did not activate");
            return;
        case EffectAction::NoEffect:
            if (showNonActivationReason)
                Target->AddToEffectLog(AbilityName + " " + effectName + " had no effect on " + ObjectName(Target));
            return;
    }
    Target->AddToEffectLog("");
}

std::string Effect::ReplacePlaceHolders(std::string Text, const std::string& AbilityName, const EntityPtr& Target,
                                        const EntityPtr& Originator) const {
    // The order matters: an ability name containing #Effect# would have it filled in by the last
    // step. A missing originator gets a stock phrase, a missing target an empty name.
    ReplaceAll(Text, "#Origin#", Originator ? ObjectName(Originator) : std::string("The originator"));
    ReplaceAll(Text, "#Target#", ObjectName(Target));
    // The sign is dropped, so damage reads as a plain amount.
    ReplaceAll(Text, "#Potency#", fmt::format("{}", std::abs(appliedEffectPotency)));
    ReplaceAll(Text, "#Ability#", AbilityName);
    ReplaceAll(Text, "#Effect#", effectName);
    return Text;
}

}  // namespace QORToolkit
