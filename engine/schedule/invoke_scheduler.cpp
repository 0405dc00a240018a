#include "engine/schedule/invoke_scheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace engine {

void InvokeScheduler::Add(ObjectId owner, const std::string& name, double due, double period,
                          std::function<void()> call) {
    calls_.push_back({owner, name, due, period, ++seq_, std::move(call)});
}

void InvokeScheduler::Cancel(ObjectId owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner; });
}

void InvokeScheduler::Cancel(ObjectId owner, const std::string& name) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner && c.name == name; });
}

bool InvokeScheduler::Pending(ObjectId owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.owner == owner; });
}

bool InvokeScheduler::Pending(ObjectId owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void InvokeScheduler::Run(double now) {
    const DispatchScope scope;
    std::erase_if(calls_, [](const Call& c) { return !ObjectTable::Find(c.owner); });
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& c : calls_)
        if (c.due <= now) due.emplace_back(c.due, c.seq);
    std::sort(due.begin(), due.end());
    for (const auto& [when, seq] : due) {
        // A call may have been cancelled or re-added by an earlier one.
        auto it = std::find_if(calls_.begin(), calls_.end(), [seq = seq](const Call& c) { return c.seq == seq; });
        if (it == calls_.end() || !ObjectTable::Find(it->owner)) continue;
        std::function<void()> call = it->call;
        const std::string name = it->name;
        if (it->period > 0.0) {
            it->due += it->period;
        } else {
            calls_.erase(it);
        }
        RunGuarded(fmt::format("named call '{}'", name), call);
    }
}

}  // namespace engine
