/*
 * Marks how long a session has lasted, at eight points from 1 to 20 minutes. One coroutine walks a
 * table of steps in order of time and, for those switched on, sends an analytics event, updates
 * the minute count and raises the matching run-wide event. The table and the event array share one
 * index, so their order must agree.
 */
#include "services/kz_session_analytics_manager.h"

#include <array>
#include <exception>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"
#include "platform/analytics_service/analytics_service.h"
#include "services/kz_analysis_manager.h"

#include "engine/core/register_type.h"

namespace services {

namespace {

// The milestone events of the run.
struct MilestoneEvents : engine::EngineModule {
    std::array<engine::Event<>, 8> events;
};

engine::Event<>& Milestone(std::size_t index) {
    return engine::Engine::Current().Module<MilestoneEvents>().events[index];
}

struct Step {
    int seconds;
    // Points to the member that switches this step on, so the loop can read a different flag for
    // each row.
    bool KZSessionAnalyticsManager::*flag;
    const char* name;
    int minutes;
};

// Rows must stay in rising order of seconds, because the loop waits for each in turn.
constexpr std::array<Step, 8> kSteps{{
    {60, &KZSessionAnalyticsManager::for1minutes, "Session_1_Minutes", 1},
    {120, &KZSessionAnalyticsManager::for2minutes, "Session_2_Minutes", 2},
    {180, &KZSessionAnalyticsManager::for3minutes, "Session_3_Minutes", 3},
    {240, &KZSessionAnalyticsManager::for4minutes, "Session_4_Minutes", 4},
    {300, &KZSessionAnalyticsManager::for5minutes, "Session_5_Minutes", 5},
    {600, &KZSessionAnalyticsManager::for10minutes, "Session_10_Minutes", 10},
    {900, &KZSessionAnalyticsManager::for15inutes, "Session_15_Minutes", 15},
    {1200, &KZSessionAnalyticsManager::for20inutes, "Session_20_Minutes", 20},
}};

}  // namespace

engine::Event<>& KZSessionAnalyticsManager::on1minuteMethod() { return Milestone(0); }
engine::Event<>& KZSessionAnalyticsManager::on2minuteMethod() { return Milestone(1); }
engine::Event<>& KZSessionAnalyticsManager::on3minuteMethod() { return Milestone(2); }
engine::Event<>& KZSessionAnalyticsManager::on4minuteMethod() { return Milestone(3); }
engine::Event<>& KZSessionAnalyticsManager::on5minuteMethod() { return Milestone(4); }
// The index is the row in the table, not the minutes: ten minutes is the sixth row, index 5.
engine::Event<>& KZSessionAnalyticsManager::on10minuteMethod() { return Milestone(5); }
engine::Event<>& KZSessionAnalyticsManager::on15minuteMethod() { return Milestone(6); }
engine::Event<>& KZSessionAnalyticsManager::on20minuteMethod() { return Milestone(7); }

void KZSessionAnalyticsManager::Start() {
    Milestone(0);
    StartCoroutine(CountMinutes());
}

void KZSessionAnalyticsManager::SendAnalytics(const std::string& eventName) {
    // Reads Instance directly, because instance() would log at each milestone when there is no
    // manager.
    const KZAnalysisManager* analytics = KZAnalysisManager::Instance.get();
    if (!analytics || !analytics->sendAnalytics) return;
    try {
        platform::AnalyticsService::Current().LogEvent(eventName);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// Count k is handled 1.5 + k s of real time after the start. The seconds are counted from
// the start, not from each wake-up, so late frames never add up to a drift.
engine::Routine KZSessionAnalyticsManager::CountMinutes() {
    const double start = engine::Time::unscaledTimeAsDouble;
    co_await engine::WaitForSecondsRealtime{0.5f};
    currentMinutes = 0;
    // Without a manager after the first half second the count ends for good, and no milestone is
    // raised.
    if (!KZAnalysisManager::instance()) co_return;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const Step& step = kSteps[i];
        // The 60 second step falls due 61.5 s after the start, the 1200 second step after 1201.5
        // s.
        const double due = start + 1.5 + step.seconds;
        // The tiny tolerance keeps rounding in the sum from costing an extra frame.
        co_await engine::WaitUntil{[due] { return engine::Time::unscaledTimeAsDouble >= due - 1e-9; }};
        // A step switched off is still waited for, but sends nothing, raises nothing and leaves
        // currentMinutes at the last step that was on.
        if (!(this->*step.flag)) continue;
        SendAnalytics(step.name);
        currentMinutes = step.minutes;
        // Raised even when SendAnalytics sent nothing, so listeners do not depend on the analytics
        // service.
        Milestone(i).Invoke();
    }
}

ENGINE_COMPONENT(KZSessionAnalyticsManager);

}  // namespace services
