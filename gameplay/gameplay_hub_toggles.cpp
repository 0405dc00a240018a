// The hub's pause screen, rewarded videos and heads-up toggles: every one bound to a button,
// none per frame.
#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/ads_game_play.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/hub_access.h"
#include "gameplay/mission_event.h"
#include "gameplay/vehicle_seat.h"
#include "movement/tq_free_climb.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_third_person_motor.h"
#include "platform/image_effects/drunk_effect.h"
#include "platform/third_person/third_person_input.h"
#include "platform/tweens/tweens.h"
#include "platform/weapon_switch/weapon_controller.h"
#include "services/my_ads_script.h"
#include "shell/nx_game_configuration.h"
#include "shell/nx_sound_center.h"
#include "shell/screen_services.h"
#include "shell/store_script_handler.h"

namespace gameplay {

using engine::Debug;
using engine::Time;
using shell::NX_GameConfiguration;

namespace {

// The physics step at full speed. `LeavePause` restores it, and slow motion scales it down from
// here.
constexpr float kPhysicsStep = 0.02f;
// Slow but not zero, so scaled time still creeps on while the pause screen is up.
constexpr float kPausedScale = 0.01f;
constexpr float kPauseDelay = 1.0f;
// Levels run from 0 to 9; `next` caps the unlocked level here and wraps the current one back to 0.
constexpr int kLastLevel = 9;
constexpr float kScaleSeconds = 2.0f;
constexpr float kSmallScale = 0.5f;
// Placeholders until the attribution service issues its own identifiers.
constexpr const char* kPauseToken = "op0a00";
constexpr const char* kRestartToken = "op0a01";
constexpr const char* kHomeToken = "op0a02";
constexpr const char* kBigToken = "sz0a00";
constexpr const char* kSmallToken = "sz0a01";

// Can be null, so callers test the result before using it.
services::MyAdsScript* Ads() { return services::MyAdsScript::Instance(); }

// Sends the analytics event, and an attribution token only when one is given. Without an ads
// service both are dropped silently, so callers need no check of their own.
void Report(const std::string& event, const char* token = nullptr) {
    services::MyAdsScript* ads = Ads();
    if (!ads) return;
    ads->CustomEvent(event);
    if (token) ads->AttributionCustomEvent(token);
}

void PlaySound(engine::AudioClip* clip) {
    if (shell::NX_SoundCenter* sound = shell::NX_SoundCenter::instance.get()) sound->PlayClip(clip);
}

// An unset object, or one without a Button, is skipped, so a scene may leave the button unwired.
void SetInteractable(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->interactable = on;
}

void SetDrunk(engine::Transform* camera, bool on) {
    if (auto* effect = ComponentOn<platform::DrunkEffect>(camera)) effect->enabled = on;
}

}  // namespace

// ---------------------------------------------------------------- pause

void GameplayScript_Handler::pauseGameDialoug() {
    // The screen and ads come up at once, but the mute and slow-down wait in `PauseSoon`. Until
    // that routine has run, the game goes on at its former speed behind the pause screen.
    PlayButtonClickSound();
    hideButtons();
    SetShown(pauseScreen, true);
    if (gpAds) gpAds->resetAdTime();
    if (services::MyAdsScript* ads = Ads()) {
        ads->ShowInterstatialAd();
        ads->RemoveIconAd();
    }
    ShowHeliCrosshair(false);
    // Stopping the earlier routine keeps a single pause pending. `pauseRoutine_` holds just the
    // latest handle, so an older routine left running could no longer be cancelled by
    // `LeavePause`.
    StopCoroutine(pauseRoutine_);
    pauseRoutine_ = StartCoroutine(PauseSoon());
    ReportPauseChoice(static_cast<int>(MissionStep::Pause), "Open_world_Pause_clk", kPauseToken);
    engine::Trace::Emit("game paused");
}

// If `LeavePause` stops this during the wait, nothing below it happens. Once it has run,
// `LeavePause` undoes the volume and time scale, and `resumeGameplay` takes the ad down.
engine::Routine GameplayScript_Handler::PauseSoon() {
    co_await engine::WaitForSeconds{kPauseDelay};
    engine::AudioListener::SetVolume(0.0f);
    if (services::MyAdsScript* ads = Ads()) ads->ShowMRecAD();
    Time::timeScale = kPausedScale;
}

// During a mission the choice is raised as a mission event alone; in the open world it goes out as
// the named event with its token. One tap is thus never reported both ways.
void GameplayScript_Handler::ReportPauseChoice(int missionStep, const char* openWorldEvent, const char* token) {
    if (MissionRunning()) {
        MissionEvent::Raise(static_cast<MissionStep>(missionStep));
        return;
    }
    Report(openWorldEvent, token);
}

// A quick way out must not be undone by the pause's late mute and slow-down; slow motion's
// short physics step must not carry into the next scene.
void GameplayScript_Handler::LeavePause() {
    StopCoroutine(pauseRoutine_);
    pauseRoutine_ = {};
    RestoreListenerVolume();
    Time::timeScale = 1.0f;
    Time::fixedDeltaTime = kPhysicsStep;
}

// Does nothing unless the vehicle in use has a helicopter seat and a weapon controller, so the
// pause methods can call it on foot or in a car too.
void GameplayScript_Handler::ShowHeliCrosshair(bool shown) {
    const VehicleSeat* seat = UsedAICar ? UsedAICar->GetComponent<VehicleSeat>() : nullptr;
    if (!seat || !seat->IsHelicopter()) return;
    auto* weapons = UsedAICar->GetComponentInChildren<platform::WeaponController>(true);
    if (!weapons) return;
    if (shown) return weapons->ShowCrosshair();
    weapons->HideCrosshair();
}

// On when either the sound or the music switch is on.
void GameplayScript_Handler::RestoreListenerVolume() {
    // Despite the names, a value above 0 means the switch is on. With sound 0 and music 1 the
    // volume becomes 1; with both at 0 it stays 0.
    const bool on = NX_GameConfiguration::GetSoundMute() > 0.0f || NX_GameConfiguration::GetMusicMute() > 0.0f;
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void GameplayScript_Handler::resumeGameplay() {
    PlayButtonClickSound();
    if (gpAds) gpAds->resetAdTime();
    if (services::MyAdsScript* ads = Ads()) {
        ads->HideMrecAD();
        ads->ShowBannerAD();
    }
    showButtons();
    // Cancels a pause still waiting as well as undoing one that took hold: a resume after 0.5 s
    // leaves nothing to slow the game at 1 s.
    LeavePause();
    SetShown(pauseScreen, false);
    ShowHeliCrosshair(true);
    engine::Trace::Emit("game resumed");
}

void GameplayScript_Handler::restartGame() {
    PlayButtonClickSound();
    if (gpAds) gpAds->resetAdTime();
    // Comes before the load starts, so the load does not begin at the paused time scale or with a
    // pause still pending.
    LeavePause();
    ReportPauseChoice(static_cast<int>(MissionStep::PauseRestart), "Open_world_Pause_Restart", kRestartToken);
    hideButtons();
    ShowHeliCrosshair(false);
    // Loads the same target as `next`, but leaves the stored level alone, whereas `next` advances
    // it first.
    StartCoroutine(LoadingSceneManager(SceneNext));
}

void GameplayScript_Handler::home() {
    PlayButtonClickSound();
    ShowHeliCrosshair(false);
    if (gpAds) gpAds->resetAdTime();
    LeavePause();
    ReportPauseChoice(static_cast<int>(MissionStep::PauseHome), "Open_world_Pause_Home", kHomeToken);
    StartCoroutine(LoadingSceneManager(ScenePrevious));
}

// Moves the current mode on by one level. From current 4 and unlocked 4 both become 5; from
// current 3 and unlocked 5 only the current level moves, to 4.
void GameplayScript_Handler::next() {
    PlayButtonClickSound();
    LeavePause();
    const int mode = NX_GameConfiguration::GetCurrentMode();
    const int current = NX_GameConfiguration::GetCurrentLevel(mode);
    int unlocked = NX_GameConfiguration::GetUnlockedLevel(mode);
    // Only finishing the newest unlocked level opens another; replaying an earlier one does not.
    if (current == unlocked) ++unlocked;
    // After level 9 with 9 unlocked, the count reaches 10 and is cut back to 9, while the current
    // level wraps to 0. Both must be stored before the scene load begins.
    NX_GameConfiguration::SetUnlockedLevel(mode, std::min(unlocked, kLastLevel));
    NX_GameConfiguration::SetCurrentLevel(mode, current + 1 > kLastLevel ? 0 : current + 1);
    StartCoroutine(LoadingSceneManager(SceneNext));
}

// ---------------------------------------------------------------- rewarded videos

void GameplayScript_Handler::RewardedAdGamePlayLoading() {
    // The flag is set before the video is asked for, because `PayRewardedVideo` later reads it to
    // choose the payout.
    isRewardedFreeCash = false;
    rewardedVideo_.Ask();
}

void GameplayScript_Handler::RewardedAdFreeCash() {
    isRewardedFreeCash = true;
    rewardedVideo_.Ask();
}

void GameplayScript_Handler::ShowRewardedAdCC() { rewardedVideo_.Show(); }

// This overload hands over to the video's own state; the payout methods below call the one that
// takes a coin amount.
void GameplayScript_Handler::GiveReward() { rewardedVideo_.Give(); }

// Pays by the flag set when the video was requested, then clears it so that a free-cash request
// does not decide the next payout too.
void GameplayScript_Handler::PayRewardedVideo() {
    if (isRewardedFreeCash) {
        RewardFreeCashMethod();
        isRewardedFreeCash = false;
        return;
    }
    RewardMethod();
}

void GameplayScript_Handler::RewardMethod() {
    Time::timeScale = 1.0f;
    // Ends the video before the coins are given, so a repeated reward signal finds nothing left to
    // pay.
    rewardedVideo_.End();
    showButtons();
    Report("Rewarded_video_watch_gameplay");
    ShowHeliCrosshair(true);
    GiveReward(rewardedVideoCoins);
    SetShown(AdsLoadingPanel, false);
}

// Gives the same coin amount as `RewardMethod` but reports its own event and does not bring back
// the helicopter crosshair.
void GameplayScript_Handler::RewardFreeCashMethod() {
    rewardedVideo_.End();
    Time::timeScale = 1.0f;
    showButtons();
    Report("Reward_video_watch_free_cash_Claim");
    GiveReward(rewardedVideoCoins);
    SetShown(AdsLoadingPanel, false);
    engine::Trace::Emit("free cash paid");
}

// ---------------------------------------------------------------- radio and phone

void GameplayScript_Handler::RadioToggle() {
    // The flag is flipped first, so below it holds the new state. Switching off hides the panel
    // and reports; switching on must also close an open phone, as the two panels exclude each
    // other.
    radioState = !radioState;
    if (!radioState) {
        SetShown(radioPanel, false);
        Report("Radio_off");
        return;
    }
    PlaySound(radioPanelOpen.get());
    if (phoneCallPanel && phoneCallPanel->activeSelf()) {
        // Forces the flag to open so that the toggle, which flips it, takes the closing branch
        // even if flag and panel had drifted apart.
        phoneCallState = true;
        PhoneCallToggle();
    }
    SetShown(radioPanel, true);
    Report("Radio_on");
}

// A missing hero or motor counts as not grounded, so the phone and scale toggles refuse instead of
// failing.
bool GameplayScript_Handler::HeroGrounded() const {
    const auto* motor = Player_Object ? Player_Object->GetComponent<com::quillon::games::tqThirdPersonMotor>() : nullptr;
    return motor && motor->isGrounded;
}

void GameplayScript_Handler::PhoneCallToggle() {
    engine::Animator* animator = PlayerObject ? PlayerObject->GetComponent<engine::Animator>() : nullptr;
    // Checked before the click sound and the flip, so a refused tap changes nothing. A grounded
    // hero also proves that `Player_Object` is set, which the input lookup below relies on.
    if (!animator || !HeroGrounded() || UsedAICar) return;
    PlayButtonClickSound();
    phoneCallState = !phoneCallState;
    auto* input = Player_Object->GetComponent<third_person::ThirdPersonInput>();
    if (input) input->ResetCameraAngle();
    if (phoneCallState) {
        SetShown(phoneCallPanel, true);
        SetShown(phoneCallButtonOpen, false);
        // Hides the radio directly instead of through `RadioToggle`, so no Radio_off event is
        // reported. The flag is cleared with the panel, so the next radio tap opens it again.
        if (radioPanel && radioPanel->activeSelf()) {
            radioState = false;
            SetShown(radioPanel, false);
        }
        SetShown(PlayerGamePanel, false);
        // The last close left this true, so it is cleared before the texting pose starts.
        animator->SetBool("UnTexting", false);
        animator->Play("Texting", 0);
        if (input) input->ChangeCameraState("PhoneCallPlayer", true);
        Report("Phone_feature_used");
        engine::Trace::Emit("phone opened");
        return;
    }
    SetShown(phoneCallPanel, false);
    SetShown(phoneCallButtonOpen, true);
    SetShown(PlayerGamePanel, true);
    animator->SetBool("UnTexting", true);
    if (input) {
        input->SetLockMoveInput(false);
        input->ChangeCameraState("Default", true);
    }
    engine::Trace::Emit("phone closed");
}

// ---------------------------------------------------------------- hero scale

void GameplayScript_Handler::SetHeroActionsAvailable(bool available) {
    // Locks or frees rope, climbing and vehicle entry together. A missing motor, rope or climb
    // part is skipped, and the entry trigger is switched regardless.
    auto* motor = Player_Object ? Player_Object->GetComponent<com::quillon::games::tqThirdPersonMotor>() : nullptr;
    if (motor && motor->ephGrapplingRope) motor->ephGrapplingRope->IsAvailable(available);
    if (motor && motor->vephFreeClimb) motor->vephFreeClimb->isAvailable = available;
    SetVehicleEntryTrigger(available);
}

// The model is child 1 of child 0 of the hero; without it the toggle changes nothing, so no
// button or action is left locked waiting for a tween that never runs.
void GameplayScript_Handler::PlayerScaleToggle() {
    if (!HeroGrounded()) return;
    engine::Transform* model = Child(Child(PlayerObject, 0), 1);
    if (!model) {
        Debug::LogWarning("Hero model missing: scale toggle ignored");
        return;
    }
    // From here the flag names the size being tweened to: true grows to 1.0, false shrinks to 0.5.
    isScalePlayer = !isScalePlayer;
    // Stays locked until `EndScaleTween`, so a tap cannot start a second tween halfway through the
    // first.
    SetInteractable(PlayerScaleBtn, false);
    hideButtons();
    Debug::Log(fmt::format("Is Player Big:{}", isScalePlayer ? "True" : "False"));
    auto* input = Player_Object ? Player_Object->GetComponent<third_person::ThirdPersonInput>() : nullptr;
    SetShown(effectOnScale, true);
    const float to = isScalePlayer ? 1.0f : kSmallScale;
    if (isScalePlayer) {
        if (input) input->ChangeCameraState("Default", true);
        PlaySound(playerScaleBig.get());
        Report("character_sized_big_clk", kBigToken);
    } else {
        if (input) input->ChangeCameraState("ScalePlayer", true);
        // Shrinking takes these away at once, before the tween has moved; growing gives them back
        // only when it ends.
        SetShown(EnterButton, false);
        SetShown(RopeBtn, false);
        SetShown(phoneCallButtonOpen, false);
        SetHeroActionsAvailable(false);
        PlaySound(playerScaleSmall.get());
        Report("character_sized_small_clk", kSmallToken);
    }
    engine::Trace::Emit(isScalePlayer ? "hero grows" : "hero shrinks");
    // The tween may end after the hub is gone, so the callback holds a Ref and tests it instead of
    // using a bare `this`.
    engine::Ref<GameplayScript_Handler> self = this;
    platform::Tweens::Scale(*model, {to, to, to}, kScaleSeconds).OnComplete([self] {
        if (self) self->EndScaleTween();
    });
    showButtons();
    ScalePlayerImageState();
}

void GameplayScript_Handler::EndScaleTween() {
    Debug::Log("I'm Called In Complete");
    // Acts on the size just reached. Only a finished regrow returns the rope, phone and hero
    // actions; after a shrink they stay locked while the scale button is freed, which is the way
    // back.
    if (isScalePlayer) {
        SetShown(RopeBtn, true);
        SetShown(phoneCallButtonOpen, true);
        SetHeroActionsAvailable(true);
    } else {
        SetShown(RopeBtn, false);
    }
    SetShown(effectOnScale, false);
    SetInteractable(PlayerScaleBtn, true);
}

// Called as the tween starts, so the icon already shows the size being tweened to.
void GameplayScript_Handler::ScalePlayerImageState() {
    auto* icon = PlayerScaleBtn ? PlayerScaleBtn->GetComponent<engine::Image>() : nullptr;
    if (icon) icon->sprite = isScalePlayer ? playerBigSizeSprite : playerSmallSizeSprite;
}

// ---------------------------------------------------------------- slow motion

void GameplayScript_Handler::SlowMoToggle() {
    // The cue sounds are borrowed from the scale toggle: the growing one for slow motion on, the
    // shrinking one for off.
    slowMoState = !slowMoState;
    if (slowMoState) {
        PlaySound(playerScaleBig.get());
        DoSlowMotion();
        return;
    }
    PlaySound(playerScaleSmall.get());
    DoRealtime();
}

void GameplayScript_Handler::DoSlowMotion() {
    // Walking, driving and helicopter cameras all get the effect, so changing between them during
    // slow motion keeps the look.
    SetDrunk(Child(Player_Camera, 0), true);
    SetDrunk(Child(Child(DriveCam, 0), 0), true);
    SetDrunk(Child(Player_Heli_Camera, 0), true);
    Time::timeScale = slowDownFactor;
    // Reads the time scale just set, so the order matters. With a factor of 0.05 the step is 0.05
    // × 0.02 = 0.001, which keeps physics at 50 steps per real second instead of 2.5.
    Time::fixedDeltaTime = Time::timeScale * kPhysicsStep;
    engine::Trace::Emit("slow motion on");
}

}  // namespace gameplay
