#pragma once
#include <string>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"

namespace platform {

enum class TrafficLightState { Green, Yellow, Red };

// A light at a road point. Cycling, it runs green, yellow, red and round again, each for its
// time; otherwise it holds the state it is set to. Cars stop before it unless it is green.
class TrafficLight : public engine::Behaviour {
public:
    TrafficLightState state = TrafficLightState::Red;
    float greenTime = 10.0f;
    float yellowTime = 2.0f;
    float redTime = 10.0f;
    bool cycle = true;

    template <class F> void Fields(F& f) {
        f("state", state);
        f("greenTime", greenTime);
        f("yellowTime", yellowTime);
        f("redTime", redTime);
        f("cycle", cycle);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (const char* problem = InvalidReason()) f.Fail("", problem);
    }
    template <class M> static void Methods(M& m) {
        m("SetGreen", &TrafficLight::SetGreen);
        m("SetRed", &TrafficLight::SetRed);
    }

    void Update() override;

    void SetState(TrafficLightState next);
    void SetGreen() { SetState(TrafficLightState::Green); }
    void SetRed() { SetState(TrafficLightState::Red); }
    bool stopsTraffic() const { return state != TrafficLightState::Green; }

    const char* InvalidReason() const;

private:
    float Duration() const;

    float elapsed_ = 0.0f;
};

}  // namespace platform

ENGINE_ENUM_NAMES(platform::TrafficLightState, "Green", "Yellow", "Red");
