#pragma once
#include <string>

#include "platform/service_clock/setting_checks.h"

namespace platform {

// The script of the audio-advert stand-in.
struct AudioAdSettings {
    bool initialises = true;    // start-up succeeds; otherwise it fails with `failureMessage`
    std::string failureMessage = "no network";
    bool fill = true;           // a created icon placement has an advert to play
    float playSeconds = 30.0f;  // an audio advert plays this long, then closes with "Completed"
    double payableAmount = 0.001;
    std::string country = "US";
    int answerFrames = 1;
    float answerSeconds = 0.0f;

    template <class F> void Fields(F& f) {
        f("initialises", initialises);
        f("failureMessage", failureMessage);
        f("fill", fill);
        f("playSeconds", playSeconds);
        f("payableAmount", payableAmount);
        f("country", country);
        f("answerFrames", answerFrames);
        f("answerSeconds", answerSeconds);
    }
    void Validate(const engine::FieldReader& f) const {
        RequireRange(f, "playSeconds", playSeconds, 0.0, kMostAnswerSeconds);
        RequireRange(f, "answerFrames", answerFrames, 1, kMostAnswerFrames);
        RequireRange(f, "answerSeconds", answerSeconds, 0.0, kMostAnswerSeconds);
    }
};

}  // namespace platform
