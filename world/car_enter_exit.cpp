/*
 * Moves the hero between walking and driving a car, helicopter or bike, and puts the vehicle away
 * afterwards. OnEnable resets a vehicle each time it is activated. The enter functions hide the
 * walking hero, hand cameras, HUD and controls to the vehicle and call the hub's TakeSeat. The
 * exit functions undo this through a timed coroutine, during which exiting_ blocks another entry
 * or exit. Once the hero is on foot, a distance watch returns the vehicle to its pool or to
 * traffic when he is far enough away. Water and destruction take shorter routes that skip the exit
 * coroutine.
 */
#include "world/car_enter_exit.h"

#include <array>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/store/player_prefs.h"
#include "engine/trace.h"
#include "engine/ui/image.h"
#include "gameplay/gameplay_script_handler.h"
#include "gameplay/hub_access.h"
#include "gameplay/play_random_audio.h"
#include "platform/bike_physics/bike_camera.h"
#include "platform/bike_physics/bike_controller.h"
#include "platform/car_physics/car_camera_config.h"
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_scene_manager.h"
#include "platform/car_physics/car_wheel.h"
#include "platform/hud_navigation/hud_navigation_element.h"
#include "platform/hud_navigation/hud_navigation_player_camera.h"
#include "platform/hud_navigation/hud_navigation_player_controller.h"
#include "platform/hud_navigation/hud_navigation_system.h"
#include "platform/traffic/traffic_ai.h"
#include "platform/weapon_switch/weapon_controller.h"
#include "services/my_ads_script.h"
#include "world/follow_target_camera.h"
#include "world/helicopter_controller.h"
#include "world/m_traffic_driver.h"
#include "world/m_ts_simple_car.h"

namespace world {

using engine::Debug;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Transform;
using gameplay::Child;
using gameplay::ComponentOn;
using gameplay::GameplayScript_Handler;
using gameplay::Hub;
using gameplay::SetShown;

namespace {

// Compared with a strict greater-than, so a vehicle exactly this far from the hero stays where it
// is.
constexpr float kReturnDistance = 40.0f;
// Seconds between a vehicle's deactivation and the moment the spawn point it held becomes free
// again.
constexpr float kPointReleaseDelay = 10.0f;
// Also the highest id TrafficCloudEvent accepts, and the index of the last, shared entry in
// kPlayerTokens.
constexpr int kHelicopterId = 8;
constexpr int kBikeId = 9;
const engine::Vector3 kOutOfTheWorld{50000.0f, 50000.0f, 50000.0f};

// Attribution tokens: one per traffic vehicle kind 0 to 8, and one per own car 0 to 7 with one
// shared by the helicopter and the bike.
constexpr std::array<const char*, 9> kTrafficTokens{"tc0u7a", "tc1u3k", "tc2u9d", "tc3u2m", "tc4u6p",
                                                    "tc5u1x", "tc6u8r", "tc7u4w", "th8u5q"};
// Nine entries serve ten ids: PlayerCloudEvent turns bike id 9 into index 8, because index 9 would
// be past the end.
constexpr std::array<const char*, 9> kPlayerTokens{"pc0u2b", "pc1u7f", "pc2u4h", "pc3u9j", "pc4u1l",
                                                   "pc5u6n", "pc6u3s", "pc7u8v", "pa8u5z"};

// Accepts null, so callers can pass the result of a component lookup straight in; a vehicle
// without that component is simply passed over.
template <class T> void Switch(T* component, bool on) {
    if (component) component->enabled = on;
}

// Copies rotation as well as position, and does nothing unless both the object and the point are
// set.
void PlaceAt(const engine::Ref<GameObject>& object, const engine::Ref<Transform>& point) {
    if (object && point) object->transform()->SetPositionAndRotation(point->position(), point->rotation());
}

// Without an ads instance the event is dropped, while the counters kept in PlayerPrefs still
// advance.
void Analytics(const std::string& event) {
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->CustomEvent(event);
}

void Attribution(const char* token) {
    if (services::MyAdsScript* ads = services::MyAdsScript::Instance()) ads->AttributionCustomEvent(token);
}

// The stored count under `key`, one more, stored.
int CountOne(const std::string& key) {
    // A key that was never stored reads as 0, so the first call stores and returns 1.
    const int n = PlayerPrefs::GetInt(key, 0) + 1;
    PlayerPrefs::SetInt(key, n);
    return n;
}

// Both pointers are handed on as they are, so a caller that found no camera passes null to the
// navigation system.
void PointNavigation(engine::Camera* camera, Transform* player) {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !hub->hudNavigationSystem) return;
    hub->hudNavigationSystem->ChangePlayerCamera(camera);
    hub->hudNavigationSystem->ChangePlayerController(player);
}

// The text and the name are joined without a separator, so `what` must end in its own space: "hero
// enters " and a vehicle named Van at the origin give "hero enters Van at (0.0, 0.0, 0.0)".
void TraceAt(const char* what, const Transform& vehicle) {
    const engine::Vector3 at = vehicle.position();
    engine::Trace::Emit(
        fmt::format("{}{} at ({:.1f}, {:.1f}, {:.1f})", what, vehicle.gameObject()->name, at.x, at.y, at.z));
}

}  // namespace

