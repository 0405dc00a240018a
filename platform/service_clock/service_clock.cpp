/*
 * Queues answers and, at the start of each frame, runs those whose frame and time have both come.
 */
#include "platform/service_clock/service_clock.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/schedule/time.h"

namespace platform {

ServiceClock::ServiceClock() : now([] { return engine::Time::unscaledTimeAsDouble; }) {}

ServiceClock& ServiceClock::Current() { return engine::Engine::Current().Module<ServiceClock>(); }

void ServiceClock::Later(std::function<void()> deliver, int frames, double seconds) {
    const auto frame = engine::Engine::Current().frame() + static_cast<std::uint64_t>(std::max(1, frames));
    // A negative wait counts as zero, and the running number records the request order.
    answers_.push_back({frame, Now() + std::max(0.0, seconds), next_++, std::move(deliver)});
}

void ServiceClock::BeginFrame() {
    const auto frame = engine::Engine::Current().frame();
    const double time = Now();
    std::vector<Answer> due;
    std::erase_if(answers_, [&](Answer& answer) {
        // The small tolerance keeps rounding in the added seconds from costing an extra frame.
        if (answer.frame > frame || answer.due > time + 1e-9) return false;
        due.push_back(std::move(answer));
        return true;
    });
    // Earlier requests answer first when several fall due together.
    std::sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) { return a.order < b.order; });
    // Due answers have already left the queue, so one may safely queue another; the guard keeps a
    // throwing answer from stopping the rest.
    for (Answer& answer : due) engine::RunGuarded("service answer", answer.deliver);
}

}  // namespace platform
