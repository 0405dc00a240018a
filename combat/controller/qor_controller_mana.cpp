// Mana and block durability: where each is held by integration type, their adjustments,
// regeneration ticks and the mana displays.
#include <algorithm>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"

namespace QORToolkit {

namespace {

// The controller's facade, asked for only when a kit holds the value.
auto FacadeOf(QOR_Controller& Controller) {
    // The lambda holds a reference to the controller and dereferences meEntity when it is called,
    // so it is meant for use within one call and needs meEntity to be set by then.
    return [&Controller]() -> QOR_IEntity& { return *Controller.meEntity; };
}

}  // namespace

float QOR_Controller::currentMaxMana() {
    // Reads the same ID as currentMana; the last argument, true here and false there, is what asks
    // for the maximum.
    return QOR_Utilities::KitOrOwn(FacadeOf(*this), manaIntergrationType, gcManaID, maxMana, true);
}

void QOR_Controller::currentMaxMana(float Value) {
    QOR_Utilities::SetKitOrOwn(FacadeOf(*this), manaIntergrationType, gcManaID, Value, maxMana);
}

float QOR_Controller::currentMana() {
    return QOR_Utilities::KitOrOwn(FacadeOf(*this), manaIntergrationType, gcManaID, manaQOR, false);
}

void QOR_Controller::currentMana(float Value) {
    QOR_Utilities::SetKitOrOwn(FacadeOf(*this), manaIntergrationType, gcManaID, Value, manaQOR);
}

float QOR_Controller::currentMaxBlockDurability() {
    return QOR_Utilities::KitOrOwn(FacadeOf(*this), blockDurabilityIntergrationType, gcBlockDurabilityID,
                                   maxBlockDurability, true);
}

void QOR_Controller::currentMaxBlockDurability(float Value) {
    QOR_Utilities::SetKitOrOwn(FacadeOf(*this), blockDurabilityIntergrationType, gcBlockDurabilityID, Value,
                               maxBlockDurability);
}

float QOR_Controller::currentBlockDurability() {
    return QOR_Utilities::KitOrOwn(FacadeOf(*this), blockDurabilityIntergrationType, gcBlockDurabilityID,
                                   blockDurabilityQOR, false);
}

void QOR_Controller::currentBlockDurability(float Value) {
    QOR_Utilities::SetKitOrOwn(FacadeOf(*this), blockDurabilityIntergrationType, gcBlockDurabilityID, Value,
                               blockDurabilityQOR);
}

// Floors at 0 but sets no upper limit. With 30 mana, -50 gives 0; with 90 of 100, +20 gives 110,
// which the next RegenMana brings back to 100.
void QOR_Controller::AdjustMana(float Amount) { currentMana(std::max(0.0f, currentMana() + Amount)); }

void QOR_Controller::AdjustBlockDurability(float Amount) {
    currentBlockDurability(std::max(0.0f, currentBlockDurability() + Amount));
}

// The floor keeps the rate from turning into a drain. At 0, RegenValue adds nothing but still
// applies its limits.
void QOR_Controller::AdjustManaRegen(float Amount) { manaRegenPerSecond = std::max(0.0f, manaRegenPerSecond + Amount); }

void QOR_Controller::AdjustBlockDurabilityRegen(float Amount) {
    blockDurabilityRegenPerSecond = std::max(0.0f, blockDurabilityRegenPerSecond + Amount);
}

void QOR_Controller::AdjustMaxMana(float Amount, bool RestoreFullMana) {
    // The new maximum is written before the refill, so RestoreMana runs against the raised or
    // lowered limit. Without the refill, current mana is left alone here, and a value now above
    // the maximum is cut at the next regeneration tick.
    currentMaxMana(currentMaxMana() + Amount);
    if (RestoreFullMana) RestoreMana();
}

void QOR_Controller::AdjustMaxBlockDurability(float Amount, bool RestoreFullBlockDurability) {
    currentMaxBlockDurability(currentMaxBlockDurability() + Amount);
    if (RestoreFullBlockDurability) RestoreBlockDurability();
}

void QOR_Controller::RegenMana() {
    // currentMana is overloaded; the parameter types of RegenValue pick the getter for the first
    // pointer and the setter for the second. The maximum is read once, before the tick starts.
    RegenValue(&QOR_Controller::currentMana, &QOR_Controller::currentMana, currentMaxMana(), manaRegenPerSecond);
}

void QOR_Controller::RegenBlockDurability() {
    // Leaves before RegenValue, so while the character blocks with this option on, neither the
    // gain nor the limits are applied.
    if (blockDurabilityRegenWhenNotBlocking && isCurrentlyWeaponBlocking()) return;
    RegenValue(&QOR_Controller::currentBlockDurability, &QOR_Controller::currentBlockDurability,
               currentMaxBlockDurability(), blockDurabilityRegenPerSecond);
}

// One tick: up by the rate while below the maximum, then back within 0 and the maximum.
void QOR_Controller::RegenValue(float (QOR_Controller::*Read)(), void (QOR_Controller::*Write)(float), float Maximum,
                                float PerTick) {
    // With no maximum there is nothing to hold, so the value is forced to 0 whatever the rate.
    if (Maximum <= 0.0f) return (this->*Write)(0.0f);
    // The value is read again before each step because it may be held by a kit and not by the
    // controller. At 98 of 100 with a rate of 5, this writes 103 and the next line brings it back
    // to 100.
    if (PerTick > 0.0f && (this->*Read)() < Maximum) (this->*Write)((this->*Read)() + PerTick);
    if ((this->*Read)() > Maximum) (this->*Write)(Maximum);
    if ((this->*Read)() < 0.0f) (this->*Write)(0.0f);
}

void QOR_Controller::ShowManaGUI(bool Enabled) {
    for (ManaGUI& display : ManaGUIList) {
        display.ToggleSliderGUI(Enabled);
        display.ToggleTextGUI(Enabled);
    }
}

void QOR_Controller::UpdateManaGUI() {
    // Without displays the values, which may come from a kit, are not read at all. Otherwise one
    // reading serves the whole list, so the displays agree.
    if (ManaGUIList.empty()) return;
    const float mana = currentMana();
    const float maximum = currentMaxMana();
    for (ManaGUI& display : ManaGUIList) display.UpdateGUI(mana, maximum);
}

}  // namespace QORToolkit
