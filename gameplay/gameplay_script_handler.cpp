/*
 * Ties the gameplay scene together: it holds the scene's references and takes the hero through
 * walking, riding, dying, reviving and missions. Enabling the hub places the hero behind a fade
 * with the buttons hidden, and Start brings the buttons back. PlayerObject and PlayerCamera are
 * the pair under control, which may be a vehicle and its rig, while Player_Object is the hero
 * himself and UsedAICar the vehicle at hand. Death by lost health reloads the scene, whereas death
 * in water puts the hero back within the same one. Delayed steps go through Invoke or coroutines,
 * and counts that must outlive the scene are kept in PlayerPrefs.
 */
#include "gameplay/gameplay_script_handler.h"

#include <array>

#include <fmt/format.h>

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_state_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "engine/store/player_prefs.h"
#include "engine/trace.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/ads_game_play.h"
#include "gameplay/camera_distance_system.h"
#include "gameplay/game_level_call_manager.h"
#include "gameplay/gameplay_hub_events.h"
#include "gameplay/hub_access.h"
#include "gameplay/mission_event.h"
#include "gameplay/vehicle_entry_sensor.h"
#include "gameplay/vehicle_seat.h"
#include "movement/tq_grappling_rope.h"
#include "movement/tq_third_person_controller.h"
#include "movement/tq_third_person_motor.h"
#include "platform/image_effects/black_and_white_effect.h"
#include "platform/image_effects/drunk_effect.h"
#include "platform/tweens/tweens.h"
#include "services/my_ads_script.h"
#include "shell/loading_bar_routine.h"
#include "shell/nx_sound_center.h"
#include "shell/screen_services.h"
#include "shell/store_script_handler.h"

