/*
 * Runs the same two-object scene under each claim policy and checks who holds the slot and whether
 * the second object survives. The probe reads its policy from a static, because its Awake runs
 * during the load, before the test can reach the component.
 */
#include "engine/core/singleton_claim.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/register_type.h"
#include "engine/testing/world.h"

namespace engine {
namespace {

// Claims with the policy the test sets before the scene wakes.
class ClaimProbe : public Behaviour {
public:
    static inline Ref<ClaimProbe> slot;
    static inline SingletonClaim policy = SingletonClaim::FirstWins;
    bool claimed = false;
    void Awake() override { claimed = ClaimSingleton(slot, this, policy); }
};
ENGINE_COMPONENT(ClaimProbe);

struct ClaimCase {
    // One row: the policy, the name of the object expected to hold the slot, and whether the
    // second object is still there a frame later.
    SingletonClaim policy;
    const char* holder;
    bool copyStays;
};

TEST(ClaimSingleton, EachPolicySettlesTwoCopiesItsOwnWay) {
    const ClaimCase cases[] = {
        {SingletonClaim::FirstWins, "First", true},
        {SingletonClaim::LastWins, "Second", true},
        {SingletonClaim::FirstWinsDestroyCopy, "First", false},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.holder + std::string(c.copyStays ? ", copy stays" : ", copy goes"));
        testing::World world;
        // The slot is static and outlives a world, so it is emptied before the next case; the
        // policy must also be set before the load wakes the probes.
        ClaimProbe::slot = nullptr;
        ClaimProbe::policy = c.policy;
        ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Two", "objects": [
            {"name": "First", "components": [{"type": "ClaimProbe"}]},
            {"name": "Second", "components": [{"type": "ClaimProbe"}]}]})"));
        // Lets the end of the frame pass, when a losing copy's object is removed.
        world.StepFrames(1);
        ASSERT_TRUE(ClaimProbe::slot);
        EXPECT_EQ(ClaimProbe::slot->gameObject()->name, c.holder);
        EXPECT_TRUE(ClaimProbe::slot->claimed);
        EXPECT_EQ(world.Find("Second") != nullptr, c.copyStays);
        // Claiming again with the holder must succeed under all three policies, including the one
        // that destroys copies.
        EXPECT_TRUE(ClaimSingleton(ClaimProbe::slot, ClaimProbe::slot.get(), c.policy)) << "the holder is no copy";
    }
}

}  // namespace
}  // namespace engine
