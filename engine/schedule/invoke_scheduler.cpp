#include "engine/schedule/invoke_scheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace engine {

void InvokeScheduler::Add(ObjectId owner, const std::string& name, double due, double period,
                          std::function<void()> call) {
    const std::uint64_t seq = ++seq_;
    calls_.emplace(seq, Call{owner, name, due, period, std::move(call)});
    byOwner_[Key(owner)][name].push_back(seq);
    Queue(due, seq);
}

void InvokeScheduler::Cancel(ObjectId owner) {
    const auto found = byOwner_.find(Key(owner));
    if (found == byOwner_.end()) return;
    for (const auto& [name, seqs] : found->second)
        for (const std::uint64_t seq : seqs) calls_.erase(seq);
    byOwner_.erase(found);
}

void InvokeScheduler::Cancel(ObjectId owner, const std::string& name) {
    const auto found = byOwner_.find(Key(owner));
    if (found == byOwner_.end()) return;
    const auto named = found->second.find(name);
    if (named == found->second.end()) return;
    for (const std::uint64_t seq : named->second) calls_.erase(seq);
    found->second.erase(named);
    if (found->second.empty()) byOwner_.erase(found);
}

bool InvokeScheduler::Pending(ObjectId owner) const { return byOwner_.contains(Key(owner)); }

bool InvokeScheduler::Pending(ObjectId owner, const std::string& name) const {
    const auto found = byOwner_.find(Key(owner));
    return found != byOwner_.end() && found->second.contains(name);
}

void InvokeScheduler::Remove(std::uint64_t seq) {
    const auto it = calls_.find(seq);
    const auto owner = byOwner_.find(Key(it->second.owner));
    const auto named = owner->second.find(it->second.name);
    std::erase(named->second, seq);
    if (named->second.empty()) owner->second.erase(named);
    if (owner->second.empty()) byOwner_.erase(owner);
    calls_.erase(it);
}

// Cancelled calls leave their entries behind; when those outnumber the live ones the queue
// is made again, so cancelling and adding every frame does not grow it.
void InvokeScheduler::Queue(double due, std::uint64_t seq) {
    queue_.push({due, seq});
    if (queue_.size() <= 2 * calls_.size() + 64) return;
    std::vector<Due> live;
    live.reserve(calls_.size());
    for (const auto& [key, c] : calls_) live.push_back({c.due, key});
    queue_ = decltype(queue_)(std::greater<>(), std::move(live));
}

// Only the calls that are due are looked at. Those due when the run starts run in order;
// a call added or moved on by one of them waits for a later frame.
void InvokeScheduler::Run(double now) {
    const DispatchScope scope;
    std::vector<std::uint64_t> due;
    while (!queue_.empty() && queue_.top().due <= now) {
        const Due entry = queue_.top();
        queue_.pop();
        const auto it = calls_.find(entry.seq);
        if (it == calls_.end() || it->second.due != entry.due) continue;
        if (!ObjectTable::Find(it->second.owner)) {
            Remove(entry.seq);
            continue;
        }
        due.push_back(entry.seq);
    }
    for (const std::uint64_t seq : due) {
        // A call may have been cancelled or re-added by an earlier one.
        const auto it = calls_.find(seq);
        if (it == calls_.end() || !ObjectTable::Find(it->second.owner)) continue;
        std::function<void()> call = it->second.call;
        const std::string name = it->second.name;
        if (it->second.period > 0.0) {
            it->second.due += it->second.period;
            Queue(it->second.due, seq);
        } else {
            Remove(seq);
        }
        RunGuarded(fmt::format("named call '{}'", name), call);
    }
}

}  // namespace engine