namespace gameplay {

using engine::Debug;
using engine::GameObject;
using engine::Time;

namespace {

constexpr const char* kComingFromGP = "ComingFromGP";
constexpr const char* kMissionsWon = "total_mission_number";
constexpr const char* kPerformedMission = "PerformedMission";
// Highest stored value of PerformedMission, which therefore runs through 0, 1, 2 and 3 before it
// wraps.
constexpr int kLastQuest = 3;
// Seconds between showing the mission complete screen and EndWonMission taking it down.
constexpr float kCompleteScreenShown = 4.0f;
constexpr const char* kPedKills = "total_ped_kills";
// Placeholders until the attribution service issues its own identifiers, one per kill index.
constexpr std::array<const char*, 9> kKillTokens{"ek0a00", "ek0a01", "ek0a02", "ek0a03", "ek0a04",
                                                 "ek0a05", "ek0a06", "ek0a07", "ek0a08"};
// Seconds per physics step at normal speed, 50 steps a second; DoRealtime puts it back.
constexpr float kPhysicsStep = 0.02f;

// The restarted flag kept here is how a death in one scene tells the hub of the next where to
// place the hero.
GameplayHubEvents& Events() { return GameplayHubEvents::Current(); }

// Switches the effect only where the camera carries one, so a rig without it is simply passed
// over.
template <class T> void SetEffect(engine::Transform* camera, bool on) {
    if (T* effect = ComponentOn<T>(camera)) effect->enabled = on;
}

// Without an ads service this does nothing, so callers need no check of their own.
void ShowBanner(bool shown) {
    services::MyAdsScript* ads = services::MyAdsScript::Instance();
    if (!ads) return;
    if (shown) {
        ads->ShowBannerAD();
    } else {
        ads->HideBannerAD();
    }
}

}  // namespace

// The strings are the keys that scene data uses, as the performance test does with
// "itsTrafficSpawner". Renaming one cuts it off from scenes that already store the old key. The
// flags playerDeathHandled_ and waterRevivePending_ are left out because they describe a death in
// progress, not scene set-up.
template <class F> void GameplayScript_Handler::Fields(F& f) {
    f("mission_target", mission_target);
    f("isRewardedVideoClicked", isRewardedVideoClicked);
    f("isRewardedFreeCash", isRewardedFreeCash);
    f("MissionDes_StartAnim", MissionDes_StartAnim);
    f("MissionDesTask", MissionDesTask);
    f("MissionDes_Text", MissionDes_Text);
    f("UsedAICar", UsedAICar);
    f("Player_Object", Player_Object);
    f("Player_Camera", Player_Camera);
    f("Player_Heli_Camera", Player_Heli_Camera);
    f("Player_Bike_Camera", Player_Bike_Camera);
    f("PlayerObject", PlayerObject);
    f("PlayerCamera", PlayerCamera);
    f("btn_climb_end", btn_climb_end);
    f("btn_abilities", btn_abilities);
    f("btn_punch", btn_punch);
    f("btn_jump", btn_jump);
    f("btn_scale_player", btn_scale_player);
    f("btn_roll", btn_roll);
    f("btn_web_end", btn_web_end);
    f("btn_web", btn_web);
    f("radioPanel", radioPanel);
    f("radioBtnsSound", radioBtnsSound);
    f("radioPanelOpen", radioPanelOpen);
    f("radioState", radioState);
    f("slowDownFactor", slowDownFactor);
    f("slowMoState", slowMoState);
    f("fillingTime", fillingTime);
    f("env_map", env_map);
    f("mapInstance", mapInstance);
    f("playerAmbulancePool", playerAmbulancePool);
    f("spawnedAmbulanceCars", spawnedAmbulanceCars);
    f("playerCarPool", playerCarPool);
    f("spawnedPlayerCars", spawnedPlayerCars);
    f("playerHeliPool", playerHeliPool);
    f("spawnedPlayerHeli", spawnedPlayerHeli);
    f("playerBikePool", playerBikePool);
    f("spawnedPlayerBike", spawnedPlayerBike);
    f("enemyObjPool", enemyObjPool);
    f("spawnedEnemyObj", spawnedEnemyObj);
    f("stuntObjPool", stuntObjPool);
    f("spawnedStuntObj", spawnedStuntObj);
    f("trafficDriverPool", trafficDriverPool);
    f("drivers", drivers);
    f("doorOpen", doorOpen);
    f("doorClose", doorClose);
    f("femalescreamClip", femalescreamClip);
    f("femaleAudioClip", femaleAudioClip);
    f("screamClip", screamClip);
    f("audioClips", audioClips);
    f("carHorn", carHorn);
    f("carCashedSound", carCashedSound);
    f("playerDeathSound", playerDeathSound);
    f("callDialSound", callDialSound);
    f("callEndSound", callEndSound);
    f("ambulanceAudios", ambulanceAudios);
    f("isPlayRadio", isPlayRadio);
    f("playerStartSpawnPos", playerStartSpawnPos);
    f("SceneNext", SceneNext);
    f("ScenePrevious", ScenePrevious);
    f("LoadingPanel", LoadingPanel);
    f("LoadingBar", LoadingBar);
    f("loadingDelayTime", loadingDelayTime);
    f("gpButtons", gpButtons);
    f("pauseScreen", pauseScreen);
    f("missionCompleteScreen", missionCompleteScreen);
    f("missionFailScreen", missionFailScreen);
    f("WastedScreen", WastedScreen);
    f("missionAcceptedScreen", missionAcceptedScreen);
    f("AdsLoadingPanel", AdsLoadingPanel);
    f("PlayerGamePanel", PlayerGamePanel);
    f("LocomotionControls", LocomotionControls);
    f("AbilityControls", AbilityControls);
    f("helicopterControls", helicopterControls);
    f("bikeControls", bikeControls);
    f("EnterButton", EnterButton);
    f("ExitButton", ExitButton);
    f("EnterHeliButton", EnterHeliButton);
    f("ExitHeliButton", ExitHeliButton);
    f("EnterBikeButton", EnterBikeButton);
    f("ExitBikeButton", ExitBikeButton);
    f("cashBar", cashBar);
    f("EnemyCountBar", EnemyCountBar);
    f("UserCoinsText", UserCoinsText);
    f("timerText", timerText);
    f("EnemyCountText", EnemyCountText);
    f("songTxt", songTxt);
    f("blendImage", blendImage);
    f("playerHealth", playerHealth);
    f("PlayerScaleBtn", PlayerScaleBtn);
    f("playerBigSizeSprite", playerBigSizeSprite);
    f("playerSmallSizeSprite", playerSmallSizeSprite);
    f("effectOnScale", effectOnScale);
    f("RopeBtn", RopeBtn);
    f("playerScaleSmall", playerScaleSmall);
    f("playerScaleBig", playerScaleBig);
    f("isScalePlayer", isScalePlayer);
    f("isRiding", isRiding);
    f("isDriving", isDriving);
    f("onRopeMoving", onRopeMoving);
    f("hudNavigationSystem", hudNavigationSystem);
    f("cds_system", cds_system);
    f("itsTrafficSpawner", itsTrafficSpawner);
    f("trafficCarsContainer", trafficCarsContainer);
    f("DriveGamePanel", DriveGamePanel);
    f("DriveCam", DriveCam);
    f("QLCM", QLCM);
    f("HeliWeaponSystem", HeliWeaponSystem);
    f("total_mission_number", total_mission_number);
    f("total_car_player_played", total_car_player_played);
    f("total_car_traffic_played", total_car_traffic_played);
    f("total_ped_kills", total_ped_kills);
    f("total_punch_car_kills", total_punch_car_kills);
    f("kills", kills);
    f("gpAds", gpAds);
    f("cheatManager", cheatManager);
    f("CheatActivatedScreen", CheatActivatedScreen);
    f("phoneCallButtonOpen", phoneCallButtonOpen);
    f("phoneCallPanel", phoneCallPanel);
    f("phoneCallState", phoneCallState);
}

// Binds methods to string names, so a method renamed in code must keep its old string here for as
// long as anything refers to it by that name.
template <class M> void GameplayScript_Handler::Methods(M& m) {
    using H = GameplayScript_Handler;
    m("hideButtons", &H::hideButtons);
    m("showButtons", &H::showButtons);
    m("ChangeControls", &H::ChangeControls);
    m("updateCoins", &H::updateCoins);
    m("MissionBlendAnimation", &H::MissionBlendAnimation);
    m("DeActivateBlendImage", &H::DeActivateBlendImage);
    m("loadingScreenHandler", &H::loadingScreenHandler);
    m("PlayButtonClickSound", &H::PlayButtonClickSound);
    // The cast picks the signature that takes one int; the bare address would be ambiguous between
    // overloads.
    m("GiveReward", static_cast<void (H::*)(int)>(&H::GiveReward));
    m("pauseGameDialoug", &H::pauseGameDialoug);
    m("resumeGameplay", &H::resumeGameplay);
    m("restartGame", &H::restartGame);
    m("home", &H::home);
    m("next", &H::next);
    m("RewardedAdGamePlayLoading", &H::RewardedAdGamePlayLoading);
    m("RewardedAdFreeCash", &H::RewardedAdFreeCash);
    m("RadioToggle", &H::RadioToggle);
    m("PhoneCallToggle", &H::PhoneCallToggle);
    m("PlayerScaleToggle", &H::PlayerScaleToggle);
    m("SlowMoToggle", &H::SlowMoToggle);
    m("DoRealtime", &H::DoRealtime);
    m("SettingUpPlayer", &H::SettingUpPlayer);
    m("setStartPlayerPosition", &H::setStartPlayerPosition);
    m("setPlayerPosition", &H::setPlayerPosition);
    m("SpawnPlayer", &H::SpawnPlayer);
    m("EnableDisablePlayer", &H::EnableDisablePlayer);
    m("UncrouchPlayer", &H::UncrouchPlayer);
    m("IsMovingOnRope", &H::IsMovingOnRope);
    m("IsNotMovingOnRope", &H::IsNotMovingOnRope);
    m("OnStartRopeAction", &H::OnStartRopeAction);
    m("OnCancelRopeAction", &H::OnCancelRopeAction);
    m("OnMovingRopeAction", &H::OnMovingRopeAction);
    m("OnFinishRopeAction", &H::OnFinishRopeAction);
    m("OnEnterClimbAction", &H::OnEnterClimbAction);
    m("OnExitClimbAction", &H::OnExitClimbAction);
    m("CarEnteringFunction", &H::CarEnteringFunction);
    m("CarExitingFunction", &H::CarExitingFunction);
    m("CarEnteringHeliFunction", &H::CarEnteringHeliFunction);
    m("CarExitingHeliFunction", &H::CarExitingHeliFunction);
    m("CarEnteringBikeFunction", &H::CarEnteringBikeFunction);
    m("CarExitingBikeFunction", &H::CarExitingBikeFunction);
    m("PlayerDeathSceren", &H::PlayerDeathSceren);
    m("PlayerInWater", &H::PlayerInWater);
    m("DeathScreen", &H::DeathScreen);
    m("PlayerRevive", &H::PlayerRevive);
    m("OnAcceptMission", &H::OnAcceptMission);
    m("OnRejectMission", &H::OnRejectMission);
    m("OnCompleteMission", &H::OnCompleteMission);
    m("OnFailedMission", &H::OnFailedMission);
    m("LevelCleared", &H::LevelCleared);
    m("AddInKillsPedestrians", &H::AddInKillsPedestrians);
}

ENGINE_COMPONENT(GameplayScript_Handler);

// ---------------------------------------------------------------- lifecycle

void GameplayScript_Handler::Awake() {
    // The time scale is static and outlives a scene, so slow motion still on when the last scene
    // ended would otherwise carry over into this one.
    Time::timeScale = 1.0f;
    // A second hub neither replaces the first nor removes itself.
    if (engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins))
        shell::GameplayHubLink::Register(this);
    if (shell::NX_SoundCenter* sound = shell::NX_SoundCenter::instance.get()) sound->PlayRadioSong();
}

