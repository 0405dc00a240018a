#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/engine_module.h"

namespace platform {

// The clock the service stand-ins answer on, and their queue of answers. By default it is
// the engine's unscaled time; a test may put another clock in its place. An answer is never
// given inside the request: it comes at the start of a later frame, once its time is due.
class ServiceClock : public engine::EngineModule {
public:
    static ServiceClock& Current();

    std::function<double()> now;  // seconds; the engine's unscaled time unless replaced

    ServiceClock();
    double Now() const { return now(); }

    // Queues `deliver` for the frame `frames` ahead (at least one) that is at least
    // `seconds` later on this clock.
    void Later(std::function<void()> deliver, int frames, double seconds);
    std::size_t pending() const { return answers_.size(); }

    void BeginFrame() override;

private:
    struct Answer {
        std::uint64_t frame;
        double due;
        std::uint64_t order;
        std::function<void()> deliver;
    };
    std::vector<Answer> answers_;
    std::uint64_t next_ = 0;
};

}  // namespace platform
