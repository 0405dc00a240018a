/*
 * Tests the reuse of routine frames, first by calling Take and Give directly and then through
 * coroutines started on a behaviour. The direct test compares the pointers themselves; the
 * coroutine test compares the address of a local inside each frame and counts live locals to see
 * that stopped routines are cleaned up.
 */
#include "engine/schedule/routine_frames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Kept frames go out newest first, only within their size class, and never twice.
TEST(RoutineFrames, KeptFramesComeBackNewestFirstWithinTheirSizeClass) {
    struct Case {
        std::size_t given;
        std::size_t taken;
        bool sameClass;
    };
    // Classes are 16 bytes wide: sizes 1 to 16 share class 0 and 17 to 32 share class 1. Sizes 100
    // and 97 both give class 6, while 1008 gives 62 and 1009 gives 63. Size 1025 is above the
    // largest class and comes from the heap.
    const Case cases[] = {
        {1, 16, true},       {16, 1, true},       {16, 17, false},   {17, 32, true},
        {100, 97, true},     {1023, 1024, true},  {1008, 1009, false}, {1024, 1025, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.given << " then " << c.taken);
        void* older = RoutineFrames::Take(c.given);
        void* newer = RoutineFrames::Take(c.given);
        ASSERT_NE(older, newer);
        RoutineFrames::Give(older, c.given);
        RoutineFrames::Give(newer, c.given);
        void* first = RoutineFrames::Take(c.taken);
        void* second = RoutineFrames::Take(c.taken);
        EXPECT_NE(first, second);
        if (c.sameClass) {
            EXPECT_EQ(first, newer);
            EXPECT_EQ(second, older);
        } else {
            EXPECT_TRUE(first != newer && first != older && second != newer && second != older);
        }
        RoutineFrames::Give(first, c.taken);
        RoutineFrames::Give(second, c.taken);
        if (c.sameClass) continue;
        // Takes of another class must have left both frames on their list, still newest first.
        EXPECT_EQ(RoutineFrames::Take(c.given), newer);
        EXPECT_EQ(RoutineFrames::Take(c.given), older);
        RoutineFrames::Give(older, c.given);
        RoutineFrames::Give(newer, c.given);
    }
}

class Host : public Behaviour {};

// Counts live instances through a shared counter, so a local that is not destroyed, or is
// destroyed twice, shows as a wrong total.
struct Counted {
    int* alive;
    explicit Counted(int* count) : alive(count) { ++*alive; }
    ~Counted() { --*alive; }
};

// Large enough that the general heap would merge neighbouring freed frames instead of reusing them
// as they were.
Routine Holding(int* alive, const void** place) {
    Counted held(alive);
    // Sits at the same offset in every frame of this coroutine, so equal addresses mean the same
    // frame was reused.
    std::array<char, 300> scratch{};
    *place = scratch.data();
    co_await WaitForSeconds{10.0f};
}

Routine Large(int* alive, bool* intact) {
    Counted held(alive);
    // At four bytes an int this is 4000 bytes, well over the 1024 limit. The values are read after
    // the wait, so they have to be kept in the frame.
    std::array<int, 1000> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i);
    co_await NextFrame{};
    *intact = std::all_of(values.begin(), values.end(), [i = 0](int v) mutable { return v == i++; });
}

TEST(RoutineFrames, EndedRoutinesLeaveTheirFramesForTheNextOnesNewestFirst) {
    testing::World world;
    auto* host = world.engine().CreateGameObject("Host")->AddComponent<Host>();
    constexpr int kCount = 100;
    int alive = 0;
    std::vector<const void*> first(kCount), second(kCount);
    for (auto& place : first) host->StartCoroutine(Holding(&alive, &place));
    // Each routine has already run to its first wait when StartCoroutine returns, since `held` is
    // built inside the body.
    EXPECT_EQ(alive, kCount);
    host->StopAllCoroutines();
    EXPECT_EQ(alive, 0) << "each stopped routine's locals end once";
    for (auto& place : second) host->StartCoroutine(Holding(&alive, &place));
    // The last frame given back goes out first, so the first routine of the second batch gets the
    // frame of the hundredth in the first.
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second) << "frames given back in start order come out in the reverse";

    bool intact = false;
    host->StartCoroutine(Large(&alive, &intact));
    world.StepFrames(2);
    EXPECT_TRUE(intact) << "a frame above the largest class keeps its locals across a wait";
    host->StopAllCoroutines();
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace engine