void GameplayScript_Handler::OnEnable() {
    SetShown(env_map, true);
    // Listeners run before the hub has placed the hero or set up the screen, so they cannot count
    // on either yet.
    Events().OnGameStarted.Invoke();
    rewardedVideo_.End();
    C_GameManager_OnGameStarted();
}

// The buttons and the banner come back on every start, a death reload's included; only the
// first visit is recorded.
void GameplayScript_Handler::Start() {
    if (engine::PlayerPrefs::GetInt(kComingFromGP, 0) == 0) engine::PlayerPrefs::SetInt(kComingFromGP, 1);
    // Undoes the hideButtons call made while the hub was being enabled. It has to come after that
    // call, or the buttons would stay hidden.
    showButtons();
    ShowBanner(true);
}

// The map goes whether or not anyone listens for the end of the game.
void GameplayScript_Handler::OnDisable() {
    if (mapInstance) {
        engine::Destroy(mapInstance);
        // Cleared so that a hub disabled a second time does not destroy the same map again.
        mapInstance = nullptr;
    }
    Events().OnGameFinished.Invoke();
    rewardedVideo_.Cancel();
}

// The next scene's hub claims the singleton afresh.
void GameplayScript_Handler::OnDestroy() {
    rewardedVideo_.Cancel();
    // The comparison matters for a second hub, which never held the singleton and must not clear
    // the first one's claim when it goes.
    if (instance.get() == this) instance = nullptr;
}

// Lent, not handed over, and null when the scene sets no clip. The same holds for the two
// accessors below.
engine::AudioClip* GameplayScript_Handler::RadioButtonSound() const { return radioBtnsSound.get(); }

engine::Text* GameplayScript_Handler::SongText() const { return songTxt.get(); }

platform::TrafficSpawner* GameplayScript_Handler::TrafficSpawner() const { return itsTrafficSpawner.get(); }

// Null means either that the scene left the reference unset or that the value matches no case, so
// callers have to check the result.
engine::GameObject* GameplayScript_Handler::HubObject(com::quillon::games::tqHubObject which) const {
    using com::quillon::games::tqHubObject;
    // Without a default case, a compiler with switch warnings on can report an enumerator that was
    // added but not mapped here.
    switch (which) {
        case tqHubObject::btn_web: return btn_web.get();
        case tqHubObject::btn_web_end: return btn_web_end.get();
        case tqHubObject::btn_jump: return btn_jump.get();
        case tqHubObject::btn_scale_player: return btn_scale_player.get();
        case tqHubObject::btn_roll: return btn_roll.get();
        case tqHubObject::btn_punch: return btn_punch.get();
        case tqHubObject::btn_climb_end: return btn_climb_end.get();
        case tqHubObject::btn_abilities: return btn_abilities.get();
        case tqHubObject::AbilityControls: return AbilityControls.get();
        case tqHubObject::phoneCallButtonOpen: return phoneCallButtonOpen.get();
    }
    return nullptr;
}

