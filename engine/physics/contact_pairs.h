#pragma once
// The bookkeeping the 3D and 2D worlds share for contact calls: touching pairs kept sorted by
// their colliders' join order, what changed since the last step, and the calls to one side.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/core/behaviour.h"
#include "engine/core/fault.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine::physics_detail {

enum class ContactPhase { Enter, Stay, Exit };

template <class Pair> struct ContactEvent {
    ContactPhase phase;
    Pair pair;
};

// Pairs have `first` and `second`, the join orders of their two colliders, and `trigger`.
template <class Pair> bool PairBefore(const Pair& x, const Pair& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
}

// Enter for new pairs, exit for gone ones (and both for a pair that turned trigger or back),
// stay for lasting pairs that `stays` lets through; in pair order.
template <class Pair, class Stays>
std::vector<ContactEvent<Pair>> ComparePairs(const std::vector<Pair>& before, const std::vector<Pair>& now,
                                             Stays stays) {
    std::vector<ContactEvent<Pair>> events;
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && PairBefore(before[i], now[j]))) {
            events.push_back({ContactPhase::Exit, before[i++]});
            continue;
        }
        if (i == before.size() || PairBefore(now[j], before[i])) {
            events.push_back({ContactPhase::Enter, now[j++]});
            continue;
        }
        if (before[i].trigger != now[j].trigger) {
            events.push_back({ContactPhase::Exit, before[i]});
            events.push_back({ContactPhase::Enter, now[j]});
        } else if (stays(now[j])) {
            events.push_back({ContactPhase::Stay, now[j]});
        }
        ++i;
        ++j;
    }
    return events;
}

template <class Pair> bool PairCurrent(const std::vector<Pair>& pairs, const Pair& pair) {
    const auto found = std::lower_bound(pairs.begin(), pairs.end(), pair, PairBefore<Pair>);
    return found != pairs.end() && !PairBefore(pair, *found) && found->trigger == pair.trigger;
}

// Takes out and returns the pairs of the collider that joined as `order`.
template <class Pair> std::vector<Pair> DropPairs(std::vector<Pair>& pairs, std::uint64_t order) {
    std::vector<Pair> ended;
    std::erase_if(pairs, [&](const Pair& pair) {
        const bool involved = pair.first == order || pair.second == order;
        if (involved) ended.push_back(pair);
        return involved;
    });
    return ended;
}

// Calls every live listening behaviour of the side's objects (its collider's and its body's).
// Each call looks its objects up again, as an earlier call may have destroyed them; an
// object going inactive or away hears nothing more, though its behaviours are still switching
// off.
template <class ColliderT, class MayListen, class Call>
void CallSide(const std::array<GameObject*, 2>& audience, ObjectId self, ObjectId other, const char* name,
              MayListen mayListen, Call call) {
    std::vector<ObjectId> targets;
    for (const GameObject* object : audience) {
        if (!object) continue;
        for (const auto& component : object->components())
            if (mayListen(*component)) targets.push_back(component->id());
    }
    for (ObjectId id : targets) {
        auto* behaviour = static_cast<Behaviour*>(ObjectTable::Find(id));
        auto* otherCollider = static_cast<ColliderT*>(ObjectTable::Find(other));
        if (!otherCollider || !ObjectTable::Find(self)) return;
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (!behaviour->gameObject()->activeInHierarchy() || behaviour->gameObject()->destroyRequested()) continue;
        try {
            call(*behaviour, *otherCollider);
        } catch (...) {
            ReportFault(fmt::format("{}.{} on '{}'", behaviour->TypeName(), name, behaviour->gameObject()->name),
                        std::current_exception());
        }
    }
}

}  // namespace engine::physics_detail
