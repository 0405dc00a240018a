#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Named delayed and repeating calls of behaviours, on scaled time.
class InvokeScheduler {
public:
    void Add(ObjectId owner, const std::string& name, double due, double period, std::function<void()> call);
    void Cancel(ObjectId owner);
    void Cancel(ObjectId owner, const std::string& name);
    bool Pending(ObjectId owner) const;
    bool Pending(ObjectId owner, const std::string& name) const;
    // Runs every call due by `now`, earliest first; each call at most once per frame.
    void Run(double now);
    std::size_t count() const { return calls_.size(); }

private:
    struct Call {
        ObjectId owner;
        std::string name;
        double due;
        double period;  // 0 for a single call
        std::uint64_t seq;
        std::function<void()> call;
    };
    std::vector<Call> calls_;
    std::uint64_t seq_ = 0;
};

}  // namespace engine