void GameplayScript_Handler::C_GameManager_OnGameStarted() {
    Debug::Log("Game Started");
    // DeActivateBlendImage leaves the image's object switched off after each fade, so it has to be
    // switched on again before MissionBlendAnimation fades it below.
    if (blendImage) blendImage->gameObject()->SetActive(true);
    hideButtons();
    ChangeControls();
    SettingUpPlayer();
    MissionBlendAnimation(2.0f);
    updateCoins();
    SetShown(cashBar, true);
}

void GameplayScript_Handler::C_GameManager_OnGameFinished() {
    Debug::Log("Game Finished");
    ShowBanner(false);
}

// ---------------------------------------------------------------- player set-up

void GameplayScript_Handler::OnePlayerSetUp(GameObject* pObj, GameObject* cObj) {
    // SetPos and EnableDisablePlayer act on this pair, so whatever is set here is what gets moved,
    // shown and hidden from now on.
    PlayerObject = pObj;
    PlayerCamera = cObj;
    Debug::Log("OnePlayerSetUp");
    // RigCamera looks at UsedAICar to decide how deep the camera sits. UsedAICar must therefore
    // already match the new rig: set before a vehicle's rig is passed in, and null before the
    // hero's own.
    if (cds_system && cObj) cds_system->SetCamera(RigCamera(*cObj));
}

// On foot and in a helicopter the camera is child 0 of the rig, on a bike the rig itself, in a
// car child 0 of child 0. The vehicle in use decides, not the rig.
engine::Camera* GameplayScript_Handler::RigCamera(GameObject& rig) const {
    const VehicleSeat* seat = UsedAICar ? UsedAICar->GetComponent<VehicleSeat>() : nullptr;
    if (seat && seat->IsBike()) return rig.GetComponent<engine::Camera>();
    engine::Transform* camera = Child(rig.transform(), 0);
    // A vehicle without a VehicleSeat counts as a car, so its camera is looked for two levels
    // down.
    if (UsedAICar && !(seat && seat->IsHelicopter())) camera = Child(camera, 0);
    return ComponentOn<engine::Camera>(camera);
}

void GameplayScript_Handler::SettingUpPlayer() {
    // Comes first because the placement below moves PlayerObject and PlayerCamera, which until now
    // may be unset or name another pair.
    OnePlayerSetUp(Player_Object.get(), Player_Camera.get());
    if (Events().restarted) {
        setPlayerPosition();
        // Used up at once, so that only the first set-up after a death takes the return point and
        // later ones start from the opening point again.
        Events().restarted = false;
    } else {
        setStartPlayerPosition();
    }
    EnableDisablePlayer(true);
}

void GameplayScript_Handler::setStartPlayerPosition() {
    // Entry 0 is the opening point. With an empty list the hero stays where the scene put him.
    if (!playerStartSpawnPos.empty()) SetPos(playerStartSpawnPos[0].get());
}

void GameplayScript_Handler::setPlayerPosition() {
    // Entry 1 is the return point, used after a reload caused by death and after a water revive. A
    // list with fewer than two entries moves nobody.
    if (playerStartSpawnPos.size() > 1) SetPos(playerStartSpawnPos[1].get());
}

void GameplayScript_Handler::SetPos(GameObject* newPoint) {
    if (!newPoint) return;
    const engine::Transform& point = *newPoint->transform();
    // Body and rig take the same position and rotation, so the view does not start out from the
    // place the hero has just left.
    if (PlayerObject) PlayerObject->transform()->SetPositionAndRotation(point.position(), point.rotation());
    if (PlayerCamera) PlayerCamera->transform()->SetPositionAndRotation(point.position(), point.rotation());
    engine::Trace::Emit("hero placed at " + newPoint->name);
}

// Navigation goes on after the pair is shown and off before it is hidden, so this method never
// leaves it running over a hidden hero.
void GameplayScript_Handler::EnableDisablePlayer(bool present) {
    GameObject* navigation = hudNavigationSystem ? hudNavigationSystem->gameObject() : nullptr;
    if (present) {
        SetShown(PlayerObject, true);
        SetShown(PlayerCamera, true);
        if (navigation) navigation->SetActive(true);
        return;
    }
    if (navigation) navigation->SetActive(false);
    SetShown(PlayerObject, false);
    SetShown(PlayerCamera, false);
}

// ---------------------------------------------------------------- screen and buttons

void GameplayScript_Handler::hideButtons() { ShowButtons(false); }

void GameplayScript_Handler::showButtons() { ShowButtons(true); }

// The groups are hidden through their CanvasGroup and stay active, so their scripts keep running.
// Alpha alone would leave invisible buttons that still take touches, which is why the two input
// flags change along with it.
void GameplayScript_Handler::ShowButtons(bool shown) {
    for (const engine::Ref<GameObject>& group : gpButtons) {
        engine::CanvasGroup* canvas = group ? group->GetComponent<engine::CanvasGroup>() : nullptr;
        if (!canvas) continue;
        canvas->alpha = shown ? 1.0f : 0.0f;
        canvas->blocksRaycasts = shown;
        canvas->interactable = shown;
    }
    updateCoins();
}