// TakeHubParts overwrites the button, camera and panel fields on each enable when a hub exists, so
// values bound to those hold only without one. carTransform is overwritten in either case.
template <class F> void CarEnterExit::Fields(F& f) {
    f("carID", carID);
    f("EnterButton", EnterButton);
    f("ExitButton", ExitButton);
    f("EnterHeliButton", EnterHeliButton);
    f("ExitHeliButton", ExitHeliButton);
    f("EnterBikeButton", EnterBikeButton);
    f("ExitBikeButton", ExitBikeButton);
    f("carTransform", carTransform);
    f("CarCamera", CarCamera);
    f("HeliCamera", HeliCamera);
    f("BikeCamera", BikeCamera);
    f("PlayerUi", PlayerUi);
    f("CarUi", CarUi);
    f("HeliUi", HeliUi);
    f("bikeUI", bikeUI);
    f("isHelicopter", isHelicopter);
    f("isBike", isBike);
    f("isAmbulance", isAmbulance);
    f("isTrafficCar", isTrafficCar);
    f("Heli_Target", Heli_Target);
    f("Bike_Target", Bike_Target);
    f("Biker_Man", Biker_Man);
    f("HeliLocker", HeliLocker);
    f("EnterPlayer", EnterPlayer);
    f("ExitPlayer", ExitPlayer);
    f("EnterPlayerPosition", EnterPlayerPosition);
    f("ExitPlayerPosition", ExitPlayerPosition);
    f("ExitPlayerPosition1", ExitPlayerPosition1);
    f("playerSeatPos", playerSeatPos);
    f("m_Animator", m_Animator);
    f("playerCarColliders", playerCarColliders);
    f("trafficCarobj", trafficCarobj);
    f("playerCarobj", playerCarobj);
    f("m_TSSimpleCar", m_TSSimpleCar);
    f("trafficAI", trafficAI);
    f("playerCarTag", playerCarTag);
    f("trafficCarTag", trafficCarTag);
    f("LayerPlayerCar", LayerPlayerCar);
    f("LayerTrafficCar", LayerTrafficCar);
    f("destroyed_car", destroyed_car);
    f("tDriver", tDriver);
    f("trafficDriverLocation", trafficDriverLocation);
    f("m_DriverLocation", m_DriverLocation);
    f("AmbulanceAudio", AmbulanceAudio);
    f("trafficcars", trafficcars);
    f("playercars", playercars);
}

// Only the wreck without counting is bound in scenes; the rest is called by the hub,
// missions and spawners.
template <class M> void CarEnterExit::Methods(M& m) { m("DestroyByheli", &CarEnterExit::DestroyByheli); }

ENGINE_COMPONENT(CarEnterExit);

// ---------------------------------------------------------------- set-up

// A vehicle back from its pool must not be touched by timers left from its last life; the
// point it held then is free again, since it stands elsewhere now. The water revive's steps
// belong to the hero and run on.
void CarEnterExit::OnEnable() {
    // These strings must match the names given to Invoke, or an old timer would survive the reset.
    for (const char* timer : {"FreezeCar", "UnFreezeCar", "ActivateBikePlayer", "HeliRigid"}) CancelInvoke(timer);
    // A release still pending is carried out now instead of being dropped, since otherwise the
    // point's collider would stay off. With no release pending, a point reserved before activation
    // stays held.
    if (IsInvoking("DeReservedPos")) {
        CancelInvoke("DeReservedPos");
        DeReservedPos();
    }
    // An exit routine that was cut short never reaches its own reset, and a flag left set would
    // block the enter and exit functions for good.
    exiting_ = false;
    TakeHubParts();
    if (audioSource) audioSource->Stop();
    if (isHelicopter || isBike) {
        // Helicopter and bike skip the car set-up. Their body turns kinematic 2 s from now, unless
        // the hero gets in first and cancels the timer.
        Invoke("HeliRigid", 2.0f, [this] { HeliRigid(); });
        if (isHelicopter) {
            SetShown(HeliLocker, true);
            SetNavigationMarker(true);
        }
        SetMode(playerCarTag, LayerPlayerCar);
        return;
    }
    SetUpCar();
}

void CarEnterExit::TakeHubParts() {
    carTransform = transform();
    audioSource = GetComponent<engine::AudioSource>();
    GameplayScript_Handler* hub = Hub();
    // Without a hub the fields keep whatever values they had.
    if (!hub) return;
    EnterButton = hub->EnterButton;
    ExitButton = hub->ExitButton;
    EnterHeliButton = hub->EnterHeliButton;
    ExitHeliButton = hub->ExitHeliButton;
    EnterBikeButton = hub->EnterBikeButton;
    ExitBikeButton = hub->ExitBikeButton;
    CarCamera = hub->DriveCam;
    HeliCamera = hub->Player_Heli_Camera;
    BikeCamera = hub->Player_Bike_Camera;
    PlayerUi = hub->PlayerGamePanel;
    CarUi = hub->DriveGamePanel;
    HeliUi = hub->helicopterControls;
    bikeUI = hub->bikeControls;
    // The camera component is looked up on the first child of the rig, the controller on the hero
    // object itself.
    HudPlayerCamera = ComponentOn<platform::HUDNavigationPlayerCamera>(Child(hub->Player_Camera, 0));
    HudPlayerController =
        hub->PlayerObject ? hub->PlayerObject->GetComponent<platform::HUDNavigationPlayerController>() : nullptr;
}

// The car controller starts switched off in both modes; EnterCarFunction turns it on. Entry leaves
// isTrafficCar set, so a traffic car the hero has driven becomes plain traffic again the next time
// it is enabled.
void CarEnterExit::SetUpCar() {
    Switch(GetComponent<platform::CarController>(), false);
    Switch(GetComponent<platform::CarCameraConfig>(), false);
    SetKinematic(false);
    if (!isTrafficCar) {
        DisableCarAIOptions();
        EnablePlayerColliders();
        SetMode(playerCarTag, LayerPlayerCar);
        return;
    }
    EnableCarAIOptions();
    DisablePlayerColliders();
    SetMode(trafficCarTag, LayerTrafficCar);
    // A driver still in the seat from the last activation is kept. ReleaseTrafficDriver clears the
    // field, so a car the hero took gets a new driver here.
    if (!tDriver) SeatTrafficDriver();
}

