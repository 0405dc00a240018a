#pragma once
#include <map>
#include <string>

#include "platform/service_clock/setting_checks.h"

namespace platform {

// The script of the analytics and crash-reporting stand-in.
struct AnalyticsSettings {
    bool dependenciesAvailable = true;   // the dependency check reports everything in place
    bool dependencyCheckThrows = false;  // the check itself fails
    int answerFrames = 1;
    float answerSeconds = 0.0f;

    template <class F> void Fields(F& f) {
        f("dependenciesAvailable", dependenciesAvailable);
        f("dependencyCheckThrows", dependencyCheckThrows);
        f("answerFrames", answerFrames);
        f("answerSeconds", answerSeconds);
    }
    void Validate(const engine::FieldReader& f) const {
        RequireRange(f, "answerFrames", answerFrames, 1, kMostAnswerFrames);
        RequireRange(f, "answerSeconds", answerSeconds, 0.0, kMostAnswerSeconds);
    }
};

// The script of the remote-configuration stand-in: how a fetch ends and what it brings.
struct RemoteConfigSettings {
    std::string task = "Completed";             // "Completed", "Canceled" or "Faulted"
    std::string status = "Success";             // the last fetch status: "Success", "Failure" or "Pending"
    std::string failureReason = "Error";        // on failure: "Error" or "Throttled"
    float throttleSeconds = 3600.0f;            // a throttled fetch may run again this much later
    std::map<std::string, std::string> values;  // key to value text, as the service holds them
    int answerFrames = 1;
    float answerSeconds = 0.0f;

    template <class F> void Fields(F& f) {
        f("task", task);
        f("status", status);
        f("failureReason", failureReason);
        f("throttleSeconds", throttleSeconds);
        f("values", values);
        f("answerFrames", answerFrames);
        f("answerSeconds", answerSeconds);
    }
    void Validate(const engine::FieldReader& f) const {
        RequireOneOf(f, "task", task, {"Completed", "Canceled", "Faulted"});
        RequireOneOf(f, "status", status, {"Success", "Failure", "Pending"});
        RequireOneOf(f, "failureReason", failureReason, {"Error", "Throttled"});
        RequireRange(f, "throttleSeconds", throttleSeconds, 0.0, 7 * 24 * 3600.0);
        RequireRange(f, "answerFrames", answerFrames, 1, kMostAnswerFrames);
        RequireRange(f, "answerSeconds", answerSeconds, 0.0, kMostAnswerSeconds);
    }
};

}  // namespace platform
