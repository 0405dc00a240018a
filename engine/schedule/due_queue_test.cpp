/*
 * Checks DueQueue against a std::priority_queue that is fed the same entries, then checks assign
 * alone. Both containers order by the same `operator>`, so a difference in the popped numbers
 * points at how DueQueue splits entries between its run and its heap.
 */
#include "engine/schedule/due_queue.h"

#include <cstdint>
#include <queue>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Entry {
    double due;
    std::uint64_t seq;
    // The rising `seq` breaks ties on `due`, so no two entries rank equal and comparing `seq` at
    // the front is an exact check.
    bool operator>(const Entry& other) const { return due != other.due ? due > other.due : seq > other.seq; }
};

// Pops and pushes interleaved, as waits end and new ones begin, must come out as a plain heap
// gives them, whether the waits arrive in order, in runs or at random.
TEST(DueQueue, GivesTheHeapsOrderForAnyMixOfPushesAndPops) {
    for (const int spread : {0, 1, 3, 100}) {
        std::mt19937 random(static_cast<unsigned>(spread));
        DueQueue<Entry> queue;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
        std::uint64_t seq = 0;
        double now = 0.0;
        for (int step = 0; step < 5000; ++step) {
            if (random() % 3 != 0 || heap.empty()) {
                // With spread 0 the dues never fall, so everything stays in the ring; wider
                // spreads send entries due before the run's back to the heap.
                const Entry entry{now + 1.0 + static_cast<double>(spread ? random() % spread : 0), ++seq};
                queue.push(entry);
                heap.push(entry);
                continue;
            }
            ASSERT_EQ(queue.size(), heap.size());
            EXPECT_EQ(queue.top().seq, heap.top().seq) << "spread " << spread << ", step " << step;
            now = queue.top().due;
            queue.pop();
            heap.pop();
        }
        for (; !heap.empty(); heap.pop(), queue.pop()) ASSERT_EQ(queue.top().seq, heap.top().seq);
        EXPECT_TRUE(queue.empty());
    }
}

TEST(DueQueue, AssignReplacesEveryEntry) {
    DueQueue<Entry> queue;
    queue.push({1.0, 1});
    queue.push({5.0, 2});
    queue.assign({{3.0, 7}, {2.0, 9}});
    // Starts a new run after assign emptied the old one, so the pops cross from heap (2.0, 3.0) to
    // run (4.0).
    queue.push({4.0, 10});
    std::vector<std::uint64_t> order;
    for (; !queue.empty(); queue.pop()) order.push_back(queue.top().seq);
    EXPECT_EQ(order, (std::vector<std::uint64_t>{9, 7, 10}));
}

}  // namespace
}  // namespace engine