// A pooled driver first; a new one only when the pool is empty.
void CarEnterExit::SeatTrafficDriver() {
    GameplayScript_Handler* hub = Hub();
    if (!hub || !trafficDriverLocation) return;
    const Transform& seat = *trafficDriverLocation;
    Transform* pool = hub->trafficDriverPool.get();
    GameObject* driver = nullptr;
    if (pool && pool->childCount() > 0) {
        // Parenting the driver to the seat takes him out of the pool, so the next car finds a
        // different first child. He is placed before he is activated and so does not appear at his
        // old spot.
        driver = pool->GetChild(0)->gameObject();
        driver->transform()->SetPositionAndRotation(seat.position(), seat.rotation());
        driver->transform()->SetParent(trafficDriverLocation.get());
        driver->SetActive(true);
    } else if (!hub->drivers.empty()) {
        // The index relies on the integer Range leaving out its upper bound: three models give 0,
        // 1 or 2.
        const int pick = engine::Random::Range(0, static_cast<int>(hub->drivers.size()));
        if (const GameObject* model = hub->drivers[static_cast<std::size_t>(pick)].get())
            driver = engine::Instantiate(*model, seat.position(), seat.rotation(), trafficDriverLocation.get());
    }
    tDriver = driver;
}

void CarEnterExit::OnDisable() {
    if (!reservedPos) return;
    // The point is remembered apart from reservedPos, so a new reservation made during the delay
    // is not released in its place.
    releasing_ = reservedPos;
    Invoke("DeReservedPos", kPointReleaseDelay, [this] { DeReservedPos(); });
}

// ---------------------------------------------------------------- modes

void CarEnterExit::EnableCarAIOptions() {
    // trafficAI is switched only together with m_TSSimpleCar: a car without the latter leaves
    // trafficAI as it was. The swap between the two bodies happens either way.
    if (m_TSSimpleCar) {
        m_TSSimpleCar->enabled = true;
        Switch(trafficAI.get(), true);
    }
    SetShown(trafficCarobj, true);
    SetShown(playerCarobj, false);
}

// Exact mirror of EnableCarAIOptions. It also runs for the hero's own cars, which need the player
// body shown and the traffic body hidden.
void CarEnterExit::DisableCarAIOptions() {
    if (m_TSSimpleCar) {
        m_TSSimpleCar->enabled = false;
        Switch(trafficAI.get(), false);
    }
    SetShown(trafficCarobj, false);
    SetShown(playerCarobj, true);
}

// Each listed object can carry both an engine WheelCollider and a platform CarWheel, and the two
// go on and off together. Empty slots are skipped.
void CarEnterExit::EnablePlayerColliders() {
    for (const auto& wheel : playerCarColliders) {
        if (!wheel) continue;
        Switch(wheel->gameObject()->GetComponent<engine::WheelCollider>(), true);
        Switch(wheel->gameObject()->GetComponent<platform::CarWheel>(), true);
    }
}

void CarEnterExit::DisablePlayerColliders() {
    for (const auto& wheel : playerCarColliders) {
        if (!wheel) continue;
        Switch(wheel->gameObject()->GetComponent<engine::WheelCollider>(), false);
        Switch(wheel->gameObject()->GetComponent<platform::CarWheel>(), false);
    }
}

// Tag and layer change in one step so that they always describe the same mode.
void CarEnterExit::SetMode(const std::string& tag, int layer) {
    gameObject()->tag = tag;
    gameObject()->SetLayer(layer);
}

// A kinematic body ignores forces, which is how a vehicle is held still while parked or while the
// exit plays.
void CarEnterExit::SetKinematic(bool kinematic) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(kinematic);
}

void CarEnterExit::SetNavigationMarker(bool on) { Switch(GetComponent<platform::HUDNavigationElement>(), on); }

// ---------------------------------------------------------------- entry

void CarEnterExit::EnterCarFunction() {
    // The exit routine still has to hide the vehicle camera and show the hero; an entry made in
    // between would be undone by those late steps.
    if (exiting_) return;
    if (isTrafficCar) {
        const int id = trafficAI ? trafficAI->Id() : 0;
        Debug::Log(fmt::format("My-IDS{}", id));
        // Traffic control goes off before CarController is enabled further down, so the two do not
        // drive the car at the same time.
        if (trafficAI) trafficAI->Disable(true, false);
        DisableCarAIOptions();
        EnablePlayerColliders();
        TrafficCloudEvent(carID);
        ReleaseTrafficDriver();
    } else {
        PlayerCloudEvent(carID);
        DisableCarAIOptions();
        EnablePlayerColliders();
    }
    GameplayScript_Handler* hub = Hub();
    if (isAmbulance && AmbulanceAudio) {
        // The clip has to be in place before Play. ExitCarFunction takes all of these settings
        // back.
        AmbulanceAudio->playOnAwake = true;
        AmbulanceAudio->loop = true;
        AmbulanceAudio->clip = hub ? hub->ambulanceAudios : nullptr;
        AmbulanceAudio->Play();
    }
    if (hub) SetShown(hub->phoneCallButtonOpen, false);
    if (m_Animator) {
        m_Animator->enabled = true;
        m_Animator->SetBool("IsDoorOpen", true);
    }
    if (audioSource) audioSource->Stop();
    StartCoroutine(DoorRoutine());
    OpenDoorAudio();
    // The model starts at the door and is shown by LeaveHero below; UnFreezeCar moves it to the
    // seat 2 s later.
    PlaceAt(EnterPlayer, EnterPlayerPosition);
    SetShown(EnterButton, false);
    SetShown(ExitButton, true);
    LeaveHero();
    SetShown(CarUi, true);
    // From here a traffic car carries the player's tag and layer, and keeps them until SetUpCar
    // runs again.
    SetMode(playerCarTag, LayerPlayerCar);
    SetKinematic(false);
    auto* car = GetComponent<platform::CarController>();
    if (car) {
        car->enabled = true;
        car->StartEngine();
    }
    Switch(GetComponent<platform::CarCameraConfig>(), true);
    // A driven vehicle stands at the root of the scene; it gets a parent again when it is put
    // away.
    transform()->SetParent(nullptr);
    Invoke("UnFreezeCar", 2.0f, [this] { UnFreezeCar(); });
    // The three rigs are nested differently: the Camera is looked up on the first grandchild of
    // the car rig, on the first child of the helicopter rig and on the bike rig itself.
    PointNavigation(ComponentOn<engine::Camera>(Child(Child(CarCamera, 0), 0)), transform());
    if (hub) hub->TakeSeat(gameObject(), CarCamera.get());
    SetShown(CarCamera, true);
    if (car) platform::CarSceneManager::Current().RegisterPlayerVehicle(*car);
    TraceAt("hero enters ", *transform());
}