void GameplayScript_Handler::ChangeControls() {
    // While driving, the walking controls are left as they are; the helicopter controls are hidden
    // either way.
    if (!isDriving) SetShown(LocomotionControls, true);
    SetShown(helicopterControls, false);
}

void GameplayScript_Handler::updateCoins() {
    shell::StoreScriptHandler* wallet = shell::StoreScriptHandler::storeScript.get();
    if (!wallet || !UserCoinsText) return;
    // The figure is read from the wallet at each call and not kept here, so this has to be called
    // after every change to the wallet for the screen to follow.
    platform::Tweens::Text(*UserCoinsText, std::to_string(wallet->getTotalEarnedCoins()), 2.0f);
}

// Queues both halves of the fade together, the second held back by the delay. With a delay of 2
// the screen darkens from 0 to 2 s, clears from 2 to 4 s, and the image is switched off at 4 s.
// The image's object must already be active.
void GameplayScript_Handler::MissionBlendAnimation(float delay) {
    if (!blendImage) return;
    engine::Trace::Emit("screen fades to black");
    platform::Tweens::Alpha(*blendImage, 1.0f, 2.0f);
    platform::Tweens::Alpha(*blendImage, 0.0f, 2.0f).SetDelay(delay).OnComplete([] {
        engine::Trace::Emit("screen clears");
    });
    Invoke("DeActivateBlendImage", 4.0f, [this] { DeActivateBlendImage(); });
}

void GameplayScript_Handler::DeActivateBlendImage() {
    if (blendImage) blendImage->gameObject()->SetActive(false);
}

void GameplayScript_Handler::PlayButtonClickSound() { shell::ScreenServices::Click(); }

void GameplayScript_Handler::GiveReward(int reward) {
    shell::StoreScriptHandler* wallet = shell::StoreScriptHandler::storeScript.get();
    if (!wallet) return;
    // The wallet is credited before the text is refreshed, because updateCoins reads the new total
    // back from it.
    wallet->setRewardforPlayer(reward);
    updateCoins();
}

void GameplayScript_Handler::AddInPool(engine::Transform* child, engine::Transform* parent) {
    if (child) child->SetParent(parent);
}

// Ends slow motion and its look in one go. It is also called on both ways through death, whether
// or not slow motion was on, and does no harm to a game already at normal speed.
void GameplayScript_Handler::DoRealtime() {
    Debug::Log("DoRealTime()");
    Time::timeScale = 1.0f;
    slowMoState = false;
    // The camera depths are those of RigCamera: child 0 for the hero and the helicopter, child 0
    // of child 0 for the car. The three rigs are cleared without asking which one is in use, since
    // the hero may have changed vehicle after the effect came on.
    SetEffect<platform::DrunkEffect>(Child(Player_Camera ? Player_Camera->transform() : nullptr, 0), false);
    SetEffect<platform::DrunkEffect>(Child(Child(DriveCam ? DriveCam->transform() : nullptr, 0), 0), false);
    SetEffect<platform::DrunkEffect>(Child(Player_Heli_Camera ? Player_Heli_Camera->transform() : nullptr, 0), false);
    // Restored together with the time scale; a physics step left at another length would change
    // how physics runs at normal speed.
    Time::fixedDeltaTime = kPhysicsStep;
}

engine::Routine GameplayScript_Handler::LoadingSceneManager(std::string SceneLoad) {
    // Only builds the routine; the caller starts it, as PlayerDeathSceren does. The scene name is
    // the method's own copy, so moving it leaves SceneNext intact.
    return shell::LoadingBarRoutine::ShowAndLoad(LoadingPanel, LoadingBar, loadingDelayTime, 0.0f,
                                                 std::move(SceneLoad));
}

// ---------------------------------------------------------------- small relays

void GameplayScript_Handler::UncrouchPlayer() {
    Invoke("UncrouchAgain", 3.0f, [this] { UncrouchAgain(); });
}

void GameplayScript_Handler::UncrouchAgain() {
    auto* controller =
        Player_Object ? Player_Object->GetComponent<com::quillon::games::tqThirdPersonController>() : nullptr;
    if (controller) controller->SetCrouching(false);
}

// This handler and the five below only write to the log. They are bound by name in Methods, so
// removing one means removing its entry there too.
void GameplayScript_Handler::OnStartRopeAction() { Debug::Log("OnStartRopeAction"); }
void GameplayScript_Handler::OnCancelRopeAction() { Debug::Log("OnCancelRopeAction"); }
void GameplayScript_Handler::OnMovingRopeAction() { Debug::Log("OnMovingRopeAction"); }
void GameplayScript_Handler::OnFinishRopeAction() { Debug::Log("OnFinishRopeAction"); }
void GameplayScript_Handler::OnEnterClimbAction() { Debug::Log("OnEnterClimbAction"); }
void GameplayScript_Handler::OnExitClimbAction() { Debug::Log("OnExitClimbAction"); }

// ---------------------------------------------------------------- vehicle relays

