/*
 * Runs three powers that share one set of steps, told apart by an index from 0 to 2. OnEnable
 * brings the charges from the store to the panel, Use spends one and schedules the cooldown, and
 * Refill restores them. Update decides every frame whether each key may be pressed, from the
 * hero's footing and the coolingDown_ flags. The store is written at each change of a count, so a
 * later panel starts from what is left.
 */
#include "gameplay/powers_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/trace.h"
#include "engine/ui/text.h"
#include "gameplay/hub_access.h"
#include "movement/tq_third_person_motor.h"
#include "platform/touch_input/touch_button.h"
#include "services/my_ads_script.h"

namespace gameplay {

namespace {

// These arrays are indexed by power, so their order must match the cases in At.
constexpr std::array<const char*, 3> kKeys{"Power1", "Power2", "Power3"};
// The same names are registered in Methods; Invoke gets them as labels beside the callback it is
// to run.
constexpr std::array<const char*, 3> kCoolDowns{"PowerOneCoolDown", "PowerTwoCoolDown", "PowerThreeCoolDown"};
// Placeholders until the attribution service issues its own identifiers.
constexpr std::array<const char*, 3> kUseTokens{"sp0a01", "sp0a02", "sp0a03"};

// A missing hub, player or motor counts as not grounded, which leaves the keys dead and makes Use
// do nothing.
bool HeroGrounded() {
    GameplayScript_Handler* hub = Hub();
    auto* motor = hub && hub->Player_Object
                      ? hub->Player_Object->GetComponent<com::quillon::games::tqThirdPersonMotor>()
                      : nullptr;
    return motor && motor->isGrounded;
}

}  // namespace

// The coolingDown_ flags are not listed here; they belong to the running panel.
template <class F> void PowersHandler::Fields(F& f) {
    f("PowerOneCount", PowerOneCount);
    f("PowerOneText", PowerOneText);
    f("PowerTwoCount", PowerTwoCount);
    f("PowerTwoText", PowerTwoText);
    f("PowerThreeCount", PowerThreeCount);
    f("PowerThreeText", PowerThreeText);
    f("PowerOneButton", PowerOneButton);
    f("PowerTwoButton", PowerTwoButton);
    f("PowerThreeButton", PowerThreeButton);
    f("PowerOneDummyButton", PowerOneDummyButton);
    f("PowerTwoDummyButton", PowerTwoDummyButton);
    f("PowerThreeDummyButton", PowerThreeDummyButton);
    f("power1GameCount", power1GameCount);
    f("power2GameCount", power2GameCount);
    f("power3GameCount", power3GameCount);
    f("power1GameTime", power1GameTime);
    f("power2GameTime", power2GameTime);
    f("power3GameTime", power3GameTime);
}

template <class M> void PowersHandler::Methods(M& m) {
    m("Powerone", &PowersHandler::Powerone);
    m("PowerTwo", &PowersHandler::PowerTwo);
    m("PowerThree", &PowersHandler::PowerThree);
    m("PowerOneCoolDown", &PowersHandler::PowerOneCoolDown);
    m("PowerTwoCoolDown", &PowersHandler::PowerTwoCoolDown);
    m("PowerThreeCoolDown", &PowersHandler::PowerThreeCoolDown);
    m("PowerOneRest", &PowersHandler::PowerOneRest);
    m("PowerTwoRest", &PowersHandler::PowerTwoRest);
    m("PowerThreeRest", &PowersHandler::PowerThreeRest);
}

ENGINE_COMPONENT(PowersHandler);

PowersHandler* PowersHandler::Instance() {
    if (!_Instance) _Instance = engine::FindObjectOfType<PowersHandler>();
    return _Instance.get();
}

void PowersHandler::Awake() { engine::ClaimSingleton(_Instance, this, engine::SingletonClaim::FirstWins); }

void PowersHandler::OnDestroy() {
    if (_Instance.get() == this) _Instance = nullptr;
}

// Gathers pointers to the fields of one power, so writing through them changes the handler itself.
// The default case answers for index 2; other values would also land there but would fall outside
// the three-entry arrays, so callers must stay within 0 to 2.
PowersHandler::Power PowersHandler::At(int index) {
    switch (index) {
        case 0:
            return {&PowerOneCount, &PowerOneText, &PowerOneButton, &PowerOneDummyButton, &power1GameCount,
                    &power1GameTime};
        case 1:
            return {&PowerTwoCount, &PowerTwoText, &PowerTwoButton, &PowerTwoDummyButton, &power2GameCount,
                    &power2GameTime};
        default:
            return {&PowerThreeCount, &PowerThreeText, &PowerThreeButton, &PowerThreeDummyButton, &power3GameCount,
                    &power3GameTime};
    }
}

// The first charges go into the store once; later visits read what is left.
void PowersHandler::OnEnable() {
    // The first key stands for all three. A stored zero still counts as present, so a power that
    // was used up is not given its first charges again.
    if (!engine::PlayerPrefs::HasKey(kKeys[0])) {
        for (int i = 0; i < 3; ++i) engine::PlayerPrefs::SetInt(kKeys[static_cast<std::size_t>(i)], *At(i).gameCount);
    }
    for (int i = 0; i < 3; ++i) {
        Power power = At(i);
        *power.count = engine::PlayerPrefs::GetInt(kKeys[static_cast<std::size_t>(i)], 0);
        Show(i);
        // Only an empty power switches its buttons here; one with charges keeps them as the scene
        // set them.
        if (*power.count > 0) continue;
        SetShown(*power.button, false);
        SetShown(*power.dummy, true);
    }
}

void PowersHandler::Update() {
    const bool grounded = HeroGrounded();
    for (int i = 0; i < 3; ++i) SetKeyLive(i, grounded && !coolingDown_[static_cast<std::size_t>(i)]);
}

void PowersHandler::SetKeyLive(int index, bool live) {
    engine::GameObject* button = At(index).button->get();
    auto* key = button ? button->GetComponent<platform::TouchButton>() : nullptr;
    // Writing only on a change keeps the call from Update from setting the same value each frame.
    // A button without a TouchButton is passed over.
    if (key && key->enabled != live) key->enabled = live;
}

void PowersHandler::Show(int index) {
    Power power = At(index);
    if (*power.text) (*power.text)->text = std::to_string(*power.count);
}

// An airborne tap is no use: it neither spends a charge nor starts a cooldown.
void PowersHandler::Use(int index) {
    if (!HeroGrounded()) return;
    // The count stops at zero, so a call with no charges left cannot store a negative number,
    // though it still starts a cooldown.
    Power power = At(index);
    if (index == 0) engine::Debug::Log("Power 1 Used");
    *power.count = std::max(0, *power.count - 1);
    Show(index);
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) {
        ads->CustomEvent(fmt::format("Super_Power_Btn_{}_Used", index + 1));
        ads->AttributionCustomEvent(kUseTokens[static_cast<std::size_t>(index)]);
    }
    engine::PlayerPrefs::SetInt(kKeys[static_cast<std::size_t>(index)], *power.count);
    // The flag must be set as well as the key switched off, or the next Update would turn the key
    // on again for a grounded hero.
    coolingDown_[static_cast<std::size_t>(index)] = true;
    SetKeyLive(index, false);
    // With a gameTime of 4 the key stays dead for about four seconds after the use.
    Invoke(kCoolDowns[static_cast<std::size_t>(index)], static_cast<float>(*power.gameTime),
           [this, index] { CoolDown(index); });
    engine::Trace::Emit(fmt::format("power {} used, {} left", index + 1, *power.count));
    // The last charge swaps the real button for its advert twin while the cooldown goes on
    // running.
    if (*power.count > 0) return;
    engine::Debug::Log("Add for power");
    SetShown(*power.dummy, true);
    SetShown(*power.button, false);
}

void PowersHandler::CoolDown(int index) {
    coolingDown_[static_cast<std::size_t>(index)] = false;
    // If the cooldown ends in mid-air the key stays dead, and Update enables it once the hero
    // lands.
    SetKeyLive(index, HeroGrounded());
}

void PowersHandler::Refill(int index) {
    // Normal speed is restored whatever the time scale was before the refill.
    engine::Time::timeScale = 1.0f;
    Power power = At(index);
    *power.count = refillCharges;
    // The count is set, not added to: a power with two charges ends at three, not five. The
    // cooldown flag is left alone, so a refill does not cut a running cooldown short.
    engine::PlayerPrefs::SetInt(kKeys[static_cast<std::size_t>(index)], refillCharges);
    Show(index);
    SetShown(*power.dummy, false);
    SetShown(*power.button, true);
    engine::Trace::Emit(fmt::format("power {} refilled", index + 1));
}

}  // namespace gameplay