// The driver climbs out on his own and walks off.
void CarEnterExit::ReleaseTrafficDriver() {
    GameObject* driver = tDriver.get();
    if (!driver) return;
    // Detached before his own script starts, or he would be carried along by the car while
    // walking.
    driver->transform()->SetParent(nullptr);
    Switch(driver->GetComponent<MTrafficDriver>(), true);
    // The empty field tells SetUpCar to seat another driver when this car returns to traffic.
    tDriver = nullptr;
}

// The walking hero and his rig give way to the seated model and the vehicle's controls.
void CarEnterExit::LeaveHero() {
    // A watch left running could measure the growing gap to the hidden hero and put the vehicle
    // away while he is driving it.
    StopDistanceWatch();
    GameplayScript_Handler* hub = Hub();
    if (hub) {
        SetShown(hub->phoneCallButtonOpen, false);
        SetShown(hub->PlayerCamera, false);
        SetShown(hub->PlayerObject, false);
        // The hidden rig rides along as a child of the vehicle.
        if (hub->PlayerCamera) hub->PlayerCamera->transform()->SetParent(transform());
    }
    SetShown(EnterPlayer, true);
    SetShown(PlayerUi, false);
}

// Second half of a car entry, 2 s after the first: the body is freed from its constraints, the
// model goes from the door to the seat, and the car takes over as the HUD's player.
void CarEnterExit::UnFreezeCar() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetConstraints(engine::RigidbodyConstraints::None);
    PlaceAt(EnterPlayer, playerSeatPos);
    Switch(ComponentOn<platform::HUDNavigationPlayerCamera>(Child(Child(CarCamera, 0), 0)), true);
    Switch(GetComponent<platform::HUDNavigationPlayerController>(), true);
}

// Only switches off the two HUD components that UnFreezeCar switched on. The body is not touched
// here; ExitCarFunction holds it through SetKinematic.
void CarEnterExit::FreezeCar() {
    Switch(ComponentOn<platform::HUDNavigationPlayerCamera>(Child(Child(CarCamera, 0), 0)), false);
    Switch(GetComponent<platform::HUDNavigationPlayerController>(), false);
}

// A parking freeze still pending from the vehicle's arrival must not catch it under way.
void CarEnterExit::EnterHeliFunction() {
    if (exiting_) return;
    CancelInvoke("HeliRigid");
    OpenDoorAudio();
    PlayerCloudEvent(carID);
    PlaceAt(EnterPlayer, EnterPlayerPosition);
    SetShown(EnterHeliButton, false);
    SetShown(ExitHeliButton, true);
    SetNavigationMarker(false);
    LeaveHero();
    SetShown(HeliUi, true);
    GameplayScript_Handler* hub = Hub();
    if (hub) SetShown(hub->HeliWeaponSystem, true);
    if (auto* controller = GetComponentInChildren<platform::WeaponController>(true)) {
        controller->enabled = true;
        if (hub && hub->MissionRunning()) {
            Debug::Log("Changing back tags of weaponController");
            // Remembered so that HideWeapons can later go back from the task weapon to the first
            // one.
            weapon = controller;
            controller->SwitchTaskWeapon();
        }
    } else {
        // A helicopter without a weapon controller is only logged; the entry carries on.
        Debug::Log("My Helicopter Elements Exception");
    }
    SetMode(playerCarTag, LayerPlayerCar);
    SetKinematic(false);
    transform()->SetParent(nullptr);
    // Follows the door placement within the same call, with no 2 s wait as in a car, so the seat
    // pose is the one that counts. If playerSeatPos is not set, the model stays at
    // EnterPlayerPosition.
    PlaceAt(EnterPlayer, playerSeatPos);
    Switch(ComponentOn<platform::HUDNavigationPlayerCamera>(Child(HeliCamera, 0)), true);
    Switch(GetComponent<platform::HUDNavigationPlayerController>(), true);
    PointNavigation(ComponentOn<engine::Camera>(Child(HeliCamera, 0)), transform());
    if (hub) hub->TakeSeat(gameObject(), HeliCamera.get());
    // The camera is moved to its target and told what to follow before it is shown below, so the
    // view does not start from where the last flight ended.
    if (HeliCamera && Heli_Target) {
        HeliCamera->transform()->SetPosition(Heli_Target->transform()->position());
        if (auto* follow = HeliCamera->GetComponent<FollowTargetCamera>()) follow->Target = Heli_Target->transform();
    }
    Switch(GetComponent<HelicopterController>(), true);
    if (auto* heli = GetComponent<HelicopterController>()) heli->isStartEngine = true;
    // Shown again only by OnEnable, so a helicopter left standing in the open stays without it
    // until it has been put away and activated again.
    SetShown(HeliLocker, false);
    SetShown(HeliCamera, true);
    TraceAt("hero enters ", *transform());
}

