#pragma once
#include <cstddef>
#include <functional>
#include <queue>
#include <vector>

namespace engine {

// Entries by due order, least first, where `Entry` orders with `>`. Waits of one length pushed
// in turn come in order, so such a run is kept as a plain queue and costs no heap work; the
// rest sit on a heap and the two fronts are compared on each look. The run is a ring that only
// grows, so a steady flow of waits allocates nothing.
template <class Entry> class DueQueue {
public:
    bool empty() const { return runCount_ == 0 && heap_.empty(); }
    std::size_t size() const { return runCount_ + heap_.size(); }

    void push(const Entry& entry) {
        if (runCount_ == 0 || !(RunBack() > entry)) {
            PushRun(entry);
            return;
        }
        heap_.push(entry);
    }

    const Entry& top() const { return FromRun() ? ring_[runFront_] : heap_.top(); }

    void pop() {
        if (FromRun()) {
            runFront_ = (runFront_ + 1) & (ring_.size() - 1);
            --runCount_;
            return;
        }
        heap_.pop();
    }

    // Replaces every entry.
    void assign(std::vector<Entry> entries) {
        runFront_ = 0;
        runCount_ = 0;
        heap_ = Heap(std::greater<>(), std::move(entries));
    }

private:
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

    bool FromRun() const { return runCount_ != 0 && (heap_.empty() || heap_.top() > ring_[runFront_]); }

    const Entry& RunBack() const { return ring_[(runFront_ + runCount_ - 1) & (ring_.size() - 1)]; }

    // The ring's size is a power of two, so a place wraps by a mask.
    void PushRun(const Entry& entry) {
        if (runCount_ == ring_.size()) Grow();
        ring_[(runFront_ + runCount_) & (ring_.size() - 1)] = entry;
        ++runCount_;
    }

    void Grow() {
        std::vector<Entry> larger(ring_.empty() ? 64 : ring_.size() * 2);
        for (std::size_t i = 0; i < runCount_; ++i) larger[i] = ring_[(runFront_ + i) & (ring_.size() - 1)];
        ring_.swap(larger);
        runFront_ = 0;
    }

    std::vector<Entry> ring_;
    std::size_t runFront_ = 0;
    std::size_t runCount_ = 0;
    Heap heap_;
};

}  // namespace engine
