/*
 * Runs a traffic light on a timer: Update adds up frame time and, once the current state has had
 * its time, moves to the next through SetState, which is also the way in for a change from
 * outside.
 */
#include "platform/traffic/traffic_light.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"

namespace platform {

ENGINE_COMPONENT(TrafficLight);

namespace {

// The name is looked up by the enumerator's number, so the name list in the header must keep the
// order of the enum.
const char* StateName(TrafficLightState state) {
    return engine::EnumNames<TrafficLightState>::names[static_cast<int>(state)];
}

TrafficLightState After(TrafficLightState state) {
    switch (state) {
        case TrafficLightState::Green:
            return TrafficLightState::Yellow;
        case TrafficLightState::Yellow:
            return TrafficLightState::Red;
        case TrafficLightState::Red:
            break;
    }
    return TrafficLightState::Green;
}

}  // namespace

const char* TrafficLight::InvalidReason() const {
    for (float t : {greenTime, yellowTime, redTime})
        if (!std::isfinite(t) || t <= 0.0f) return "greenTime, yellowTime and redTime must be finite and above zero";
    return nullptr;
}

float TrafficLight::Duration() const {
    switch (state) {
        case TrafficLightState::Green:
            return greenTime;
        case TrafficLightState::Yellow:
            return yellowTime;
        case TrafficLightState::Red:
            break;
    }
    return redTime;
}

void TrafficLight::Update() {
    if (!cycle) return;
    elapsed_ += engine::Time::deltaTime;
    if (elapsed_ < Duration()) return;
    // The time past the end counts towards the next state: leaving a 10 s green at 10.3 s starts
    // yellow at 0.3 s. It is put back after SetState, which clears elapsed_.
    const float over = elapsed_ - Duration();
    SetState(After(state));
    elapsed_ = over;
}

void TrafficLight::SetState(TrafficLightState next) {
    elapsed_ = 0.0f;
    // Setting the state it already has restarts its time but writes no trace line.
    if (next == state) return;
    state = next;
    engine::Trace::Emit(fmt::format("traffic light {} {}", gameObject()->name, StateName(state)));
}

}  // namespace platform