void CarEnterExit::EnterBikeFunction() {
    if (exiting_) return;
    // As with the helicopter, a parking freeze still pending would stop the bike 2 s after it
    // appeared, even with the hero riding.
    CancelInvoke("HeliRigid");
    PlayerCloudEvent(carID);
    PlaceAt(EnterPlayer, EnterPlayerPosition);
    SetShown(EnterBikeButton, false);
    SetShown(ExitBikeButton, true);
    SetNavigationMarker(false);
    LeaveHero();
    SetShown(bikeUI, true);
    GameplayScript_Handler* hub = Hub();
    if (hub) SetShown(hub->ExitBikeButton, true);
    SetMode(playerCarTag, LayerPlayerCar);
    transform()->SetParent(nullptr);
    Switch(ComponentOn<platform::HUDNavigationPlayerCamera>(Child(BikeCamera, 0)), true);
    Switch(GetComponent<platform::HUDNavigationPlayerController>(), true);
    Switch(GetComponent<platform::BikeController>(), true);
    PointNavigation(BikeCamera ? BikeCamera->GetComponent<engine::Camera>() : nullptr, transform());
    if (hub) hub->TakeSeat(gameObject(), BikeCamera.get());
    if (BikeCamera && Bike_Target) BikeCamera->transform()->SetPosition(Bike_Target->transform()->position());
    // The follow script gets both its target and the rider model before the camera rig is shown.
    if (auto* follow = BikeCamera ? BikeCamera->GetComponent<platform::BikeCamera>() : nullptr) {
        follow->target = transform();
        follow->BikerMan = Biker_Man;
    }
    // For the first second the entering model is visible beside the bike; then Biker_Man takes its
    // place as the rider.
    Invoke("ActivateBikePlayer", 1.0f, [this] { ActivateBikePlayer(); });
    SetShown(BikeCamera, true);
    // Lifts the freeze HeliRigid put on the parked bike; without this the physics could not move
    // it.
    SetKinematic(false);
    TraceAt("hero enters ", *transform());
}

void CarEnterExit::ActivateBikePlayer() {
    SetShown(EnterPlayer, false);
    SetShown(Biker_Man, true);
}

void CarEnterExit::HeliRigid() {
    // The timer may come due after the vehicle has gone back to its pool; an inactive one is left
    // alone.
    if (gameObject()->activeInHierarchy()) SetKinematic(true);
}

// Callers enable the animator and set IsDoorOpen first. The door is told to close at 1.2 s, and
// the animator goes off at 2.4 s, which leaves the closing movement 1.2 s to play.
engine::Routine CarEnterExit::DoorRoutine() {
    if (!m_Animator) co_return;
    co_await engine::WaitForSeconds{1.2f};
    m_Animator->SetBool("IsDoorOpen", false);
    co_await engine::WaitForSeconds{1.2f};
    m_Animator->enabled = false;
}

void CarEnterExit::OpenDoorAudio() {
    if (auto* sounds = GetComponent<gameplay::PlayRandomAudio>()) sounds->PlayCardoorOpenClip();
}

void CarEnterExit::CloseDoorAudio() {
    if (auto* sounds = GetComponent<gameplay::PlayRandomAudio>()) sounds->PlayCardoorcloseClip();
}

// ---------------------------------------------------------------- exit

void CarEnterExit::StopCarInstantly() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3(0.0f));
}

void CarEnterExit::ExitCarFunction() {
    if (exiting_) return;
    // Speed is cleared before SetKinematic below holds the car, which stays held until
    // CarExitRoutine lets it go 2.5 s later.
    StopCarInstantly();
    if (isAmbulance && AmbulanceAudio) {
        // playOnAwake goes off as well, so the sound does not start by itself when the ambulance
        // is activated again.
        AmbulanceAudio->playOnAwake = false;
        AmbulanceAudio->loop = false;
        AmbulanceAudio->clip = nullptr;
        AmbulanceAudio->Stop();
    }
    if (m_Animator) {
        m_Animator->enabled = true;
        m_Animator->SetBool("IsDoorOpen", true);
        StartCoroutine(DoorRoutine());
    }
    SetShown(CarUi, false);
    CloseDoorAudio();
    // The exit model is placed before it is shown, so it does not appear at the spot where it was
    // last used.
    PlaceAt(ExitPlayer, ExitPlayerPosition);
    SetShown(ExitButton, false);
    SetShown(EnterPlayer, false);
    SetShown(ExitPlayer, true);
    if (auto* car = GetComponent<platform::CarController>()) {
        car->engineRunning = false;
        car->KillEngine();
        car->enabled = false;
    }
    SetKinematic(true);
    Switch(GetComponent<platform::CarCameraConfig>(), false);
    Invoke("FreezeCar", 2.0f, [this] { FreezeCar(); });
    StartCoroutine(CarExitRoutine());
}

