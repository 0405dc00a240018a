#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace gameplay {

// The phone's dialer: a number equal to a code of the hub's cheat table summons that vehicle
// in front of the hero, replacing the one summoned before; any other number hangs up.
class PhoneCallCheatsManager : public engine::Behaviour {
public:
    enum class SpawnVehicleType {
        Bezerker = 1,
        DZClassic = 2,
        Goat = 3,
        Minari = 4,
        Palamino = 5,
        StangAggressive = 6,
        SUV = 7,
        Helicopter = 8,
        Bike = 9,
        none = 10
    };

    engine::Ref<engine::GameObject> MainScreen;
    engine::Ref<engine::GameObject> ButtonsScreen;
    engine::Ref<engine::GameObject> ContactsScreen;
    engine::Ref<engine::GameObject> EmailScreen;
    engine::Ref<engine::GameObject> CallingScreen;
    engine::Ref<engine::InputField> ButtonInputField;
    engine::Ref<engine::Text> callingText;
    engine::Ref<engine::GameObject> spawner;  // each spawner object carries a VehicleSpawnerView
    engine::Ref<engine::GameObject> heliSpawner;
    engine::Ref<engine::GameObject> bikeSpawner;
    SpawnVehicleType vehicleType = SpawnVehicleType::none;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> DD;
    int index = 0;

    template <class F> void Fields(F& f);
    template <class M> static void Methods(M& m);

    void OnEnable() override { OpenMainPanel(); }
    void Start() override;

    void PressDigitButton(std::string ss);
    void RemoveDigitButtonField();
    void CallButtonPerson();
    void OpenMainPanel() { OpenScreen(MainScreen); }
    void OpenButtonsPanel() { OpenScreen(ButtonsScreen); }
    void OpenContactsPanel() { OpenScreen(ContactsScreen); }
    void OpenEmailPanel() { OpenScreen(EmailScreen); }
    void OpenCallingPanel() { OpenScreen(CallingScreen); }
    void PerformCorrectTask();
    void PerformWrongTask();
    void CheatActivatedPanel();
    void ClosePhonePanel();

    // The kind a number dials: the first equal code of the table, else `none`.
    static SpawnVehicleType KindOf(const std::string& number);

private:
    void OpenScreen(const engine::Ref<engine::GameObject>& shown);
    void Click();
    void PlayHubSound(bool dial);
    void Summon(const engine::Ref<engine::GameObject>& spawnerObject, float ahead);
};

}  // namespace gameplay

// Names in value order; the kinds start at 1.
ENGINE_ENUM_NAMES(gameplay::PhoneCallCheatsManager::SpawnVehicleType, "", "Bezerker", "DZClassic", "Goat", "Minari",
                  "Palamino", "StangAggressive", "SUV", "Helicopter", "Bike", "none");