void GameplayScript_Handler::CarEnteringFunction() {
    // The first text is logged before the seat is called, and the second labels the error if the
    // call fails. The exit relays pass null for the first and so log nothing beforehand.
    SeatRelay("Traffic Car", "CarEnteringFunction-Crash", &VehicleSeat::EnterCarFunction);
}
void GameplayScript_Handler::CarExitingFunction() {
    SeatRelay(nullptr, "CarExitingFunction-Crash", &VehicleSeat::ExitCarFunction);
}
void GameplayScript_Handler::CarEnteringHeliFunction() {
    SeatRelay("Traffic Heli", "CarEnteringHeliFunction-Crash", &VehicleSeat::EnterHeliFunction);
}
void GameplayScript_Handler::CarExitingHeliFunction() {
    SeatRelay(nullptr, "CarExitingHeliFunction-Crash", &VehicleSeat::ExitHeliFunction);
}
void GameplayScript_Handler::CarEnteringBikeFunction() {
    SeatRelay("Bike", "BikeEnteringFunction-Crash", &VehicleSeat::EnterBikeFunction);
}
void GameplayScript_Handler::CarExitingBikeFunction() {
    SeatRelay(nullptr, "BikeExitingFunction-Crash", &VehicleSeat::ExitBikeFunction);
}

// A fault in the seat's operation leaves the hero as he was; the game goes on.
void GameplayScript_Handler::SeatRelay(const char* first, const char* crash, void (VehicleSeat::*operation)()) {
    // Taken from UsedAICar at the moment of the call; with no vehicle at hand, or one without a
    // seat, the button press is ignored.
    VehicleSeat* seat = UsedAICar ? UsedAICar->GetComponent<VehicleSeat>() : nullptr;
    if (!seat) return;
    if (first) Debug::Log(first);
    try {
        (seat->*operation)();
    } catch (const std::exception& fault) {
        // The label tells which relay failed, for example "BikeExitingFunction-Crash: " followed
        // by the fault's own text.
        Debug::LogError(fmt::format("{}: {}", crash, fault.what()));
    }
}

// ---------------------------------------------------------------- seat and vehicle counters

void GameplayScript_Handler::VehicleAtHand(GameObject* vehicle) { UsedAICar = vehicle; }

void GameplayScript_Handler::TakeSeat(GameObject* vehicle, GameObject* rig) {
    // From here the vehicle and its rig are the controlled pair, so placing or hiding the player
    // acts on them and not on the hero.
    OnePlayerSetUp(vehicle, rig);
    isRiding = true;
}

// Drops the flag only. PlayerObject and PlayerCamera go on naming the vehicle's pair until
// OnePlayerSetUp is called for the hero.
void GameplayScript_Handler::LeaveSeat() { isRiding = false; }

void GameplayScript_Handler::ShowFadeFor(float seconds) {
    // Starts no fade of its own, so how dark the screen looks depends on the alpha that the last
    // fade left behind.
    if (blendImage) blendImage->gameObject()->SetActive(true);
    Invoke("DeActivateBlendImage", seconds, [this] { DeActivateBlendImage(); });
}

int GameplayScript_Handler::CountVehicle(VehicleCounter counter) {
    using Counter = int GameplayScript_Handler::*;
    // Key and member are chosen together, so the stored count and the field that mirrors it cannot
    // come from different counters.
    const auto [key, member] = [counter]() -> std::pair<const char*, Counter> {
        switch (counter) {
            case VehicleCounter::TrafficCarPlayed:
                return {"total_car_traffic_played", &GameplayScript_Handler::total_car_traffic_played};
            case VehicleCounter::PlayerCarPlayed:
                return {"total_car_player_played", &GameplayScript_Handler::total_car_player_played};
            // Leaves the switch for the shared return below, which also gives a result for a value
            // that matches no case.
            case VehicleCounter::PunchCarKill: break;
        }
        return {"total_punch_car_kills", &GameplayScript_Handler::total_punch_car_kills};
    }();
    // The stored count leads and the hub's field only mirrors it, so counting works even with no
    // hub alive. A missing key reads as 0 and gives 1; a stored 4 gives 5.
    const int total = engine::PlayerPrefs::GetInt(key, 0) + 1;
    engine::PlayerPrefs::SetInt(key, total);
    if (GameplayScript_Handler* hub = instance.get()) hub->*member = total;
    return total;
}

// ---------------------------------------------------------------- death and revive

void GameplayScript_Handler::InterruptRope() {
    auto* motor = Player_Object ? Player_Object->GetComponent<com::quillon::games::tqThirdPersonMotor>() : nullptr;
    // Only a rope that is in its move action is interrupted; in other states the motor is left
    // alone.
    if (!motor || !motor->IsGrapplingRopeOnMoveAction()) return;
    motor->ephGrapplingRope->Interrupt();
    Debug::Log("tqGrapplingRope Setting False");
}

void GameplayScript_Handler::CheckPlayerHealth(const std::string& objName, QORToolkit::QOR_StateManager* stif) {
    if (!stif) return;
    playerHealth = stif->currentHealth();
    if (objName != "Player") return;
    // Zero health already counts as dead. The flag keeps later hits on a dead hero from running
    // the sequence again, which would report the death twice and start a second scene load.
    if (playerHealth > 0.0f || playerDeathHandled_) return;
    playerDeathHandled_ = true;
    Debug::Log(fmt::format("Health: {}", playerHealth));
    hideButtons();
    SetShown(trafficCarsContainer, false);
    InterruptRope();
    // True only when CallManager found a manager, which is why its result is used below without a
    // null check.
    if (MissionRunning()) {
        SetShown(EnemyCountBar, false);
        MissionEvent::Raise(MissionStep::FailDeath);
        CallManager()->CompletePressed();
    } else {
        shell::ScreenServices::Report("open_world_death_by_killer");
    }
    SetShown(PlayerObject, false);
    // Game time, as the hub's other waits: while the death camera slows the game, so does this.
    Invoke("PlayerDeathSceren", 3.0f, [this] { PlayerDeathSceren(); });
}

