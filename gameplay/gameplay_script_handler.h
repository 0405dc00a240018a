#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/schedule/routine.h"
#include "gameplay/cheats_manager.h"
#include "movement/tq_hub_view.h"
#include "platform/hud_navigation/hud_navigation_system.h"
#include "platform/traffic/traffic_spawner.h"
#include "shell/rewarded_video_request.h"
#include "shell/gameplay_hub_link.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace QORToolkit {
class QOR_StateManager;
}

namespace gameplay {

class AdsGamePlay;
class CameraDistanceSystem;
class GameLevelCallManager;
class VehicleSeat;

// The hub of the gameplay scene "GameHero": every heads-up object, the hero and its camera
// rigs, the vehicle pools, the current vehicle, the cheat table and the play counters. It
// places the hero at scene start, fades the screen in and handles death and revive; it has
// no per-frame work. Everything else reaches it through `instance`.
class GameplayScript_Handler : public engine::Behaviour,
                               public shell::GameplayHubView,
                               public com::quillon::games::tqHubView {
public:
    static inline engine::Ref<GameplayScript_Handler> instance;
    static constexpr int cashOnDiamond = 20;
    static constexpr int xpOnDeathEnemy1 = 10;
    static constexpr int xpOnDeathEnemy2 = 15;

    // Editor fields, every one in `Fields`. Those that are also run-time state name who sets them.
    int mission_target = 0;
    bool isRewardedVideoClicked = false;
    bool isRewardedFreeCash = false;
    engine::Ref<engine::GameObject> MissionDes_StartAnim;
    engine::Ref<engine::GameObject> MissionDesTask;
    engine::Ref<engine::Text> MissionDes_Text;
    engine::Ref<engine::GameObject> UsedAICar;  // the vehicle the hero stands next to or sits in (VehicleAtHand)
    engine::Ref<engine::GameObject> Player_Object;
    engine::Ref<engine::GameObject> Player_Camera;  // child 0 carries the camera and its effects
    engine::Ref<engine::GameObject> Player_Heli_Camera;
    engine::Ref<engine::GameObject> Player_Bike_Camera;
    engine::Ref<engine::GameObject> PlayerObject;  // the hero on foot, the vehicle while driving (OnePlayerSetUp)
    engine::Ref<engine::GameObject> PlayerCamera;  // the active camera rig (OnePlayerSetUp)
    engine::Ref<engine::GameObject> btn_climb_end;
    engine::Ref<engine::GameObject> btn_abilities;
    engine::Ref<engine::GameObject> btn_punch;
    engine::Ref<engine::GameObject> btn_jump;
    engine::Ref<engine::GameObject> btn_scale_player;
    engine::Ref<engine::GameObject> btn_roll;
    engine::Ref<engine::GameObject> btn_web_end;
    engine::Ref<engine::GameObject> btn_web;
    engine::Ref<engine::GameObject> radioPanel;
    engine::Ref<engine::AudioClip> radioBtnsSound;
    engine::Ref<engine::AudioClip> radioPanelOpen;
    bool radioState = false;
    float slowDownFactor = 0.05f;
    bool slowMoState = false;
    float fillingTime = 2.5f;
    engine::Ref<engine::GameObject> env_map;
    engine::Ref<engine::GameObject> mapInstance;
    engine::Ref<engine::Transform> playerAmbulancePool;
    int spawnedAmbulanceCars = 0;
    engine::Ref<engine::Transform> playerCarPool;
    int spawnedPlayerCars = 0;
    engine::Ref<engine::Transform> playerHeliPool;
    int spawnedPlayerHeli = 0;
    engine::Ref<engine::Transform> playerBikePool;
    int spawnedPlayerBike = 0;
    engine::Ref<engine::Transform> enemyObjPool;
    int spawnedEnemyObj = 0;
    engine::Ref<engine::Transform> stuntObjPool;
    int spawnedStuntObj = 0;
    engine::Ref<engine::Transform> trafficDriverPool;
    std::vector<engine::Ref<engine::GameObject>> drivers;
    engine::Ref<engine::AudioClip> doorOpen;
    engine::Ref<engine::AudioClip> doorClose;
    std::vector<engine::Ref<engine::AudioClip>> femalescreamClip;
    std::vector<engine::Ref<engine::AudioClip>> femaleAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> screamClip;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
    std::vector<engine::Ref<engine::AudioClip>> carHorn;
    std::vector<engine::Ref<engine::AudioClip>> carCashedSound;
    std::vector<engine::Ref<engine::AudioClip>> playerDeathSound;
    engine::Ref<engine::AudioClip> callDialSound;
    engine::Ref<engine::AudioClip> callEndSound;
    engine::Ref<engine::AudioClip> ambulanceAudios;
    bool isPlayRadio = true;  // the radio, not a mission track, is to play
    // Element 0 for a fresh start, element 1 after a death reload and for revive.
    std::vector<engine::Ref<engine::GameObject>> playerStartSpawnPos;
    std::string SceneNext;
    std::string ScenePrevious;
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::Image> LoadingBar;
    float loadingDelayTime = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> gpButtons;  // each with a canvas group
    engine::Ref<engine::GameObject> pauseScreen;
    engine::Ref<engine::GameObject> missionCompleteScreen;
    engine::Ref<engine::GameObject> missionFailScreen;
    engine::Ref<engine::GameObject> WastedScreen;
    engine::Ref<engine::GameObject> missionAcceptedScreen;
    engine::Ref<engine::GameObject> AdsLoadingPanel;
    engine::Ref<engine::GameObject> PlayerGamePanel;
    engine::Ref<engine::GameObject> LocomotionControls;
    engine::Ref<engine::GameObject> AbilityControls;
    engine::Ref<engine::GameObject> helicopterControls;
    engine::Ref<engine::GameObject> bikeControls;
    engine::Ref<engine::GameObject> EnterButton;
    engine::Ref<engine::GameObject> ExitButton;
    engine::Ref<engine::GameObject> EnterHeliButton;
    engine::Ref<engine::GameObject> ExitHeliButton;
    engine::Ref<engine::GameObject> EnterBikeButton;
    engine::Ref<engine::GameObject> ExitBikeButton;
    engine::Ref<engine::GameObject> cashBar;
    engine::Ref<engine::GameObject> EnemyCountBar;
    engine::Ref<engine::Text> UserCoinsText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> EnemyCountText;
    engine::Ref<engine::Text> songTxt;
    engine::Ref<engine::Image> blendImage;  // the full-screen fade
    float playerHealth = 0.0f;
    engine::Ref<engine::GameObject> PlayerScaleBtn;
    std::string playerBigSizeSprite;
    std::string playerSmallSizeSprite;
    engine::Ref<engine::GameObject> effectOnScale;
    engine::Ref<engine::GameObject> RopeBtn;
    engine::Ref<engine::AudioClip> playerScaleSmall;
    engine::Ref<engine::AudioClip> playerScaleBig;
    bool isScalePlayer = true;
    bool isRiding = false;  // TakeSeat, LeaveSeat
    bool isDriving = false;  // keeps the on-foot controls hidden at game start
    bool onRopeMoving = false;
    engine::Ref<platform::HUDNavigationSystem> hudNavigationSystem;
    engine::Ref<CameraDistanceSystem> cds_system;
    engine::Ref<platform::TrafficSpawner> itsTrafficSpawner;
    engine::Ref<engine::GameObject> trafficCarsContainer;
    engine::Ref<engine::GameObject> DriveGamePanel;
    engine::Ref<engine::GameObject> DriveCam;
    engine::Ref<engine::GameObject> QLCM;
    engine::Ref<engine::GameObject> HeliWeaponSystem;
    int total_mission_number = 0;
    int total_car_player_played = 0;  // CountVehicle, as is total_car_traffic_played and total_punch_car_kills
    int total_car_traffic_played = 0;
    int total_ped_kills = 0;
    int total_punch_car_kills = 0;
    int kills = 0;
    engine::Ref<AdsGamePlay> gpAds;
    std::vector<CheatsManager> cheatManager;
    engine::Ref<engine::GameObject> CheatActivatedScreen;
    engine::Ref<engine::GameObject> phoneCallButtonOpen;
    engine::Ref<engine::GameObject> phoneCallPanel;
    bool phoneCallState = false;

    template <class F> void Fields(F& f);
    template <class M> static void Methods(M& m);

    // Life cycle and scene start.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void C_GameManager_OnGameStarted();
    void C_GameManager_OnGameFinished();

    void OnePlayerSetUp(engine::GameObject* pObj, engine::GameObject* cObj);
    void SettingUpPlayer();
    void setStartPlayerPosition();
    void setPlayerPosition();
    void SetPos(engine::GameObject* newPoint);
    void EnableDisablePlayer(bool present);
    void SpawnPlayer() { EnableDisablePlayer(true); }

    void hideButtons();
    void showButtons();
    void ChangeControls();
    void updateCoins();
    void MissionBlendAnimation(float delay);
    void DeActivateBlendImage();
    void loadingScreenHandler() { showButtons(); }
    void PlayButtonClickSound();
    void GiveReward(int reward);
    void AddInPool(engine::Transform* child, engine::Transform* parent);
    void DoRealtime();
    engine::Routine LoadingSceneManager(std::string SceneLoad);

    void UncrouchPlayer();
    void UncrouchAgain();
    void IsMovingOnRope() { onRopeMoving = true; }
    void IsNotMovingOnRope() { onRopeMoving = false; }
    void OnStartRopeAction();
    void OnCancelRopeAction();
    void OnMovingRopeAction();
    void OnFinishRopeAction();
    void OnEnterClimbAction();
    void OnExitClimbAction();

    // Relays: the vehicle buttons, each acting on the seat of `UsedAICar`.
    void CarEnteringFunction();
    void CarExitingFunction();
    void CarEnteringHeliFunction();
    void CarExitingHeliFunction();
    void CarEnteringBikeFunction();
    void CarExitingBikeFunction();

    // The writes world/ makes to the hub: the vehicle at hand, taking and leaving its seat, the
    // fade of a vehicle's revive, and the play counters kept in the store.
    enum class VehicleCounter { TrafficCarPlayed, PlayerCarPlayed, PunchCarKill };
    void VehicleAtHand(engine::GameObject* vehicle);
    void TakeSeat(engine::GameObject* vehicle, engine::GameObject* rig);
    void LeaveSeat();
    void ShowFadeFor(float seconds);
    // One more of the counter in the store, kept by the live hub too; the new total.
    static int CountVehicle(VehicleCounter counter);

    // Death and revive.
    void CheckPlayerHealth(const std::string& objName, QORToolkit::QOR_StateManager* stif);
    void PlayerDeathSceren();
    void PlayerInWater();
    void DeathScreen();
    void PlayerRevive();

    // Pause and the pause screen's ways out. Each way out cancels a pause still waiting to take
    // hold and brings back full speed, the physics step and the listener volume.
    void pauseGameDialoug();
    void resumeGameplay();
    void restartGame();
    void home();
    void next();

    // The two rewarded videos, 500 coins each; one request at a time, paid at most once.
    static constexpr int rewardedVideoCoins = 500;
    void RewardedAdGamePlayLoading();
    void RewardedAdFreeCash();
    void ShowRewardedAdCC();
    void GiveReward();
    void RewardMethod();
    void RewardFreeCashMethod();

    // The toggles of the heads-up display.
    void RadioToggle();
    void PhoneCallToggle();
    void PlayerScaleToggle();
    void ScalePlayerImageState();
    void SlowMoToggle();
    void DoSlowMotion();

    // Counts a kill of kill index `ped` (0 to 8; any other counts only the total).
    void AddInKillsPedestrians(int ped);

    // Missions: the call manager on `QLCM` runs them; these are the hub's parts.
    GameLevelCallManager* CallManager() const;
    bool MissionRunning() const;
    void OnAcceptMission();
    void OnRejectMission();
    void OnCompleteMission() {}
    void OnFailedMission() {}
    void LevelCleared();
    engine::Routine WaveDelayComplete_Level(float wait);
    // A won mission: its event, one more won, and the next quest.
    void CountMissionWin();
    // A won mission's progress: the next quest, 0 to 3 and round again.
    void StoreMissionWin();
    // What a won mission does once its complete screen has shown.
    void EndWonMission();

    // The vehicle in use, as missions see it.
    enum class VehicleKind { None, Car, Helicopter, Bike };
    VehicleKind UsedVehicleKind() const;
    // By the vehicle's kind, once: an exit already under way is left to finish.
    void TakeHeroOutOfVehicle();
    void SendVehicleToPool(engine::GameObject* vehicle);
    void SetVehicleEntryTrigger(bool on);
    void HideVehicleButtons();
    // The full-screen fade opaque on this frame.
    void ShowFadeAtOnce();

    bool IsPlayRadio() const override { return isPlayRadio; }
    engine::AudioClip* RadioButtonSound() const override;
    engine::Text* SongText() const override;
    platform::TrafficSpawner* TrafficSpawner() const override;
    engine::GameObject* HubObject(com::quillon::games::tqHubObject which) const override;
    engine::GameObject* ActivePlayerObject() const override { return PlayerObject.get(); }

private:
    // The camera given to the draw distances: where it sits in the rig depends on the vehicle.
    engine::Camera* RigCamera(engine::GameObject& rig) const;
    void ShowButtons(bool shown);
    void InterruptRope();
    void SeatRelay(const char* first, const char* crash, void (VehicleSeat::*operation)());
    engine::Routine PauseSoon();
    // What every way out of the pause screen shares.
    void LeavePause();
    void RestoreListenerVolume();
    void ShowHeliCrosshair(bool shown);
    void ReportPauseChoice(int missionStep, const char* openWorldEvent, const char* token);
    bool HeroGrounded() const;
    void SetHeroActionsAvailable(bool available);
    void PayRewardedVideo();
    void EndScaleTween();

    // One death at a time: a killer death until its reload, a water death until its revive.
    bool playerDeathHandled_ = false;
    bool waterRevivePending_ = false;
    engine::Coroutine pauseRoutine_;
    shell::RewardedVideoRequest rewardedVideo_{*this, isRewardedVideoClicked, [this] { PayRewardedVideo(); }, true};
};

}  // namespace gameplay
