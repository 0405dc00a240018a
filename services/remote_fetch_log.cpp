/*
 * Runs the fetch-then-activate sequence against the remote config service and writes its log
 * lines. FetchThenActivate chains two asynchronous calls: the fetch callback logs the task, then
 * branches on the last fetch status, and only Success goes on to activation and the caller's
 * `activated`. The task state affects the log alone.
 */
#include "services/remote_fetch_log.h"

#include <fmt/format.h>

#include "engine/debug.h"
#include "platform/analytics_service/remote_config_service.h"

namespace services {

using engine::Debug;

void LogFetchTask(const platform::FetchTask& task) {
    if (task.isCanceled) {
        Debug::Log("Fetch canceled.");
    } else if (task.isFaulted) {
        Debug::Log("Fetch encountered an error.");
    } else {
        Debug::Log("Fetch completed successfully!");
    }
}

// An Unknown reason logs nothing. The end time is printed with one decimal, so 3600 reads
// "3600.0".
void LogFetchFailure(const platform::ConfigInfo& info) {
    switch (info.lastFetchFailureReason) {
        case platform::FetchFailureReason::Throttled:
            Debug::Log(fmt::format("Fetch throttled until {:.1f}", info.throttledEndTime));
            return;
        case platform::FetchFailureReason::Error:
            Debug::Log("Fetch failed for unknown reason");
            return;
        case platform::FetchFailureReason::Unknown:
            return;
    }
}

void LogFetchTime() {
    Debug::Log(fmt::format("Remote data loaded and ready (last fetch time {:.1f}).",
                           platform::RemoteConfigService::Current().Info().fetchTime));
}

void FetchThenActivate(const engine::Ref<engine::Component>& owner, std::function<void()> activated,
                       std::function<void()> failed) {
    auto& service = platform::RemoteConfigService::Current();
    // The callbacks run after this function may have returned, so owner and both functions are
    // captured by value.
    service.FetchAsync(0.0, [owner, activated, failed](const platform::FetchTask& task) {
        if (!owner) return;
        LogFetchTask(task);
        auto& remote = platform::RemoteConfigService::Current();
        const platform::ConfigInfo& info = remote.Info();
        switch (info.lastFetchStatus) {
            case platform::LastFetchStatus::Success:
                remote.ActivateAsync([owner, activated](bool) {
                    // Checked again because the owner can go away between the fetch and the
                    // activation.
                    if (!owner) return;
                    LogFetchTime();
                    activated();
                });
                return;
            case platform::LastFetchStatus::Failure:
                // `failed` is optional, and calling an empty std::function would throw;
                // `activated` has no such check and must be set.
                if (failed) failed();
                LogFetchFailure(info);
                return;
            case platform::LastFetchStatus::Pending:
                Debug::Log("Latest Fetch call still pending.");
                return;
        }
    });
}

}  // namespace services
