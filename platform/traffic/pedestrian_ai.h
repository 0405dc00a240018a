#pragma once
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "platform/traffic/traffic_route.h"

namespace platform {

class PedestrianController;

// A pedestrian's mind: walks its pedestrian route point after point through the
// pedestrian controller on its object, and back the other way at the end of an open route.
// With no route it joins the pedestrian route point nearest it. A point off the navigation
// mesh is logged once and skipped.
class PedestrianAI : public engine::Behaviour {
public:
    engine::Ref<TrafficRoute> route;
    int waypointIndex = -1;
    float reachRadius = 1.0f;

    template <class F> void Fields(F& f) {
        f("route", route);
        f("waypointIndex", waypointIndex);
        f("reachRadius", reachRadius);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!(reachRadius > 0.0f && reachRadius < 1e6f)) f.Fail("reachRadius", "must be finite and above zero");
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    int Id() const { return id_; }
    // Takes the pedestrian out of the traffic: it stops walking. With `disableObject` the
    // object is switched off too: at once when `immediate`, else as soon as the main camera
    // no longer shows it (while this component stays enabled).
    void Disable(bool disableObject, bool immediate);
    void ReturnToTraffic();
    bool inTraffic() const { return inTraffic_; }

private:
    void Join();
    void WalkOn();
    int NextPoint();

    engine::Ref<PedestrianController> controller_;
    int id_ = 0;
    int direction_ = 1;
    bool inTraffic_ = true;
    bool hidePending_ = false;
    bool warned_ = false;
};

}  // namespace platform
