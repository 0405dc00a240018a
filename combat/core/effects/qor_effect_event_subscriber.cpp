/*
 * Listens to a state manager's activation and removal notifications while enabled and, for each,
 * fires the scene events listed under the effect's name, then logs the notification. OnEnable
 * finds the manager and subscribes both listeners with this object as their owner; OnDisable uses
 * that owner to take them off again.
 */
#include "combat/core/effects/qor_effect_event_subscriber.h"

#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"

namespace QORToolkit {

namespace {

// The records' plain text forms, as the debug line has always shown them.
constexpr const char* kEffectText = "QORToolkit.Effect";
constexpr const char* kEntityText = "QORToolkit.QOR_IEntity";

// Fires each entry with an equal name, in list order, so two entries for one effect both run. The
// comparison is exact: power1 does not answer to Power1.
void InvokeFor(const std::vector<QOR_EffectEventSubscriber::CustomEffectEvent>& Events, const std::string& Name) {
    for (const auto& entry : Events)
        if (entry.effectName == Name) entry.customEvent.Invoke();
}

// Prints a fixed word for a party that is present and nothing for a null one, so the line shows
// who took part, not which entity it was.
void LogNotification(const EffectPtr& effect, const EntityPtr& Target, const EntityPtr& Originator) {
    engine::Debug::Log(std::string("Effect:") + (effect ? kEffectText : "") + "Target:" + (Target ? kEntityText : "") +
                       "Originator:" + (Originator ? kEntityText : ""));
}

}  // namespace

void QOR_EffectEventSubscriber::OnEnable() {
    meTransform = transform();
    // A manager that is already assigned wins; the object's own is sought only when none is set.
    if (!playerStateManager) playerStateManager = GetComponent<QOR_StateManager>();
    if (!playerStateManager) {
        engine::Debug::LogWarning("QOR_EffectEventSubscriber on " + gameObject()->name +
                                  " has no state manager to listen to");
        return;
    }
    // The lambdas hold a plain this, so the owner argument is what lets OnDisable remove them
    // before they could call into a disabled component.
    playerStateManager->onEffectActivation.Subscribe(
        [this](EffectPtr E, EntityPtr T, EntityPtr O) { EffectListener(E, T, O); }, this);
    playerStateManager->onEffectDeActivation.Subscribe(
        [this](EffectPtr E, EntityPtr T, EntityPtr O) { EffectRemovalListener(E, T, O); }, this);
}

void QOR_EffectEventSubscriber::OnDisable() {
    if (!playerStateManager) return;
    playerStateManager->onEffectActivation.UnsubscribeOwner(this);
    playerStateManager->onEffectDeActivation.UnsubscribeOwner(this);
}

void QOR_EffectEventSubscriber::EffectListener(EffectPtr effect, EntityPtr Target, EntityPtr Originator) {
    const std::string name = effect ? effect->effectName : std::string();
    InvokeFor(customEffectEvents, name);
    LogNotification(effect, Target, Originator);
    if (name == "Power1") engine::Debug::Log("----------Power1");
    if (name == "Power2") engine::Debug::Log("-------Power2");
    if (name == "Power3") engine::Debug::Log("---------Power3");
}

void QOR_EffectEventSubscriber::EffectRemovalListener(EffectPtr effect, EntityPtr Target, EntityPtr Originator) {
    const std::string name = effect ? effect->effectName : std::string();
    InvokeFor(customEffectRemovalEvents, name);
    LogNotification(effect, Target, Originator);
    if (name == "Power1") engine::Debug::Log("------------Power1");
    if (name == "Power2") engine::Debug::Log("--------Power2");
    if (name == "Power3") engine::Debug::Log("-----------Power3");
}

ENGINE_COMPONENT(QOR_EffectEventSubscriber);

}  // namespace QORToolkit
