/*
 * Runs the phone's screens and turns a dialled number into a vehicle. Digit buttons build the
 * number in the input field; the call button takes it, looks it up in the hub's table and stores
 * the kind in vehicleType. One of two delayed tasks then ends the call and reads that stored kind.
 * On a match the task schedules the confirmation and the closing of the phone, then hands the
 * spawner for that kind to Summon. DD holds the summoned vehicle between calls and decides whether
 * the next call places one or first takes one back.
 */
#include "gameplay/phone_call_cheats_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/trace.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "gameplay/hub_access.h"
#include "gameplay/vehicle_spawner_view.h"
#include "shell/screen_services.h"

namespace gameplay {

using engine::Debug;
using Kind = PhoneCallCheatsManager::SpawnVehicleType;

namespace {

// Time from pressing call to either outcome, right or wrong.
constexpr float kCallSeconds = 3.0f;
// This delay and the next count from the end of the call, so the confirmation shows 3.2 s after
// dialling and the phone closes at 3.5 s.
constexpr float kCloseSeconds = 0.5f;
constexpr float kConfirmSeconds = 0.2f;
// Distances along the hero's forward direction. Helicopters and bikes use the longer one.
constexpr float kCarAhead = 5.0f;
constexpr float kAirAhead = 10.0f;

}  // namespace

// The header merely declares Fields and Methods, so other source files cannot instantiate them;
// both bodies stand above the registration here.
template <class F> void PhoneCallCheatsManager::Fields(F& f) {
    f("MainScreen", MainScreen);
    f("ButtonsScreen", ButtonsScreen);
    f("ContactsScreen", ContactsScreen);
    f("EmailScreen", EmailScreen);
    f("CallingScreen", CallingScreen);
    f("ButtonInputField", ButtonInputField);
    f("callingText", callingText);
    f("spawner", spawner);
    f("heliSpawner", heliSpawner);
    f("bikeSpawner", bikeSpawner);
    f("vehicleType", vehicleType);
    f("audioSource", audioSource);
    f("DD", DD);
    f("index", index);
}

template <class M> void PhoneCallCheatsManager::Methods(M& m) {
    using P = PhoneCallCheatsManager;
    m("PressDigitButton", &P::PressDigitButton);
    m("RemoveDigitButtonField", &P::RemoveDigitButtonField);
    m("CallButtonPerson", &P::CallButtonPerson);
    m("OpenMainPanel", &P::OpenMainPanel);
    m("OpenButtonsPanel", &P::OpenButtonsPanel);
    m("OpenContactsPanel", &P::OpenContactsPanel);
    m("OpenEmailPanel", &P::OpenEmailPanel);
    m("OpenCallingPanel", &P::OpenCallingPanel);
}

ENGINE_COMPONENT(PhoneCallCheatsManager);

// Replaces any audioSource set through Fields with the one on this object.
void PhoneCallCheatsManager::Start() { audioSource = GetComponent<engine::AudioSource>(); }

// Screens are matched by the address of the reference, not by the object it points to. Callers
// must pass one of the five members itself; a copy would match none and hide them all.
void PhoneCallCheatsManager::OpenScreen(const engine::Ref<engine::GameObject>& shown) {
    Click();
    for (const engine::Ref<engine::GameObject>* screen :
         {&MainScreen, &ButtonsScreen, &ContactsScreen, &EmailScreen, &CallingScreen})
        SetShown(*screen, screen == &shown);
}

void PhoneCallCheatsManager::Click() { shell::ScreenServices::Click(); }

void PhoneCallCheatsManager::PressDigitButton(std::string ss) {
    Click();
    if (ButtonInputField) ButtonInputField->SetText(ButtonInputField->text() + ss);
}

void PhoneCallCheatsManager::RemoveDigitButtonField() {
    Click();
    // Guards pop_back, which is undefined on an empty string.
    if (!ButtonInputField || ButtonInputField->text().empty()) return;
    std::string number = ButtonInputField->text();
    number.pop_back();
    ButtonInputField->SetText(number);
}

// Table rows count from 0 and kinds from 1, so a match in row 2 gives kind 3, Goat. Without a hub
// every number is wrong.
PhoneCallCheatsManager::SpawnVehicleType PhoneCallCheatsManager::KindOf(const std::string& number) {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return Kind::none;
    // Caps the search at nine rows, the last being Bike. A tenth row would otherwise turn into
    // `none`.
    const int rows = std::min<int>(static_cast<int>(hub->cheatManager.size()), static_cast<int>(Kind::Bike));
    for (int k = 0; k < rows; ++k)
        if (hub->cheatManager[static_cast<std::size_t>(k)].vehicleCode == number) return static_cast<Kind>(k + 1);
    return Kind::none;
}

void PhoneCallCheatsManager::CallButtonPerson() {
    Click();
    if (!ButtonInputField || ButtonInputField->text().empty()) return;
    // Copied before the field is cleared below, because the lookup still needs the number.
    const std::string number = ButtonInputField->text();
    if (callingText) callingText->text = number;
    ButtonInputField->SetText("");
    SetShown(MainScreen, false);
    SetShown(ButtonsScreen, false);
    SetShown(ContactsScreen, false);
    SetShown(CallingScreen, true);
    // Must be set before the task runs: the delayed lambdas carry no kind and read this member
    // when they fire.
    vehicleType = KindOf(number);
    if (vehicleType == Kind::none) {
        Invoke("PerformWrongTask", kCallSeconds, [this] { PerformWrongTask(); });
    } else {
        Invoke("PerformCorrectTask", kCallSeconds, [this] { PerformCorrectTask(); });
    }
    PlayHubSound(true);
}

// Plays the dial sound for true and the end sound for false; stays silent without a hub or an
// audio source.
void PhoneCallCheatsManager::PlayHubSound(bool dial) {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !audioSource) return;
    audioSource->PlayOneShot(dial ? hub->callDialSound.get() : hub->callEndSound.get());
}

