/*
 * A coroutine samples the average frame rate after waits of 10, 5 and 5 s and, at each sample
 * below the limit, writes lower settings straight to the scene; nothing here raises them again.
 */
#include "gameplay/gameplay_performance.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "gameplay/hub_access.h"
#include "platform/traffic/traffic_spawner.h"

namespace gameplay {

namespace {

void SetTraffic(int cars) {
    GameplayScript_Handler* hub = Hub();
    if (hub && hub->itsTrafficSpawner) hub->itsTrafficSpawner->amount = cars;
}

void SetFar(const engine::Ref<engine::GameObject>& holder, float distance) {
    if (auto* camera = holder ? holder->GetComponent<engine::Camera>() : nullptr) camera->farClipPlane = distance;
}

}  // namespace

ENGINE_COMPONENT(GameplayPerformance);

bool GameplayPerformance::Slow() {
    const float seconds = engine::Time::unscaledTime;
    // The average runs from the start, so early frames keep their weight: 10 s at 20 fps and 10 s
    // at 30 fps give 500 / 20 = 25, which is not slow.
    avgFrameRate = seconds > 0.0f ? static_cast<float>(engine::Time::frameCount) / seconds : 0.0f;
    return avgFrameRate < lowFrameRate;
}

void GameplayPerformance::SetFarPlanes(float first, float second) {
    SetFar(cam1, first);
    SetFar(cam2, second);
}

engine::Routine GameplayPerformance::Check() {
    co_await engine::WaitForSeconds{10.0f};
    if (Slow()) {
        SetShown(lights, false);
        SetFarPlanes(150.0f, 200.0f);
        engine::Trace::Emit("low frame rate: lights off, shorter draw distance");
    }
    co_await engine::WaitForSeconds{5.0f};
    if (Slow()) SetTraffic(10);
    co_await engine::WaitForSeconds{5.0f};
    // Independent of the earlier steps: a scene that turns slow only now loses traffic and
    // distance but keeps its lights.
    if (!Slow()) co_return;
    SetTraffic(7);
    SetFarPlanes(150.0f, 150.0f);
}

}  // namespace gameplay
