#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/schedule/due_queue.h"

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
        std::function<void()> call;
    };
    // The calls of one owner by name, each name's in the order they were added.
    using OwnerCalls = std::unordered_map<std::string, std::vector<std::uint64_t>>;

    static std::uint64_t Key(ObjectId owner) { return std::uint64_t{owner.index} << 32 | owner.generation; }
    static ObjectId OwnerOf(std::uint64_t key) {
        return {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
    }
    void Remove(std::uint64_t seq);
    void Queue(double due, std::uint64_t seq);
    void SweepGoneOwners();

    // When each call is due, earliest first and in the order of adding on a tie. An entry
    // whose call was cancelled or moved on is skipped when it comes up.
    struct Due {
        double due;
        std::uint64_t seq;
        bool operator>(const Due& other) const { return due != other.due ? due > other.due : seq > other.seq; }
    };

    // Keyed by the order of adding, so a behaviour's cancel needs no walk over everyone's calls.
    std::unordered_map<std::uint64_t, Call> calls_;
    // A call re-armed every frame takes the place of one that has run: finished calls keep
    // their node, and a live owner keeps its name lists, so the steady state allocates nothing.
    std::vector<std::unordered_map<std::uint64_t, Call>::node_type> freeCalls_;
    std::unordered_map<std::uint64_t, OwnerCalls> byOwner_;
    std::size_t sweepAt_ = 64;  // owner lists kept before those of destroyed owners are swept
    std::vector<std::uint64_t> dueScratch_;
    DueQueue<Due> queue_;
    std::uint64_t seq_ = 0;
};

}  // namespace engine