// The walking hero is placed at once but shown only when the exit has played.
void CarEnterExit::ComeBackOnFoot(GameObject* rig) {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    if (hub->Player_Camera) {
        // Still a child of the vehicle, the rig would be deactivated along with it when the
        // vehicle is put away. It then takes the position of the vehicle's camera, so the view
        // continues from there.
        hub->Player_Camera->transform()->SetParent(nullptr);
        if (rig) hub->Player_Camera->transform()->SetPosition(rig->transform()->position());
    }
    // The walking hero waits at ExitPlayerPosition1, while the exit model plays at
    // ExitPlayerPosition. Only his position is set; his rotation stays as it was.
    if (hub->Player_Object && ExitPlayerPosition1)
        hub->Player_Object->transform()->SetPosition(ExitPlayerPosition1->position());
    hub->VehicleAtHand(nullptr);
    hub->LeaveSeat();
}

// At 0 s the hero is placed and further use is blocked. At 2.0 s the car's camera and the exit
// model give way to him. At 2.5 s the HUD points at him, the car's body is released, and the car
// can be entered again.
engine::Routine CarEnterExit::CarExitRoutine() {
    exiting_ = true;
    ComeBackOnFoot(CarCamera.get());
    co_await engine::WaitForSeconds{2.0f};
    SetShown(CarCamera, false);
    HideSeatedHero();
    co_await engine::WaitForSeconds{0.5f};
    PointNavigationAtHero();
    if (isTrafficCar) SetShown(trafficCarobj, true);
    SetShown(PlayerUi, true);
    SetKinematic(false);
    exiting_ = false;
    StartDistanceWatch();
}

// The exit model goes and the walking hero with his rig is the player again.
void CarEnterExit::HideSeatedHero() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    SetShown(hub->Player_Camera, true);
    SetShown(hub->phoneCallButtonOpen, true);
    SetShown(ExitPlayer, false);
    SetShown(hub->Player_Object, true);
    hub->OnePlayerSetUp(hub->Player_Object.get(), hub->Player_Camera.get());
    TraceAt("hero leaves ", *transform());
}

void CarEnterExit::PointNavigationAtHero() {
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    PointNavigation(ComponentOn<engine::Camera>(Child(hub->Player_Camera, 0)),
                    hub->Player_Object ? hub->Player_Object->transform() : nullptr);
}

// Level again without losing the heading.
void CarEnterExit::Upright() {
    // Only the turn about the vertical axis is kept: pitch 20, yaw 90 and roll 15 become 0, 90 and
    // 0.
    const float yaw = engine::Quat::EulerAngles(transform()->rotation()).y;
    transform()->SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
}

void CarEnterExit::ExitHeliFunction() {
    if (exiting_) return;
    SetShown(HeliUi, false);
    if (auto* heli = GetComponent<HelicopterController>()) {
        // The controller itself stays enabled, unlike the car's and the bike's on exit; it is only
        // told to stop the engine and to check for the ground.
        heli->isStartEngine = false;
        heli->checkGroundOnExit = true;
        heli->SetEngineForce(0.0f);
    }
    Upright();
    // Entry switched the marker off; a helicopter without a pilot shows up in the HUD again.
    SetNavigationMarker(true);
    CloseDoorAudio();
    PlaceAt(ExitPlayer, ExitPlayerPosition);
    SetShown(ExitHeliButton, false);
    SetShown(EnterPlayer, false);
    SetShown(ExitPlayer, true);
    Switch(GetComponent<platform::HUDNavigationPlayerController>(), false);
    Switch(ComponentOn<platform::HUDNavigationPlayerCamera>(Child(HeliCamera, 0)), false);
    StartCoroutine(VehicleExitRoutine(HeliCamera.get()));
}

void CarEnterExit::ExitBikeFunction() {
    if (exiting_) return;
    SetShown(bikeUI, false);
    Debug::Log("ExitBikeFunction");
    Upright();
    SetShown(Biker_Man, false);
    PlaceAt(ExitPlayer, ExitPlayerPosition);
    SetShown(ExitBikeButton, false);
    SetShown(EnterPlayer, false);
    SetShown(ExitPlayer, true);
    Switch(GetComponent<platform::HUDNavigationPlayerController>(), false);
    Switch(GetComponent<platform::BikeController>(), false);
    Switch(ComponentOn<platform::HUDNavigationPlayerCamera>(Child(BikeCamera, 0)), false);
    StartCoroutine(VehicleExitRoutine(BikeCamera.get()));
}

// Shared by helicopter and bike, 1.5 s long. Unlike CarExitRoutine it never changes the body's
// kinematic state.
engine::Routine CarEnterExit::VehicleExitRoutine(GameObject* rig) {
    exiting_ = true;
    // The raw pointer is used only before the wait; after it the routine goes through this Ref.
    engine::Ref<GameObject> camera = rig;
    ComeBackOnFoot(rig);
    co_await engine::WaitForSeconds{1.5f};
    if (isHelicopter) {
        // The launcher is switched back before the weapons are hidden, which is why HideWeapons is
        // called with false: its own switch would be a second one.
        BackToFirstLauncher();
        HideWeapons(false);
    }
    SetShown(camera, false);
    HideSeatedHero();
    PointNavigationAtHero();
    SetShown(PlayerUi, true);
    exiting_ = false;
    StartDistanceWatch();
}

// A mission had the helicopter on its task weapon; leaving it goes back to the first.
void CarEnterExit::BackToFirstLauncher() {
    GameplayScript_Handler* hub = Hub();
    auto* controller = GetComponentInChildren<platform::WeaponController>(true);
    if (!hub || !hub->MissionRunning() || !controller) return;
    Debug::Log("Changing back tags of weaponController");
    weapon = controller;
    controller->SwitchWeapon();
}

