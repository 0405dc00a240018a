#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"
#include "gameplay/vehicle_seat.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace platform {
class HUDNavigationPlayerCamera;
class HUDNavigationPlayerController;
class TrafficAI;
class WeaponController;
}  // namespace platform

namespace world {

class MTSSimpleCar;

// The seat of a drivable vehicle: car, ambulance, traffic car, helicopter or bike. Entering
// hides the walking hero and its rig and makes the vehicle and its camera the hub's player
// pair; leaving brings the hero back beside it after a short timed exit. It also switches a
// traffic car between traffic and player mode, counts each use, and returns the vehicle to
// its pool once the hero has walked away, it is destroyed, a mission needs it, or it fell
// into water.
class CarEnterExit : public engine::Behaviour, public gameplay::VehicleSeat {
public:
    int carID = 0;  // 0 to 7 cars, 8 helicopter, 9 bike
    engine::Ref<engine::GameObject> EnterButton;
    engine::Ref<engine::GameObject> ExitButton;
    engine::Ref<engine::GameObject> EnterHeliButton;
    engine::Ref<engine::GameObject> ExitHeliButton;
    engine::Ref<engine::GameObject> EnterBikeButton;
    engine::Ref<engine::GameObject> ExitBikeButton;
    engine::Ref<engine::Transform> carTransform;
    engine::Ref<engine::GameObject> CarCamera;
    engine::Ref<engine::GameObject> HeliCamera;
    engine::Ref<engine::GameObject> BikeCamera;
    engine::Ref<engine::GameObject> PlayerUi;
    engine::Ref<engine::GameObject> CarUi;
    engine::Ref<engine::GameObject> HeliUi;
    engine::Ref<engine::GameObject> bikeUI;
    bool isHelicopter = false;
    bool isBike = false;
    bool isAmbulance = false;
    bool isTrafficCar = false;
    engine::Ref<engine::GameObject> Heli_Target;
    engine::Ref<engine::GameObject> Bike_Target;
    engine::Ref<engine::GameObject> Biker_Man;
    engine::Ref<engine::GameObject> HeliLocker;
    engine::Ref<engine::GameObject> EnterPlayer;  // the seated hero model
    engine::Ref<engine::GameObject> ExitPlayer;   // the hero model beside the vehicle while leaving
    engine::Ref<engine::Transform> EnterPlayerPosition;
    engine::Ref<engine::Transform> ExitPlayerPosition;
    engine::Ref<engine::Transform> ExitPlayerPosition1;  // where the walking hero comes back
    engine::Ref<engine::Transform> playerSeatPos;
    engine::Ref<engine::Animator> m_Animator;  // the doors, when the vehicle has them
    engine::Ref<platform::HUDNavigationPlayerCamera> HudPlayerCamera;
    engine::Ref<platform::HUDNavigationPlayerController> HudPlayerController;
    std::vector<engine::Ref<engine::Collider>> playerCarColliders;  // the wheels of player mode
    engine::Ref<engine::GameObject> trafficCarobj;
    engine::Ref<engine::GameObject> playerCarobj;
    engine::Ref<MTSSimpleCar> m_TSSimpleCar;
    engine::Ref<platform::TrafficAI> trafficAI;
    std::string playerCarTag = "Player";
    std::string trafficCarTag = "TrafficCar";
    int LayerPlayerCar = 8;
    int LayerTrafficCar = 21;
    engine::Ref<engine::GameObject> destroyed_car;  // the wreck template
    engine::Ref<engine::GameObject> tDriver;        // the traffic driver seated now
    engine::Ref<engine::Transform> trafficDriverLocation;
    engine::Ref<engine::Transform> m_DriverLocation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> AmbulanceAudio;
    int trafficcars = 0;  // the last use counts written
    int playercars = 0;
    engine::Ref<engine::Transform> reservedPos;  // the spawn point this vehicle holds
    engine::Ref<platform::WeaponController> weapon;

    template <class F> void Fields(F& f);
    template <class M> static void Methods(M& m);

    void OnEnable() override;
    void OnDisable() override;

    engine::Transform* DriverLocation() const { return m_DriverLocation.get(); }

    bool IsBike() const override { return isBike; }
    bool IsHelicopter() const override { return isHelicopter; }
    void EnterCarFunction() override;
    void EnterHeliFunction() override;
    void EnterBikeFunction() override;
    void ExitCarFunction() override;
    void ExitHeliFunction() override;
    void ExitBikeFunction() override;
    void ExitFromWater() override;
    void callingMethodForMission() override;
    void CarDeath();
    void DestroyByheli();
    void AddToTrafficSpawner();
    void ReservePoint(engine::Transform* point);
    void DeReservedPos();
    void TrafficCloudEvent(int id);
    void PlayerCloudEvent(int id);
    void EnableCarAIOptions();
    void DisableCarAIOptions();
    void EnablePlayerColliders();
    void DisablePlayerColliders();
    void FreezeCar();
    void UnFreezeCar();
    void HeliRigid();
    void ActivateBikePlayer();
    void PlayerReviive();
    void step2();
    void OpenDoorAudio();
    void CloseDoorAudio();
    void StopCarInstantly();

    // An exit routine runs: the hero is between the seat and the street.
    bool exiting() const override { return exiting_; }

private:
    void TakeHubParts();
    void SetUpCar();
    void SeatTrafficDriver();
    void ReleaseTrafficDriver();
    void SetMode(const std::string& tag, int layer);
    void SetKinematic(bool kinematic);
    void SetNavigationMarker(bool on);
    void HideSeatedHero();
    void LeaveHero();
    void ComeBackOnFoot(engine::GameObject* rig);
    void PointNavigationAtHero();
    void StartDistanceWatch();
    void StopDistanceWatch();
    void ReturnToPool();
    void SpawnWreck();
    void HideWeapons(bool switchBack);
    void BackToFirstLauncher();
    void Upright();
    engine::Routine DoorRoutine();
    engine::Routine CarExitRoutine();
    engine::Routine VehicleExitRoutine(engine::GameObject* rig);
    engine::Routine DistanceWatch();

    bool exiting_ = false;
    engine::Ref<engine::Transform> releasing_;  // the point a pending "DeReservedPos" frees
    engine::Coroutine watch_;
};

}  // namespace world
