#include "engine/schedule/invoke_scheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace engine {

void InvokeScheduler::Add(ObjectId owner, const std::string& name, double due, double period,
                          std::function<void()> call) {
    const std::uint64_t seq = ++seq_;
    if (freeCalls_.empty()) {
        calls_.emplace(seq, Call{});
    } else {
        auto node = std::move(freeCalls_.back());
        freeCalls_.pop_back();
        node.key() = seq;
        calls_.insert(std::move(node));
    }
    Call& added = calls_.find(seq)->second;
    added.owner = owner;
    added.name = name;
    added.due = due;
    added.period = period;
    added.call = std::move(call);
    if (byOwner_.size() >= sweepAt_) SweepGoneOwners();
    byOwner_[Key(owner)][name].push_back(seq);
    Queue(due, seq);
}

void InvokeScheduler::SweepGoneOwners() {
    std::erase_if(byOwner_, [](const auto& entry) {
        const bool idle = std::all_of(entry.second.begin(), entry.second.end(),
                                      [](const auto& named) { return named.second.empty(); });
        return idle && !ObjectTable::Find(OwnerOf(entry.first));
    });
    sweepAt_ = 2 * byOwner_.size() + 64;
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

bool InvokeScheduler::Pending(ObjectId owner) const {
    const auto found = byOwner_.find(Key(owner));
    if (found == byOwner_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const auto& named) { return !named.second.empty(); });
}

bool InvokeScheduler::Pending(ObjectId owner, const std::string& name) const {
    const auto found = byOwner_.find(Key(owner));
    if (found == byOwner_.end()) return false;
    const auto named = found->second.find(name);
    return named != found->second.end() && !named->second.empty();
}

// The owner's name lists stay for its next call; they go with the owner (Cancel).
void InvokeScheduler::Remove(std::uint64_t seq) {
    const auto it = calls_.find(seq);
    const auto owner = byOwner_.find(Key(it->second.owner));
    std::erase(owner->second.find(it->second.name)->second, seq);
    auto node = calls_.extract(it);
    node.mapped().call = nullptr;  // what the call holds goes now, not at the node's next use
    freeCalls_.push_back(std::move(node));
}

// Cancelled calls leave their entries behind; when those outnumber the live ones the queue
// is made again, so cancelling and adding every frame does not grow it.
void InvokeScheduler::Queue(double due, std::uint64_t seq) {
    queue_.push({due, seq});
    if (queue_.size() <= 2 * calls_.size() + 64) return;
    std::vector<Due> live;
    live.reserve(calls_.size());
    for (const auto& [key, c] : calls_) live.push_back({c.due, key});
    queue_.assign(std::move(live));
}

// Only the calls that are due are looked at. Those due when the run starts run in order;
// a call added or moved on by one of them waits for a later frame.
void InvokeScheduler::Run(double now) {
    const DispatchScope scope;
    std::vector<std::uint64_t> due = std::move(dueScratch_);  // a call may run a nested Run
    due.clear();
    while (!queue_.empty() && queue_.top().due <= now) {
        const Due entry = queue_.top();
        queue_.pop();
        const auto it = calls_.find(entry.seq);
        if (it == calls_.end() || it->second.due != entry.due) continue;
        if (!ObjectTable::Find(it->second.owner)) {
            Cancel(it->second.owner);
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
        // The fault's label is made only for a fault: a call every frame makes no text.
        const DispatchScope step;
        try {
            call();
        } catch (...) {
            ReportFault(fmt::format("named call '{}'", name), std::current_exception());
        }
    }
    dueScratch_ = std::move(due);
}

}  // namespace engine
