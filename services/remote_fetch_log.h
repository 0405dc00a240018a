#pragma once

namespace platform {
struct FetchTask;
struct ConfigInfo;
}  // namespace platform

namespace services {

// The log lines both remote readers write as a fetch ends.
void LogFetchTask(const platform::FetchTask& task);
void LogFetchFailure(const platform::ConfigInfo& info);
void LogFetchTime();

}  // namespace services
