/*
 * Records and traces an alert at once, then queues its dismissal on the service clock.
 */
#include "platform/native_alert/native_alert.h"

#include "engine/engine.h"
#include "engine/trace.h"
#include "platform/service_clock/service_clock.h"

namespace platform {

NativeAlert& NativeAlert::Current() { return engine::Engine::Current().Module<NativeAlert>(); }

void NativeAlert::ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                            std::function<void()> completed) {
    shown.push_back({title, message, button});
    // A count rather than a flag, because several alerts can be open together.
    ++open_;
    engine::Trace::Emit("alert " + title + ": " + message);
    ServiceClock::Current().Later(
        [this, completed = std::move(completed)] {
            // Lowered before the handler runs, so the handler no longer sees its own alert as
            // open.
            --open_;
            if (completed) completed();
        },
        1, dismissSeconds);
}

}  // namespace platform
