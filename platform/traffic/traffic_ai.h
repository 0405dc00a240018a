#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"
#include "platform/traffic/traffic_route.h"

namespace engine {
class Rigidbody;
}

namespace platform {

// A traffic car's driver. Each update (every physics step, or every `aiUpdateInterval`
// seconds) it follows its route, slows before turns and for the car ahead, a light that is
// not green, a junction another car holds and the player ahead, and hands the car's own driving
// component a steering value (about -1 to 1, past ±1 for sharp turns; unclamped), a brake
// and a throttle from 0 to 1 and whether the car lies upside down, through `onUpdateAI`.
// A car with no route joins the route point nearest it.
class TrafficAI : public engine::Behaviour {
public:
    engine::Ref<TrafficRoute> route;
    int waypointIndex = -1;       // the point it drives to; -1: the nearest
    float cruiseSpeed = 30.0f;    // km/h, below the route's limit
    float waypointRadius = 3.0f;  // a point counts as reached this close
    float stopDistance = 4.0f;    // how far before a light or a held junction it stops
    float gap = 9.0f;             // kept from the car ahead, centre to centre
    float lookAhead = 25.0f;      // how far ahead it watches for cars and the player
    float maxSteerAngle = 35.0f;  // the wheel angle that steering 1 asks for
    float turnSpeed = 6.0f;       // km/h into a right-angle turn; gentler turns allow more
    float aiUpdateInterval = 0.0f;
    // What it stops for ahead: an object with this tag on one of these layers.
    std::string playerTag = "Player";
    engine::LayerMask playerLayerMask{1 << 8};

    template <class F> void Fields(F& f) {
        f("route", route);
        f("waypointIndex", waypointIndex);
        f("cruiseSpeed", cruiseSpeed);
        f("waypointRadius", waypointRadius);
        f("stopDistance", stopDistance);
        f("gap", gap);
        f("lookAhead", lookAhead);
        f("maxSteerAngle", maxSteerAngle);
        f("turnSpeed", turnSpeed);
        f("aiUpdateInterval", aiUpdateInterval);
        f("playerTag", playerTag);
        f("playerLayerMask", playerLayerMask);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }
    template <class M> static void Methods(M& m) {
        m("Unpause", &TrafficAI::Unpause);
        m("ReleaseAllReservations", &TrafficAI::ReleaseAllReservations);
    }

    // The per-update hook: steering, brake, throttle, upside down.
    engine::Event<float, float, float, bool> onUpdateAI;
    // The car's velocity in its own frame, when its driving component reports it; the
    // body's velocity otherwise.
    std::function<engine::Vector3()> speedQuery;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    int Id() const { return id_; }
    // Takes the car out of the traffic: it stops driving and gives up its junctions. With
    // `disableObject` the object is switched off too: at once when `immediate`, else as
    // soon as the main camera no longer shows it (while this component stays enabled).
    void Disable(bool disableObject, bool immediate);
    // Back into the traffic at the route point nearest the car (the spawner's re-use).
    void ReturnToTraffic();
    // A paused car holds still, braking, until unpaused.
    void Pause() { paused_ = true; }
    void Unpause() { paused_ = false; }
    void ReleaseAllReservations();

    bool paused() const { return paused_; }
    bool inTraffic() const { return inTraffic_; }
    // Along its route from the first point, metres; and what it last slowed for.
    float progress() const { return progress_; }
    const std::string& holdReason() const { return holdReason_; }
    float ForwardSpeed() const;

    const char* InvalidReason() const;

private:
    void Join();
    void Think();
    bool AdvanceWaypoints();
    float AllowedSpeed(float cruise);
    void LookAlongRoute(float& limit);
    void Report(float allowed, float speed);
    float CarAhead() const;
    float PlayerAhead() const;
    void Hold(const char* reason, bool upsideDown);

    engine::Ref<engine::Rigidbody> body_;
    int id_ = 0;
    std::vector<int> held_;  // the junction points it holds
    float toTarget_ = 0.0f;
    bool stopped_ = false;
    bool placed_ = false;  // its progress has been measured
    bool inTraffic_ = true;
    bool paused_ = false;
    bool hidePending_ = false;
    float sinceUpdate_ = 0.0f;
    float progress_ = 0.0f;
    std::string holdReason_;
};

}  // namespace platform
