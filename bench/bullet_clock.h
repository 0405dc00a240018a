#pragma once

#include <cstring>

#include <LinearMath/btQuickprof.h>

#include "thread_seconds.h"

namespace bench {

// The processor time spent inside Bullet's own step and sweeps, read through the library's
// profile hooks so that no engine code is touched. The hooks take no context, hence the
// one piece of state; the callbacks our code gives Bullet run inside the step and are
// counted in it (a profile tells them apart).
struct BulletZones {
    bool counting = false;
    int depth = 0;
    int timedDepth = 0;  // of the zone being timed, 0 for none
    int timed = 0;
    double since = 0.0;
    double seconds[2] = {0.0, 0.0};
};

class BulletClock {
public:
    BulletClock() : enter_(btGetCurrentEnterProfileZoneFunc()), leave_(btGetCurrentLeaveProfileZoneFunc()) {
        btSetCustomEnterProfileZoneFunc(&Enter);
        btSetCustomLeaveProfileZoneFunc(&Leave);
    }
    ~BulletClock() {
        btSetCustomEnterProfileZoneFunc(enter_);
        btSetCustomLeaveProfileZoneFunc(leave_);
    }
    BulletClock(const BulletClock&) = delete;
    BulletClock& operator=(const BulletClock&) = delete;

    static void Count(bool on) { state_.counting = on; }
    static double StepSeconds() { return state_.seconds[0]; }
    static double SweepSeconds() { return state_.seconds[1]; }

private:
    static void Enter(const char* zone) {
        ++state_.depth;
        if (!state_.counting || state_.timedDepth) return;
        const int kind = std::strcmp(zone, "internalSingleStepSimulation") == 0 ? 0
                         : std::strcmp(zone, "convexSweepTest") == 0          ? 1
                                                                               : -1;
        if (kind < 0) return;
        state_.timed = kind;
        state_.timedDepth = state_.depth;
        state_.since = bench::ThreadSeconds();
    }
    static void Leave() {
        if (state_.timedDepth == state_.depth) {
            state_.seconds[state_.timed] += bench::ThreadSeconds() - state_.since;
            state_.timedDepth = 0;
        }
        --state_.depth;
    }

    static inline BulletZones state_;
    btEnterProfileZoneFunc* enter_;
    btLeaveProfileZoneFunc* leave_;
};

}  // namespace bench
