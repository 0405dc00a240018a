#pragma once
#include <string>

#include "platform/service_clock/setting_checks.h"

namespace platform {

// How the stand-in service answers for one advert format.
struct AdFormatSettings {
    bool fill = true;           // loads succeed; otherwise they fail with "NoFill"
    bool displayFails = false;  // shows fail with "DisplayFailed"
    bool rewardPaid = true;     // rewarded videos are watched to the end; otherwise closed early
    double revenue = 0.002;     // USD paid for each impression

    template <class F> void Fields(F& f) {
        f("fill", fill);
        f("displayFails", displayFails);
        f("rewardPaid", rewardPaid);
        f("revenue", revenue);
    }
};

// The script of the advert-mediation stand-in: what it answers and how late.
struct MediationSettings {
    bool initialises = true;                     // the service reports ready after Initialize
    int answerFrames = 1;                        // answers come this many frames after the request (at least 1)
    float answerSeconds = 0.0f;                  // and no sooner than this many seconds of real time
    float showSeconds = 5.0f;                    // a full-screen advert stays on screen this long
    std::string networkName = "StandInNetwork";  // the network said to have filled every advert
    AdFormatSettings banner;
    AdFormatSettings mrec;
    AdFormatSettings interstitial;
    AdFormatSettings rewarded;
    AdFormatSettings appOpen;

    template <class F> void Fields(F& f) {
        f("initialises", initialises);
        f("answerFrames", answerFrames);
        f("answerSeconds", answerSeconds);
        f("showSeconds", showSeconds);
        f("networkName", networkName);
        f("banner", banner);
        f("mrec", mrec);
        f("interstitial", interstitial);
        f("rewarded", rewarded);
        f("appOpen", appOpen);
    }
    // A full-screen advert of ten minutes is the longest a script may show.
    void Validate(const engine::FieldReader& f) const {
        RequireRange(f, "answerFrames", answerFrames, 1, kMostAnswerFrames);
        RequireRange(f, "answerSeconds", answerSeconds, 0.0, kMostAnswerSeconds);
        RequireRange(f, "showSeconds", showSeconds, 0.0, 600.0);
    }
};

}  // namespace platform
