#include "engine/schedule/invoke_scheduler.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace engine {

void InvokeScheduler::Add(ObjectId owner, const std::string& name, double due, double period,
                          std::function<void()> call) {
    const std::uint64_t seq = ++seq_;
    calls_.emplace(seq, Call{owner, name, due, period, std::move(call)});
    byOwner_[Key(owner)][name].push_back(seq);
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

void InvokeScheduler::Run(double now) {
    const DispatchScope scope;
    std::vector<ObjectId> gone;
    for (const auto& [key, names] : byOwner_)
        if (!ObjectTable::Find(OwnerOf(key))) gone.push_back(OwnerOf(key));
    for (const ObjectId owner : gone) Cancel(owner);
    std::vector<std::tuple<double, std::uint64_t>> due;
    for (const auto& [seq, c] : calls_)
        if (c.due <= now) due.emplace_back(c.due, seq);
    std::sort(due.begin(), due.end());
    for (const auto& [when, seq] : due) {
        // A call may have been cancelled or re-added by an earlier one.
        const auto it = calls_.find(seq);
        if (it == calls_.end() || !ObjectTable::Find(it->second.owner)) continue;
        std::function<void()> call = it->second.call;
        const std::string name = it->second.name;
        if (it->second.period > 0.0) {
            it->second.due += it->second.period;
        } else {
            Remove(seq);
        }
        RunGuarded(fmt::format("named call '{}'", name), call);
    }
}

}  // namespace engine
