#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/singleton_claim.h"

namespace services {

// Reports the play-time milestones of a session (1, 2, 3, 4, 5, 10, 15 and 20 minutes of
// real time, pauses included) to the analytics service, each when its flag is set.
class KZSessionAnalyticsManager : public engine::Behaviour {
public:
    enum class SessionThreshold {
        Session_1_Minutes,
        Session_2_Minutes,
        Session_3_Minutes,
        Session_4_Minutes,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes
    };

    static inline engine::Ref<KZSessionAnalyticsManager> Instance;

    static engine::Event<>& on1minuteMethod();
    static engine::Event<>& on2minuteMethod();
    static engine::Event<>& on3minuteMethod();
    static engine::Event<>& on4minuteMethod();
    static engine::Event<>& on5minuteMethod();
    static engine::Event<>& on10minuteMethod();
    static engine::Event<>& on15minuteMethod();
    static engine::Event<>& on20minuteMethod();

    bool for1minutes = false;
    bool for2minutes = false;
    bool for3minutes = false;
    bool for4minutes = false;
    bool for5minutes = false;
    bool for10minutes = false;
    bool for15inutes = false;
    bool for20inutes = false;
    int currentMinutes = 0;  // the last milestone reached

    template <class F> void Fields(F& f) {
        f("for1minutes", for1minutes);
        f("for2minutes", for2minutes);
        f("for3minutes", for3minutes);
        f("for4minutes", for4minutes);
        f("for5minutes", for5minutes);
        f("for10minutes", for10minutes);
        f("for15inutes", for15inutes);
        f("for20inutes", for20inutes);
    }

    void Awake() override { engine::ClaimSingleton(Instance, this, engine::SingletonClaim::LastWins); }
    void Start() override;

    // Sends an event without parameters once the analytics service has started.
    static void SendAnalytics(const std::string& eventName);

private:
    engine::Routine CountMinutes();
};

}  // namespace services