// The helicopter's weapons away; with `switchBack` the remembered mission launcher goes back
// to the first one too.
void CarEnterExit::HideWeapons(bool switchBack) {
    if (GameplayScript_Handler* hub = Hub()) SetShown(hub->HeliWeaponSystem, false);
    auto* controller = GetComponentInChildren<platform::WeaponController>(true);
    if (controller) {
        controller->enabled = false;
        controller->HideAllWeapons();
    }
    // Switching back needs a controller in `weapon`, which is set only when the hero gets in or
    // out during a mission. With none remembered the weapons are still hidden above and only the
    // switch is left out.
    if (!controller || (switchBack && !weapon)) {
        Debug::Log("My Helicopter Elements Exception");
        return;
    }
    if (switchBack) weapon->SwitchWeapon();
}

// ---------------------------------------------------------------- water

void CarEnterExit::ExitFromWater() {
    // Ends the ride at once: no exit model is shown, and exiting_ is neither tested nor set. The
    // hero returns through two timers, PlayerReviive after 1 s and step2 another 2 s later.
    GameplayScript_Handler* hub = Hub();
    if (isHelicopter) {
        SetShown(HeliUi, false);
        SetShown(ExitHeliButton, false);
        if (hub) SetShown(hub->phoneCallButtonOpen, true);
        if (auto* heli = GetComponent<HelicopterController>()) {
            heli->isStartEngine = false;
            heli->checkGroundOnExit = true;
            heli->SetEngineForce(0.0f);
        }
        SetShown(EnterPlayer, false);
        SetShown(ExitPlayer, false);
        HideWeapons(true);
    } else {
        SetShown(CarUi, false);
        SetShown(ExitButton, false);
        if (hub) SetShown(hub->phoneCallButtonOpen, true);
        SetShown(EnterPlayer, false);
        SetShown(ExitPlayer, false);
        if (auto* car = GetComponent<platform::CarController>()) {
            car->engineRunning = false;
            car->KillEngine();
            car->enabled = false;
            Switch(GetComponent<platform::CarCameraConfig>(), false);
        }
        if (isTrafficCar) SetShown(trafficCarobj, true);
    }
    if (hub) {
        hub->LeaveSeat();
        // Detached before PlayerReviive can put a vehicle away, or the rig could be deactivated as
        // its child.
        if (hub->Player_Camera) hub->Player_Camera->transform()->SetParent(nullptr);
    }
    Invoke("PlayerReviive", 1.0f, [this] { PlayerReviive(); });
}

void CarEnterExit::PlayerReviive() {
    // Scheduled before the checks below, so the hero comes back even when there is no vehicle to
    // put away.
    Invoke("step2", 2.0f, [this] { step2(); });
    GameplayScript_Handler* hub = Hub();
    if (!hub || !hub->UsedAICar) return;
    // The vehicle put away is the one the hub holds in UsedAICar, through that object's own
    // component, which need not be this one.
    if (auto* seat = hub->UsedAICar->GetComponent<CarEnterExit>()) seat->callingMethodForMission();
}

// Runs 3 s after ExitFromWater. The fade begins before the hero and the HUD are set up again, and
// the hub's PlayerRevive comes last.
void CarEnterExit::step2() {
    SetShown(isHelicopter ? HeliCamera : CarCamera, false);
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    hub->ShowFadeFor(4.0f);
    hub->OnePlayerSetUp(hub->Player_Object.get(), hub->Player_Camera.get());
    PointNavigationAtHero();
    SetShown(PlayerUi, true);
    hub->PlayerRevive();
}

// ---------------------------------------------------------------- returns

void CarEnterExit::StartDistanceWatch() {
    // Stopping the old watch first keeps it to one per vehicle, so the vehicle is not put away
    // twice.
    StopDistanceWatch();
    watch_ = StartCoroutine(DistanceWatch());
}

void CarEnterExit::StopDistanceWatch() {
    if (watch_.valid()) StopCoroutine(watch_);
    // An empty handle makes a second stop do nothing.
    watch_ = engine::Coroutine();
}

engine::Routine CarEnterExit::DistanceWatch() {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        GameplayScript_Handler* hub = Hub();
        // A missing hub or hero skips this round only; the watch goes on and tries again a second
        // later.
        if (!hub || !hub->PlayerObject) continue;
        // The distance is taken between full positions, so height counts too: a hero 30 units away
        // on the ground and 30 above is about 42.4 units off, which is past the limit of 40.
        const float distance =
            engine::Vec::Distance(hub->PlayerObject->transform()->position(), transform()->position());
        if (distance > kReturnDistance) break;
    }
    // The routine is about to end, so its handle is cleared first and a later StopDistanceWatch
    // finds nothing to stop.
    watch_ = engine::Coroutine();
    ReturnToPool();
}

void CarEnterExit::ReturnToPool() {
    // Tested before the pools, so an ambulance that belongs to traffic goes back to traffic and
    // not to playerAmbulancePool.
    if (isTrafficCar && !isHelicopter && !isBike) {
        AddToTrafficSpawner();
        return;
    }
    GameplayScript_Handler* hub = Hub();
    engine::Ref<Transform> pool;
    if (hub) {
        pool = isHelicopter  ? hub->playerHeliPool
               : isBike      ? hub->playerBikePool
               : isAmbulance ? hub->playerAmbulancePool
                             : hub->playerCarPool;
    }
    // Deactivation leads to OnDisable, which starts the delayed release of a spawn point still
    // held. Without a hub the vehicle ends up inactive at the root of the scene.
    gameObject()->SetActive(false);
    transform()->SetParent(pool.get());
}