void PhoneCallCheatsManager::PerformWrongTask() {
    Debug::Log("WrongCode");
    SetShown(ButtonsScreen, true);
    PlayHubSound(false);
}

void PhoneCallCheatsManager::PerformCorrectTask() {
    PlayHubSound(false);
    GameplayScript_Handler* hub = Hub();
    if (hub) {
        SetShown(hub->EnterButton, false);
        SetShown(hub->EnterHeliButton, false);
        SetShown(hub->EnterBikeButton, false);
    }
    Invoke("ClosePhonePanel", kCloseSeconds, [this] { ClosePhonePanel(); });
    // Scheduled before Summon, so the confirmation does not depend on a vehicle having been
    // placed.
    Invoke("CheatActivatedPanel", kConfirmSeconds, [this] { CheatActivatedPanel(); });
    if (vehicleType == Kind::Helicopter) return Summon(heliSpawner, kAirAhead);
    if (vehicleType == Kind::Bike) return Summon(bikeSpawner, kAirAhead);
    // Kinds 1 to 7 share the car spawner.
    Summon(spawner, kCarAhead);
}

// One summoned vehicle at a time: a second call first has the spawner of the kind now dialled
// take back its own summons, then places the new one.
void PhoneCallCheatsManager::Summon(const engine::Ref<engine::GameObject>& spawnerObject, float ahead) {
    auto* placer = spawnerObject ? spawnerObject->GetComponent<VehicleSpawnerView>() : nullptr;
    GameplayScript_Handler* hub = Hub();
    engine::GameObject* hero = hub ? hub->PlayerObject.get() : nullptr;
    if (!placer || !hero) {
        Debug::LogWarning("No vehicle spawner for the dialled code");
        return;
    }
    const int kind = static_cast<int>(vehicleType);
    // An empty DD means nothing is out, so this call may place a vehicle.
    if (!DD) {
        Debug::Log(fmt::format("CorrectCode{}", kind));
        engine::GameObject* marker = engine::Engine::Current().CreateGameObject("CheatMarker");
        const engine::Transform& at = *hero->transform();
        // The marker gives the spawner its place: a hero at (0, 0, 0) facing (0, 0, 1) gets a car
        // at (0, 0, 5).
        marker->transform()->SetPosition(at.position() + at.forward() * ahead);
        DD = placer->SpawnNewCar(marker->transform(), kind);
        SetShown(ButtonsScreen, true);
        engine::Trace::Emit(fmt::format("cheat vehicle {} summoned", kind));
        return;
    }
    if (vehicleType == Kind::Helicopter || vehicleType == Kind::Bike) Debug::Log(fmt::format("index {}", index));
    placer->RemoveNewSPawnCar(DD.get(), index);
    // Has to be cleared before the task runs again; with DD still set, Summon would come back to
    // this branch without end.
    DD = nullptr;
    PerformCorrectTask();
}

void PhoneCallCheatsManager::CheatActivatedPanel() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    // Undoes the +1 of KindOf: kind 3 reads row 2.
    const int row = static_cast<int>(vehicleType) - 1;
    // The label is the first child of the first child of the first child of the confirmation
    // screen, so that nesting must be kept.
    engine::Transform* label = Child(Child(Child(hub->CheatActivatedScreen, 0), 0), 0);
    auto* text = ComponentOn<engine::Text>(label);
    if (text && row >= 0 && row < static_cast<int>(hub->cheatManager.size()))
        text->text = hub->cheatManager[static_cast<std::size_t>(row)].vehicleName + " Generated";
    SetShown(hub->CheatActivatedScreen, true);
}

void PhoneCallCheatsManager::ClosePhonePanel() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    // Forced to true so that the toggle starts from the same state however the phone was left.
    hub->phoneCallState = true;
    hub->PhoneCallToggle();
}

}  // namespace gameplay
