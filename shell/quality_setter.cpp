/*
 * Turns the length of a single frame into a quality band and writes that band's settings into the
 * scene. Start launches one endless coroutine; each round takes the latest frame, finds its band,
 * applies it and waits. The light's present shadow mode serves as the memory between rounds, since
 * it decides whether the traffic changes.
 */
#include "shell/quality_setter.h"

#include <array>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "platform/traffic/traffic_spawner.h"
#include "shell/gameplay_hub_link.h"

namespace shell {

using engine::Debug;
using engine::LightShadows;

namespace {

// Highest band first.
constexpr std::array<QualitySetter::Band, 4> kBands{{
    {51, 180.0f, 250.0f, 250.0f, LightShadows::Hard, 25, "Custom code for FPS > 50"},
    {36, 180.0f, 250.0f, 250.0f, LightShadows::Hard, 22, "Custom code for FPS <= 60"},
    {16, 180.0f, 220.0f, 220.0f, LightShadows::Soft, 18, "Custom code for FPS <= 60"},
    {std::numeric_limits<int>::min(), 140.0f, 180.0f, 140.0f, LightShadows::None, 13, "Custom code for FPS <= 30"},
}};

// A holder without a camera is logged and passed over, so the remaining cameras still get their
// distance.
void SetFarClip(const engine::Ref<engine::GameObject>& holder, float distance) {
    auto* camera = holder->GetComponent<engine::Camera>();
    if (!camera) {
        Debug::LogError("QualitySetter: '" + holder->name + "' has no camera");
        return;
    }
    camera->farClipPlane = distance;
}

}  // namespace

void QualitySetter::Start() { StartCoroutine(CheckDevicePerformance()); }

// The frame time must be above zero, which the coroutine ensures by waiting. 0.02 s gives 50.
int QualitySetter::FrameRate(float frameTime) { return engine::Mathf::RoundToInt(1.0f / frameTime); }

// The first match wins, so the table must stay in descending order: 40 fps fails 51 and passes 36.
// The last band's minimum is the lowest int and takes whatever is left.
const QualitySetter::Band& QualitySetter::BandFor(int fps) {
    for (const Band& band : kBands)
        if (fps >= band.minimumFps) return band;
    return kBands.back();
}

// Measured on real frame time, so slow motion does not pass for a fast device. A frame
// that took no time measures nothing: the check waits for the next frame.
engine::Routine QualitySetter::CheckDevicePerformance() {
    for (;;) {
        while (engine::Time::unscaledDeltaTime <= 0.0f) co_await engine::NextFrame{};
        Apply(BandFor(FrameRate(engine::Time::unscaledDeltaTime)));
        co_await waitTime;
    }
}

void QualitySetter::Apply(const Band& band) {
    Debug::Log(band.description);
    SetFarClip(cam1, band.cam1FarClip);
    SetFarClip(cam2, band.cam2And3FarClip);
    SetFarClip(cam3, band.cam2And3FarClip);
    SetFarClip(cam4, band.cam4FarClip);
    auto* light = lights->GetComponent<engine::Light>();
    if (!light) {
        Debug::LogError("QualitySetter: '" + lights->name + "' has no light");
        return;
    }
    // Traffic follows a change of shadows, not of band: going from 40 to 60 fps leaves an amount
    // of 22 instead of 25, because both bands use hard shadows.
    if (light->shadows == band.shadows) return;
    light->shadows = band.shadows;
    SetTrafficAmount(band.trafficAmount);
}

void QualitySetter::SetTrafficAmount(int amount) {
    const GameplayHubView* hub = GameplayHubLink::Hub();
    if (!hub || !hub->TrafficSpawner()) {
        Debug::LogError("QualitySetter: the gameplay hub holds no traffic spawner");
        return;
    }
    hub->TrafficSpawner()->amount = amount;
}

ENGINE_COMPONENT(QualitySetter);

}  // namespace shell