// Clears what a ride or a stop may have left on the car, namely the kinematic body, the AI's
// pause, its reservations and the brake, so that the next activation starts fresh. All of this is
// done while the object is still active.
void CarEnterExit::AddToTrafficSpawner() {
    SetKinematic(false);
    transform()->SetPosition(kOutOfTheWorld);
    if (trafficAI) {
        trafficAI->Unpause();
        trafficAI->ReleaseAllReservations();
    }
    if (m_TSSimpleCar) m_TSSimpleCar->addBrake = false;
    Debug::Log(fmt::format("My-IDS{}", trafficAI ? trafficAI->Id() : 0));
    gameObject()->SetActive(false);
    GameplayScript_Handler* hub = Hub();
    if (hub && hub->trafficCarsContainer) transform()->SetParent(hub->trafficCarsContainer->transform());
    Debug::Log("Done Added Traffic m_object");
}

// Puts the vehicle away without waiting for the hero to walk off, and clears the hub's vehicle at
// hand, which ReturnToPool does not do.
void CarEnterExit::callingMethodForMission() {
    ReturnToPool();
    if (GameplayScript_Handler* hub = Hub()) hub->VehicleAtHand(nullptr);
}

// Must run before ReturnToPool, because the wreck takes its pose from the vehicle and a traffic
// car is moved far away when it is put back.
void CarEnterExit::SpawnWreck() {
    SetKinematic(false);
    if (destroyed_car) engine::Instantiate(*destroyed_car, transform()->position(), transform()->rotation());
    GameplayScript_Handler* hub = Hub();
    if (!hub) return;
    // The vehicle is about to vanish, so the buttons for getting in must not stay on screen.
    SetShown(hub->EnterButton, false);
    SetShown(hub->EnterHeliButton, false);
}

void CarEnterExit::CarDeath() {
    Debug::Log("here----------CarDeath");
    SpawnWreck();
    GameplayScript_Handler* hub = Hub();
    if (hub) hub->VehicleAtHand(nullptr);
    const int total = GameplayScript_Handler::CountVehicle(GameplayScript_Handler::VehicleCounter::PunchCarKill);
    // The total comes first in this event name: a count of 12 gives "12_car_destroyed".
    Analytics(fmt::format("{}_car_destroyed", total));
    // Done while the helicopter is still active, and with the switch back, since the hero may have
    // died on a mission's task weapon.
    if (isHelicopter) HideWeapons(true);
    ReturnToPool();
}

void CarEnterExit::DestroyByheli() {
    SpawnWreck();
    ReturnToPool();
}

// ---------------------------------------------------------------- spawn points

// A point still held is let go first.
void CarEnterExit::ReservePoint(Transform* point) {
    // A point's SphereCollider is on while the point is free and off while it is held. Reserving
    // the same point again skips this step, so its collider does not come on in between.
    if (reservedPos && reservedPos.get() != point) Switch(ComponentOn<engine::SphereCollider>(reservedPos.get()), true);
    reservedPos = point;
    Switch(ComponentOn<engine::SphereCollider>(point), false);
}

void CarEnterExit::DeReservedPos() {
    // The point remembered at deactivation goes first. If the vehicle held A then and has reserved
    // B since, A is freed and B stays held; without a remembered point the current one is freed.
    Transform* point = releasing_ ? releasing_.get() : reservedPos.get();
    if (!point) return;
    Switch(ComponentOn<engine::SphereCollider>(point), true);
    if (reservedPos.get() == point) reservedPos = nullptr;
    releasing_ = nullptr;
}

// ---------------------------------------------------------------- counters

void CarEnterExit::TrafficCloudEvent(int id) {
    // The overall total goes up before the id is checked, so a ride with an id out of range still
    // counts there but sends no event.
    const int total = GameplayScript_Handler::CountVehicle(GameplayScript_Handler::VehicleCounter::TrafficCarPlayed);
    // Keeps the id within the nine entries of kTrafficTokens, which it indexes below.
    if (id < 0 || id > kHelicopterId) return;
    // For id 3 on its second use the key is "cars_traffic_3_used_", the stored count becomes 2 and
    // the event is "Traffic_car_3_Used_2".
    const std::string key = fmt::format("cars_traffic_{}_used_", id);
    trafficcars = CountOne(key);
    Debug::Log(fmt::format("{}{}", key, trafficcars));
    Analytics(id == kHelicopterId ? fmt::format("Open_world_helicopter_used_{}", trafficcars)
                                  : fmt::format("Traffic_car_{}_Used_{}", id, trafficcars));
    Analytics(fmt::format("Total_Traffic_Cars_Used_{}", total));
    Attribution(kTrafficTokens[static_cast<std::size_t>(id)]);
}

void CarEnterExit::PlayerCloudEvent(int id) {
    const int total = GameplayScript_Handler::CountVehicle(GameplayScript_Handler::VehicleCounter::PlayerCarPlayed);
    // One id more than for traffic, because the bike has its own key and event name here.
    if (id < 0 || id > kBikeId) return;
    const std::string key =
        id == kBikeId ? fmt::format("bikes_player_{}_used_", id) : fmt::format("cars_player_{}_used_", id);
    playercars = CountOne(key);
    Debug::Log(fmt::format("{}{}", key, playercars));
    if (id == kBikeId) {
        Analytics(fmt::format("Open_world_Bike_used_{}", playercars));
    } else if (id == kHelicopterId) {
        Analytics(fmt::format("Open_world_helicopter_used_{}", playercars));
    } else {
        Analytics(fmt::format("Player_car_{}_Used_{}", id, playercars));
    }
    Analytics(fmt::format("Total_Player_Cars_Used_{}", total));
    // The bike's first ride counts under "bikes_player_9_used_", sends "Open_world_Bike_used_1"
    // and then takes the helicopter's token at index 8.
    Attribution(kPlayerTokens[static_cast<std::size_t>(id == kBikeId ? kHelicopterId : id)]);
}

}  // namespace world
