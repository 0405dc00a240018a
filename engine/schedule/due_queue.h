#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <queue>
#include <vector>

namespace engine {

// Entries by due order, least first, where `Entry` orders with `>`. Waits of one length pushed
// in turn come in order, so such a run is kept as a plain queue and costs no heap work; the
// rest sit on a heap and the two fronts are compared on each look.
template <class Entry> class DueQueue {
public:
    bool empty() const { return run_.empty() && heap_.empty(); }
    std::size_t size() const { return run_.size() + heap_.size(); }

    void push(const Entry& entry) {
        if (run_.empty() || !(run_.back() > entry)) {
            run_.push_back(entry);
            return;
        }
        heap_.push(entry);
    }

    const Entry& top() const { return FromRun() ? run_.front() : heap_.top(); }

    void pop() {
        if (FromRun()) {
            run_.pop_front();
            return;
        }
        heap_.pop();
    }

    // Replaces every entry.
    void assign(std::vector<Entry> entries) {
        run_.clear();
        heap_ = Heap(std::greater<>(), std::move(entries));
    }

private:
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

    bool FromRun() const { return !run_.empty() && (heap_.empty() || heap_.top() > run_.front()); }

    std::deque<Entry> run_;
    Heap heap_;
};

}  // namespace engine
