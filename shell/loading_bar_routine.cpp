/*
 * Runs a timed bar as a coroutine and changes scene when it ends. ShowAndLoad awaits Fill, which
 * writes the share of time passed before it adds the frame's delta, so the first value is 0. Trace
 * lines mark the quarters passed.
 */
#include "shell/loading_bar_routine.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/schedule/time.h"
#include "engine/trace.h"
#include "engine/ui/image.h"

namespace shell {

namespace {

// The trace shows the bar in quarters.
void TraceQuarters(float fill, int& shown) {
    const int quarter = static_cast<int>(std::floor(fill * 4.0f));
    // The caller's counter makes each quarter appear once, and a jump from 0.2 to 0.8 emits 25%,
    // 50% and 75%.
    for (; shown < quarter; ++shown) engine::Trace::Emit("loading bar " + std::to_string((shown + 1) * 25) + "%");
}

}  // namespace

float LoadingBarRoutine::Progress(float elapsed, float loadingDelayTime) {
    if (loadingDelayTime > 0.0f) return elapsed / loadingDelayTime;
    // An instant bar: short of full until any time has passed, full from then on.
    return elapsed > 0.0f ? 1.0f : 0.0f;
}

engine::Routine LoadingBarRoutine::Fill(engine::Ref<engine::Image> bar, float loadingDelayTime) {
    int shown = 0;
    // A bar still full from earlier use would skip the loop below.
    bar->SetFillAmount(0.0f);
    engine::Trace::Emit("loading bar 0%");
    if (loadingDelayTime < 0.0f) {
        bar->SetFillAmount(1.0f);
        TraceQuarters(1.0f, shown);
        co_return;
    }
    float elapsed = 0.0f;
    // Progress can pass 1, so the exact test relies on the image capping its fill at 1.
    while (bar->fillAmount() != 1.0f) {
        bar->SetFillAmount(Progress(elapsed, loadingDelayTime));
        TraceQuarters(bar->fillAmount(), shown);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

engine::Routine LoadingBarRoutine::ShowAndLoad(engine::Ref<engine::GameObject> panel, engine::Ref<engine::Image> bar,
                                               float loadingDelayTime, float pause, std::string scene) {
    panel->SetActive(true);
    if (pause > 0.0f) co_await engine::WaitForSeconds{pause};
    co_await Fill(bar, loadingDelayTime);
    engine::SceneManager::LoadScene(scene);
}

}  // namespace shell