void GameplayScript_Handler::PlayerDeathSceren() {
    if (blendImage) blendImage->gameObject()->SetActive(true);
    MissionBlendAnimation(2.0f);
    SetShown(WastedScreen, false);
    // Back to normal speed before the load starts, so that slow motion from the death camera does
    // not run on into it.
    DoRealtime();
    if (gpAds) gpAds->resetAdTime();
    StartCoroutine(LoadingSceneManager(SceneNext));
    // Makes SettingUpPlayer in the next scene pick the return point, entry 1 of the spawn list,
    // over the opening point.
    Events().restarted = true;
}

// One water death at a time: a second fall before the revive changes nothing.
void GameplayScript_Handler::PlayerInWater() {
    if (waterRevivePending_) return;
    waterRevivePending_ = true;
    SetShown(WastedScreen, true);
    engine::Trace::Emit("death screen shown");
    ShowFadeAtOnce();
    // On foot the revive comes after 4 + 2 = 6 s, in a vehicle after 3 + 2 = 5 s, both in game
    // time, unless the seat controller asks for it earlier. Only the vehicle branch has a seat to
    // leave.
    if (!UsedAICar) {
        hideButtons();
        InterruptRope();
        Invoke("DeathScreen", 4.0f, [this] { DeathScreen(); });
        return;
    }
    Debug::Log("Failed");
    if (auto* seat = UsedAICar->GetComponent<VehicleSeat>()) seat->ExitFromWater();
    Invoke("DeathScreen", 3.0f, [this] { DeathScreen(); });
}

void GameplayScript_Handler::DeathScreen() {
    SetShown(WastedScreen, false);
    if (blendImage) blendImage->gameObject()->SetActive(true);
    MissionBlendAnimation(5.0f);
    DoRealtime();
    // The fade started above reaches full black after 2 s, so the hero is moved while the screen
    // is dark.
    Invoke("PlayerRevive", 2.0f, [this] { PlayerRevive(); });
}

// Runs once per water death, whichever of the seat controller and the death screen asks first.
void GameplayScript_Handler::PlayerRevive() {
    if (!waterRevivePending_) return;
    // Cleared before the work below, so that a second request finds nothing pending and a later
    // fall can start a new water death.
    waterRevivePending_ = false;
    if (auto* combat = Player_Object ? Player_Object->GetComponent<QORToolkit::QOR_Controller>() : nullptr)
        combat->enabled = true;
    SetShown(WastedScreen, false);
    // Looks at child 0 of the rig under control, which is where the hero's own camera sits.
    SetEffect<platform::BlackAndWhiteEffect>(Child(PlayerCamera ? PlayerCamera->transform() : nullptr, 0), false);
    if (MissionRunning()) {
        SetShown(EnemyCountBar, false);
        MissionEvent::RaiseCached(MissionStep::FailWater);
        // The manager is known to exist here, because MissionRunning returns false without one.
        CallManager()->CompletePressed();
    } else {
        shell::ScreenServices::Report("open_world_death_by_water");
    }
    // When the hero is the body under control, he is switched off here and on again by the next
    // line, so he starts from a fresh enable and not as the death left him.
    SetShown(Player_Object, false);
    EnableDisablePlayer(true);
    setPlayerPosition();
    showButtons();
    SetShown(trafficCarsContainer, true);
    engine::Trace::Emit("hero revived");
}

// ---------------------------------------------------------------- kills

void GameplayScript_Handler::AddInKillsPedestrians(int ped) {
    // The overall count goes up before the index is checked, so a kill with an unknown index still
    // adds to the total but gets no count of its own.
    total_ped_kills = engine::PlayerPrefs::GetInt(kPedKills, 0) + 1;
    engine::PlayerPrefs::SetInt(kPedKills, total_ped_kills);
    shell::ScreenServices::Report(fmt::format("Total_Enemies_Kill_{}", total_ped_kills));
    // Nine tokens allow indexes 0 to 8. This check is also what keeps the token lookup at the end
    // within the array.
    if (ped < 0 || ped >= static_cast<int>(kKillTokens.size())) return;
    const std::string key = fmt::format("Enemy_{}_kills_", ped);
    kills = engine::PlayerPrefs::GetInt(key, 0) + 1;
    engine::PlayerPrefs::SetInt(key, kills);
    // The key without a number is the storage key, and with the count added it becomes the event
    // name. For index 2 with two kills stored, Enemy_2_kills_ is set to 3 and Enemy_2_kills_3 is
    // reported.
    const std::string event = key + std::to_string(kills);
    Debug::Log(event);
    shell::ScreenServices::Report(event);
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance())
        ads->AttributionCustomEvent(kKillTokens[static_cast<std::size_t>(ped)]);
}

// ---------------------------------------------------------------- missions

GameLevelCallManager* GameplayScript_Handler::CallManager() const {
    // Looked up afresh at each call. Null when QLCM is unset or carries no manager, so callers
    // check it or ask MissionRunning first.
    return QLCM ? QLCM->GetComponent<GameLevelCallManager>() : nullptr;
}

bool GameplayScript_Handler::MissionRunning() const {
    const GameLevelCallManager* calls = CallManager();
    // A scene without a manager counts as having no mission, so deaths there are reported as
    // open-world ones.
    return calls && calls->QuestStarted;
}

void GameplayScript_Handler::OnAcceptMission() {
    Debug::Log("OnAcceptMission");
    MissionEvent::Raise(MissionStep::CallAccepted);
}

