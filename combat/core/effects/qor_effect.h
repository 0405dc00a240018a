/*
 * Holds one combat effect as plain fields, together with the operations that gate it, apply it,
 * show it and take it back. The trimmed effect name picks an entry in the QOR_EffectKinds table,
 * which gets the record, a potency and the entities and calls the matching facade method.
 * CalculatePotencyValue works the potency out, and appliedEffectPotency keeps what was applied so
 * that Deactivate can reverse it. Because of enable_shared_from_this, a record must be owned by a
 * shared_ptr before shared_from_this is called on it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_global_element.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"

namespace QORToolkit {

// One combat effect as authored on an ability or weapon: its kind (by name), strength, on
// whom and when it acts, and what it shows. Every hit works on its own JSON copy, so the
// run-time fields at the end belong to one activation. It acts on characters only through
// their facades.
class Effect : public std::enable_shared_from_this<Effect> {
public:
    // Stored in data by number: the numbers never change.
    enum class EffectAction { Remove = 0, Add = 1, OutOfRange = 2, NoEffect = 3 };
    enum class EffectEventType { Standard = 0, RaiseEvent = 1, BothSimultaneously = 2 };
    // Used in two roles: activateOn says whom the effect acts on, and statSource below says whose
    // stat is read for a potency change. A new enumerator has to make sense in both.
    enum class ActivateOn { Entity = 0, Originator = 1, BothSimultaneously = 2 };
    enum class ArithmeticOperators { Add = 0, Minus = 1, Divide = 2, Multiply = 3 };
    enum class ArithmeticComparisons { GreaterThan = 0, LessThan = 1 };

    // A stat-based change to the potency; unset fields are the first enumerators, 0 and "".
    class PotencyStatModifications {
    public:
        QORIntegrationType statIntegrationType{};
        ArithmeticOperators arithmeticOperator{};
        float percentageValue{};
        ActivateOn statSource{};
        std::string statName;

        // The strings are the keys by which a visitor knows the members, so a member can be
        // renamed while its string stays the same. A member missing from this list is not seen by
        // a visitor.
        template <class F> void Fields(F& f) {
            f("statIntegrationType", statIntegrationType);
            f("arithmeticOperator", arithmeticOperator);
            f("percentageValue", percentageValue);
            f("statSource", statSource);
            f("statName", statName);
        }
    };

    std::vector<engine::Ref<engine::GameObject>> effectPool;
    bool foldOut = false;
    // When set, this entry stands for the element's effects; abilities expand it into their own
    // copies before a hit, so the records handed to a target never carry it.
    GlobalElementPtr globalEffect;
    int effectAbilityID = 0;
    int effectID = 0;
    // Chooses the kind. KindName gives the table a trimmed form, whereas QOR_EffectEventSubscriber
    // compares this raw text exactly, case included, so a listener entry must spell the name just
    // as it stands here.
    std::string effectName;
    // Its meaning depends on the kind: AdjustHealth passes it on as an amount,
    // DispelAbilityIDEffects cuts it to a whole number, and RestrictMovement ignores it.
    float potency = 10.0f;
    bool modifyPotencyUsingStats = false;
    std::vector<PotencyStatModifications> potencyStatModifications;
    // Text argument whose form the kind decides: a number for Push, True or False for ToggleAI, a
    // colour for SwitchColor, the bare text for AddQORTag. Where a number or truth value is
    // expected, text that does not parse brings a warning and the default 0 or False.
    std::string miscellaneousProperty;
    std::string miscellaneousAltProperty;
    ActivateOn activateOn = ActivateOn::Entity;
    EffectEventType eventType = EffectEventType::Standard;
    float delay = 0.0f;
    float effectDuration = 2.0f;
    bool allowDuplicateEffectActivation = false;
    bool limitNoOfDuplicateEffectActivations = false;
    int maxNoDuplicateEffectActivations = 2;
    bool repeatEffect = false;
    int repeatDuration = 10;
    int repeatInterval = 2;
    int repeatCount = 0;
    bool repeatAesthetics = true;
    bool enableEffectActivationRange = false;
    float effectActivationRange = 5.0f;
    std::vector<std::string> effectIgnoreTag;
    bool effectIgnoreTagCheckObject = false;
    bool effectIgnoreTagCheckEntity = false;
    std::vector<std::string> effectRequiredTag;
    bool effectRequiredTagCheckObject = false;
    bool effectRequiredTagCheckEntity = false;
    bool useProjectileForActivationRange = true;
    bool effectRandomChance = false;
    float effectRandomChanceProbabilityMin = 0.0f;
    float effectRandomChanceProbabilityMax = 100.0f;
    bool hitStopsMovement = true;
    bool hitStopsMovementRandomChance = false;
    float hitStopsMovementProbabilityMin = 0.0f;
    float hitStopsMovementProbabilityMax = 100.0f;
    bool hitPreventsCasting = false;
    bool hitPreventsCastingRandomChance = false;
    float hitPreventsCastingProbabilityMin = 0.0f;
    float hitPreventsCastingProbabilityMax = 100.0f;
    bool hitInterruptsCasting = false;
    bool hitInterruptsCastingRandomChance = false;
    float hitInterruptsCastingProbabilityMin = 0.0f;
    float hitInterruptsCastingProbabilityMax = 100.0f;
    bool playEffect = true;
    bool addToEffectText = true;
    std::string effectText;
    float effectTextDuration = 3.0f;
    engine::Color effectTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool addToEffectLog = true;
    std::string effectLogText;
    bool enableRemoveEffect = true;
    bool dispellable = false;
    bool specificPrepareTimeRequried = false;
    ArithmeticComparisons specificPrepareTimeArithmeticComparison = ArithmeticComparisons::GreaterThan;
    float prepareTimeToActivate = 1.0f;
    bool requireSplashToActivate = false;
    bool removeEffectAddToEffectText = true;
    std::string removeEffectText;
    float removeEffectTextDuration = 3.0f;
    engine::Color removeEffectTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool removeEffectAddToEffectLog = true;
    std::string removeEffectLogText;
    bool showNonActivationReason = true;
    QOR_GameObjectReference effectGraphic;
    QOR_GameObjectReference effectChildGraphic;
    bool scaleEffectGraphic = false;
    float effectGraphicScale = 1.0f;
    engine::Vector3 effectGraphicOffset{0.0f};
    float effectGraphicForwardOffset = 0.0f;
    float effectGraphicRightOffset = 0.0f;
    float effectGraphicDelay = 0.0f;
    float effectGraphicDuration = 2.0f;
    bool effectFollowTarget = false;
    bool effectOnHitPosition = true;
    // The potency last applied, which Deactivate takes back. Working it out again at removal could
    // give another number, because the stats behind CalculatePotencyValue may have changed
    // meanwhile. If 25 was added to a maximum and a fresh calculation gave 30, removing 30 would
    // leave the character 5 below where it began.
    float appliedEffectPotency = 0.0f;
    bool effectDispelled = false;
    // PushPoint in the kinds table reads this: Melee makes a push start at the originator even
    // when a separate hit point is given, while the default Projectile leaves such a hit point in
    // charge.
    AbilityType effectAbilityType = AbilityType::Projectile;

    // Lists the run-time members as well as the authored ones, so a copy made through a visitor
    // can carry over appliedEffectPotency and effectDispelled from its source. A new member must
    // be added here too, or such a copy leaves it at its default. The strings are data keys and
    // keep their exact spelling.
    template <class F> void Fields(F& f) {
        f("effectPool", effectPool);
        f("foldOut", foldOut);
        f("globalEffect", globalEffect);
        f("effectAbilityID", effectAbilityID);
        f("effectID", effectID);
        f("effectName", effectName);
        f("potency", potency);
        f("modifyPotencyUsingStats", modifyPotencyUsingStats);
        f("potencyStatModifications", potencyStatModifications);
        f("miscellaneousProperty", miscellaneousProperty);
        f("miscellaneousAltProperty", miscellaneousAltProperty);
        f("activateOn", activateOn);
        f("eventType", eventType);
        f("delay", delay);
        f("effectDuration", effectDuration);
        f("allowDuplicateEffectActivation", allowDuplicateEffectActivation);
        f("limitNoOfDuplicateEffectActivations", limitNoOfDuplicateEffectActivations);
        f("maxNoDuplicateEffectActivations", maxNoDuplicateEffectActivations);
        f("repeatEffect", repeatEffect);
        f("repeatDuration", repeatDuration);
        f("repeatInterval", repeatInterval);
        f("repeatCount", repeatCount);
        f("repeatAesthetics", repeatAesthetics);
        f("enableEffectActivationRange", enableEffectActivationRange);
        f("effectActivationRange", effectActivationRange);
        f("effectIgnoreTag", effectIgnoreTag);
        f("effectIgnoreTagCheckObject", effectIgnoreTagCheckObject);
        f("effectIgnoreTagCheckEntity", effectIgnoreTagCheckEntity);
        f("effectRequiredTag", effectRequiredTag);
        f("effectRequiredTagCheckObject", effectRequiredTagCheckObject);
        f("effectRequiredTagCheckEntity", effectRequiredTagCheckEntity);
        f("useProjectileForActivationRange", useProjectileForActivationRange);
        f("effectRandomChance", effectRandomChance);
        f("effectRandomChanceProbabilityMin", effectRandomChanceProbabilityMin);
        f("effectRandomChanceProbabilityMax", effectRandomChanceProbabilityMax);
        f("hitStopsMovement", hitStopsMovement);
        f("hitStopsMovementRandomChance", hitStopsMovementRandomChance);
        f("hitStopsMovementProbabilityMin", hitStopsMovementProbabilityMin);
        f("hitStopsMovementProbabilityMax", hitStopsMovementProbabilityMax);
        f("hitPreventsCasting", hitPreventsCasting);
        f("hitPreventsCastingRandomChance", hitPreventsCastingRandomChance);
        f("hitPreventsCastingProbabilityMin", hitPreventsCastingProbabilityMin);
        f("hitPreventsCastingProbabilityMax", hitPreventsCastingProbabilityMax);
        f("hitInterruptsCasting", hitInterruptsCasting);
        f("hitInterruptsCastingRandomChance", hitInterruptsCastingRandomChance);
        f("hitInterruptsCastingProbabilityMin", hitInterruptsCastingProbabilityMin);
        f("hitInterruptsCastingProbabilityMax", hitInterruptsCastingProbabilityMax);
        f("playEffect", playEffect);
        f("addToEffectText", addToEffectText);
        f("effectText", effectText);
        f("effectTextDuration", effectTextDuration);
        f("effectTextColour", effectTextColour);
        f("addToEffectLog", addToEffectLog);
        f("effectLogText", effectLogText);
        f("enableRemoveEffect", enableRemoveEffect);
        f("dispellable", dispellable);
        f("specificPrepareTimeRequried", specificPrepareTimeRequried);
        f("specificPrepareTimeArithmeticComparison", specificPrepareTimeArithmeticComparison);
        f("prepareTimeToActivate", prepareTimeToActivate);
        f("requireSplashToActivate", requireSplashToActivate);
        f("removeEffectAddToEffectText", removeEffectAddToEffectText);
        f("removeEffectText", removeEffectText);
        f("removeEffectTextDuration", removeEffectTextDuration);
        f("removeEffectTextColour", removeEffectTextColour);
        f("removeEffectAddToEffectLog", removeEffectAddToEffectLog);
        f("removeEffectLogText", removeEffectLogText);
        f("showNonActivationReason", showNonActivationReason);
        f("effectGraphic", effectGraphic);
        f("effectChildGraphic", effectChildGraphic);
        f("scaleEffectGraphic", scaleEffectGraphic);
        f("effectGraphicScale", effectGraphicScale);
        f("effectGraphicOffset", effectGraphicOffset);
        f("effectGraphicForwardOffset", effectGraphicForwardOffset);
        f("effectGraphicRightOffset", effectGraphicRightOffset);
        f("effectGraphicDelay", effectGraphicDelay);
        f("effectGraphicDuration", effectGraphicDuration);
        f("effectFollowTarget", effectFollowTarget);
        f("effectOnHitPosition", effectOnHitPosition);
        f("appliedEffectPotency", appliedEffectPotency);
        f("effectDispelled", effectDispelled);
        f("effectAbilityType", effectAbilityType);
    }

    // Fills the graphic pool: one graphic, or one per second of its showing plus three.
    engine::GameObject* CreateEffectObjects(bool CreateOne);
    // The methods here that return a Routine take their arguments by value, because a coroutine
    // can resume after the caller's variables are gone. A reference parameter added to one of them
    // could dangle after the first wait; the plain methods finish before they return and can take
    // references.
    engine::Routine WaitForActivationDelay();
    // Dice and tag gates.
    bool CanActivate(const EntityPtr& Originator, const EntityPtr& Target, engine::GameObject* ObjectHit);
    bool TargetInRange(const std::string& AbilityName, const EntityPtr& Target, engine::GameObject* Projectile);
    // Acts on the listed entities once, or in repeat passes while the effect stays active.
    engine::Routine Activate(std::string AbilityName, EntityPtr Target, EntityPtr Originator, AbilityType Type,
                             engine::Vector3 HitPoint, engine::Ref<engine::GameObject> Projectile);
    // Const, so asking changes nothing in the record: reaching the duration does not by itself
    // undo the effect, which is Deactivate's work.
    bool DurationReached(float ActivationTime) const;
    void Dispel(bool BypassDispelRestriction);
    // Undoes what the activation did, with minus the potency last applied.
    void Deactivate(const std::string& AbilityName, const EntityPtr& Target, const EntityPtr& Originator);
    // Returns the number without storing it, as a const method cannot set appliedEffectPotency.
    // Whoever applies the result has to record it there before Deactivate can reverse the right
    // amount.
    float CalculatePotencyValue(const EntityPtr& Target, const EntityPtr& Originator) const;
    engine::Routine ActivateGraphic(EntityPtr Target, engine::Vector3 HitPoint);
    engine::Routine ActivateTextGraphic(EntityPtr Target, std::string AbilityName, EffectAction Action,
                                        EntityPtr Originator);
    void LogEffectText(const EntityPtr& Target, const std::string& AbilityName, EffectAction Action,
                       const EntityPtr& Originator);
    // Text is taken by value and the filled-in copy is returned, so the authored texts keep their
    // placeholders for the next target.
    std::string ReplacePlaceHolders(std::string Text, const std::string& AbilityName, const EntityPtr& Target,
                                    const EntityPtr& Originator) const;
    // The reversals in the kinds table use these two: 25 becomes -25 and true becomes false.
    // Reversing twice gives the first value back, so a potency must be negated just once on its
    // way to the entity.
    static float ReverseValue(float Value) { return -Value; }
    static bool ReverseBoolean(bool BoolValue) { return !BoolValue; }

    // The trimmed kind name, as the kinds are chosen by.
    std::string KindName() const;

private:
    std::vector<EntityPtr> ActedOn(const EntityPtr& Target, const EntityPtr& Originator) const;
    // Handles one entity in one pass. It gets the projectile as a raw pointer, good for the length
    // of the call, while Activate takes a Ref that it can hold across its waits.
    void ActOn(const EntityPtr& Entity, bool FirstPass, const std::string& AbilityName, const EntityPtr& Target,
               const EntityPtr& Originator, engine::Vector3 HitPoint, engine::GameObject* Projectile);
    float StatContribution(const PotencyStatModifications& Modification, const EntityPtr& Target,
                           const EntityPtr& Originator) const;
    // The target comes by reference, so a null entity has to be ruled out before the call.
    float Mitigated(float Potency, QOR_IEntity& Target) const;
    engine::GameObject* IdleGraphic();
    void PlaceGraphic(engine::GameObject& Graphic, QOR_IEntity& Target, engine::Vector3 HitPoint) const;
};

}  // namespace QORToolkit

// Each list follows its enum from 0 upwards, so a name's position matches the enumerator's number:
// OutOfRange is third here and has the value 2. A new enumerator needs its name at the same place
// in the list.
ENGINE_ENUM_NAMES(QORToolkit::Effect::EffectAction, "Remove", "Add", "OutOfRange", "NoEffect");
ENGINE_ENUM_NAMES(QORToolkit::Effect::EffectEventType, "Standard", "RaiseEvent", "BothSimultaneously");
ENGINE_ENUM_NAMES(QORToolkit::Effect::ActivateOn, "Entity", "Originator", "BothSimultaneously");
ENGINE_ENUM_NAMES(QORToolkit::Effect::ArithmeticOperators, "Add", "Minus", "Divide", "Multiply");
ENGINE_ENUM_NAMES(QORToolkit::Effect::ArithmeticComparisons, "GreaterThan", "LessThan");
