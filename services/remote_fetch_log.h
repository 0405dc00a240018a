#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace platform {
struct FetchTask;
struct ConfigInfo;
}  // namespace platform

namespace services {

// What both remote readers share of a fetch: its log lines and its steps.
void LogFetchTask(const platform::FetchTask& task);
void LogFetchFailure(const platform::ConfigInfo& info);
void LogFetchTime();

// Fetches the remote values and calls `activated` once they are active, never with the set
// before. `failed` hears a failed fetch before its reasons are logged. Neither is called once
// `owner` is gone.
void FetchThenActivate(const engine::Ref<engine::Component>& owner, std::function<void()> activated,
                       std::function<void()> failed = {});

}  // namespace services