void GameplayScript_Handler::OnRejectMission() {
    Debug::Log("OnRejectMission");
    MissionEvent::Raise(MissionStep::CallRejected);
}

void GameplayScript_Handler::LevelCleared() {
    // The win is counted before the screen appears, so it does not depend on the wait below
    // running to its end.
    CountMissionWin();
    SetShown(missionCompleteScreen, true);
    StartCoroutine(WaveDelayComplete_Level(kCompleteScreenShown));
}

void GameplayScript_Handler::CountMissionWin() {
    // Raised before the stored quest number moves on, so a listener that reads it during the event
    // still sees the quest just won.
    MissionEvent::Raise(MissionStep::Complete);
    // This total only grows, while the quest number stored by StoreMissionWin goes round in a
    // circle.
    engine::PlayerPrefs::SetInt(kMissionsWon, engine::PlayerPrefs::GetInt(kMissionsWon, 0) + 1);
    StoreMissionWin();
}

// One rule for every win, by targets or by waves: after the last quest the first comes again.
void GameplayScript_Handler::StoreMissionWin() {
    const int performed = engine::PlayerPrefs::GetInt(kPerformedMission, 0);
    // A stored 2 becomes 3, and a stored 3 goes back to 0 below.
    if (performed < kLastQuest) {
        engine::PlayerPrefs::SetInt(kPerformedMission, performed + 1);
        Debug::Log(fmt::format("Value Added: {}", performed + 1));
        return;
    }
    engine::PlayerPrefs::SetInt(kPerformedMission, 0);
    Debug::Log("Value Resets: 0");
}

engine::Routine GameplayScript_Handler::WaveDelayComplete_Level(float wait) {
    // The mission text and its panel go at once, while the complete screen stays up for the whole
    // wait.
    if (MissionDes_Text) MissionDes_Text->text.clear();
    SetShown(MissionDesTask, false);
    co_await engine::WaitForSeconds{wait};
    EndWonMission();
}

void GameplayScript_Handler::EndWonMission() {
    SetShown(missionCompleteScreen, false);
    SetShown(EnemyCountBar, false);
    // The phone button comes back only for a hero on foot; with a vehicle at hand it is hidden.
    SetShown(phoneCallButtonOpen, !UsedAICar);
    if (GameLevelCallManager* calls = CallManager()) calls->CompletePressed();
}

GameplayScript_Handler::VehicleKind GameplayScript_Handler::UsedVehicleKind() const {
    if (!UsedAICar) return VehicleKind::None;
    const VehicleSeat* seat = UsedAICar->GetComponent<VehicleSeat>();
    if (seat && seat->IsHelicopter()) return VehicleKind::Helicopter;
    if (seat && seat->IsBike()) return VehicleKind::Bike;
    // A vehicle with no seat also ends up here, the same rule that RigCamera follows.
    return VehicleKind::Car;
}

void GameplayScript_Handler::TakeHeroOutOfVehicle() {
    VehicleSeat* seat = UsedAICar ? UsedAICar->GetComponent<VehicleSeat>() : nullptr;
    // A seat that is already letting the hero out is left alone, so a repeated request does not
    // start a second exit.
    if (!seat || seat->exiting()) return;
    switch (UsedVehicleKind()) {
        case VehicleKind::Helicopter:
            // The exit runs first and the buttons are hidden after it, so this method has the last
            // word on both of them. The other two cases keep the same order.
            seat->ExitHeliFunction();
            SetShown(EnterHeliButton, false);
            SetShown(ExitHeliButton, false);
            return;
        case VehicleKind::Bike:
            Debug::Log("isBike");
            seat->ExitBikeFunction();
            SetShown(EnterBikeButton, false);
            SetShown(ExitBikeButton, false);
            return;
        // Means a car: None cannot get this far, because without a vehicle there is no seat and
        // the method has already returned.
        default:
            seat->ExitCarFunction();
            SetShown(EnterButton, false);
            SetShown(ExitButton, false);
    }
}

void GameplayScript_Handler::SendVehicleToPool(GameObject* vehicle) {
    // A null vehicle, or one without a seat, is passed over.
    if (auto* seat = vehicle ? vehicle->GetComponent<VehicleSeat>() : nullptr) seat->callingMethodForMission();
}

void GameplayScript_Handler::SetVehicleEntryTrigger(bool on) {
    // The sensor sits on the hero himself, so it is found through Player_Object even while
    // PlayerObject names a vehicle.
    if (auto* sensor = Player_Object ? Player_Object->GetComponent<VehicleEntrySensor>() : nullptr)
        sensor->SetSensing(on);
}

void GameplayScript_Handler::HideVehicleButtons() {
    // The loop goes over pointers, so the references are not copied. Buttons for a further kind of
    // vehicle have to be added to this list to be hidden along with the rest.
    for (const engine::Ref<GameObject>* button :
         {&EnterButton, &ExitButton, &EnterHeliButton, &ExitHeliButton, &EnterBikeButton, &ExitBikeButton})
        SetShown(*button, false);
}

void GameplayScript_Handler::ShowFadeAtOnce() {
    if (!blendImage) return;
    blendImage->gameObject()->SetActive(true);
    // A fade still running would write its own alpha over the one set below, so it is cancelled
    // first.
    platform::Tweens::Cancel(*blendImage);
    blendImage->color.a = 1.0f;
    // The cross-fade is brought to 1 as well, over 0 s, so that the darkening takes no time at
    // all.
    blendImage->CrossFadeAlpha(1.0f, 0.0f, false);
}

}  // namespace gameplay
