/*
 * Checks the on-demand singleton against a small test world: creation when no manager exists,
 * survival across scene loads, removal of a later copy, and a look-up that comes before the
 * manager wakes. The static instance is shared by all the tests and none of them resets it, so
 * each starts from whatever handle the previous world left behind.
 */
#include "engine/core/generic_singleton_class.h"

#include <gtest/gtest.h>

#include "engine/testing/world.h"

#include "engine/core/register_type.h"

namespace engine {
namespace {

class SingletonProbe : public GenericSingletonClass<SingletonProbe> {
public:
    // Tells a manager read from scene data (2) from one made on demand (0).
    int mark = 0;
    template <class F> void Fields(F& f) { f("mark", mark); }
};
ENGINE_COMPONENT(SingletonProbe);

// Asks for the manager while its scene is still waking, before the manager itself woke.
class SingletonEarlyCaller : public Behaviour {
public:
    void Awake() override { found = SingletonProbe::Instance(); }
    engine::Ref<SingletonProbe> found;
};
ENGINE_COMPONENT(SingletonEarlyCaller);

constexpr const char* kEmptyScene = R"({"name": "Empty", "objects": []})";
constexpr const char* kSceneWithProbe = R"({"name": "WithProbe", "objects": [
    {"name": "Probe", "components": [{"type": "SingletonProbe", "mark": 2}]}]})";

TEST(GenericSingletonClass, InstanceMakesOneObjectNamedAfterTheTypeThatOutlivesLoads) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kEmptyScene));
    SingletonProbe* made = SingletonProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "SingletonProbe");
    EXPECT_EQ(SingletonProbe::Instance(), made);

    // The second load would take the manager with it if Awake had not marked its object to be
    // kept.
    ASSERT_TRUE(world.LoadSceneJson(kEmptyScene, "scenes/Other.json"));
    world.StepFrames(1);
    EXPECT_EQ(SingletonProbe::Instance(), made);
    EXPECT_EQ(engine::FindObjectsOfType<SingletonProbe>().size(), 1u);
}

TEST(GenericSingletonClass, ALaterSceneLosesItsCopy) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kSceneWithProbe));
    SingletonProbe* first = SingletonProbe::Instance();
    // A mark of 2 shows that Instance found the scene's component and did not create a new one.
    ASSERT_EQ(first->mark, 2);

    ASSERT_TRUE(world.LoadSceneJson(kSceneWithProbe, "scenes/Again.json"));
    // The copy is only marked for destruction when it wakes; the frame has to end before the count
    // drops to one.
    world.StepFrames(1);
    EXPECT_EQ(SingletonProbe::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<SingletonProbe>().size(), 1u);
}

TEST(GenericSingletonClass, FoundBeforeItWokeIsNoDuplicate) {
    engine::testing::World world;
    // The caller is listed before the probe, so its Awake stores the probe in the slot first. When
    // the probe then wakes, it finds itself there and must keep its object.
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Early", "objects": [
        {"name": "Probe", "components": [{"type": "SingletonEarlyCaller"}, {"type": "SingletonProbe"}]}]})"));
    world.StepFrames(1);
    engine::GameObject* probe = world.Find("Probe");
    ASSERT_NE(probe, nullptr);
    auto* caller = probe->GetComponent<SingletonEarlyCaller>();
    ASSERT_TRUE(caller->found);
    EXPECT_EQ(SingletonProbe::Instance(), caller->found.get());
    EXPECT_EQ(engine::FindObjectsOfType<SingletonProbe>().size(), 1u);
}

}  // namespace
}  // namespace engine
