/*
 * Checks the toolkit utilities against a simulated engine: a test that needs one builds a World,
 * loads a scene from inline JSON, calls QOR_Utilities and then looks at the objects, the log or
 * the global Time values. The World has to exist before the utilities are called, because their
 * pool root, routine host, entity cache and issued ids are kept as state of the running engine.
 * Time moves only when a test steps the World, so a routine started on the host gets as far as its
 * first wait and then stands still until the next step. Each scene text places its objects so that
 * one wrong rule, such as a wrong distance or order, changes the expected list.
 */
#include "combat/core/qor_utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"

#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_outline_glow_renderer.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities_state.h"
#include "engine/core/object_api.h"
#include "engine/engine.h"
#include "engine/math/vec.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

using engine::Time;

// Loaded as a second scene, it takes away what the first one owned, so whatever is still there
// afterwards does not depend on a scene.
constexpr const char* kEmptyScene = R"({"name": "Empty", "objects": []})";

// Holds the three ways a look-up can go: Knight carries its component on the root, Rig carries it
// on a child marked isChildInHierarchy, and Crate has no toolkit component at all. The tests rely
// on the nesting, for instance on Hand being two levels below Knight, so that its direct parent is
// not an entity.
constexpr const char* kCharacters = R"({"name": "Characters", "objects": [
  {"name": "Knight", "components": [{"type": "QOR_StateManager"}], "children": [
    {"name": "Arm", "children": [{"name": "Hand"}]}]},
  {"name": "Rig", "children": [{"name": "Body", "components": [{"type": "QOR_Controller", "isChildInHierarchy": true}]}]},
  {"name": "Crate", "tag": "Respawn", "children": [{"name": "Lid"}]}
]})";

// This goes through the entity cache and is more than a plain read: a look-up made after the flush
// interval empties the cache first, so the place of a call within a test matters.
std::shared_ptr<QOR_IEntity> Entity(engine::GameObject* object) { return QOR_Utilities::GetStaticQOREntity(object); }

// Steps one frame of `seconds` of game time at full speed.
void StepGameSeconds(engine::testing::World& world, float seconds) {
    // The cap on one frame's time is raised above the 600 and 900 second steps used below, so a
    // single step can move the clock by the whole amount. The clock tests compare with exact
    // values and would fail on a shortened step.
    Time::maximumDeltaTime = 1000.0f;
    world.engine().Step(seconds);
}

// ---------------------------------------------------------------- pool root and routine host

TEST(QORPool, FirstReadCreatesTheRootWithOneHostAndLogsOnce) {
    engine::testing::World world;
    // The order counts here: this first read has to do the creating, and the read further down has
    // to return the same pointer.
    engine::GameObject* pool = QOR_Utilities::qorPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name, "QOR*_Pool");
    EXPECT_EQ(pool->GetComponents<QOR_MbSurrogate>().size(), 1u);
    EXPECT_EQ(QOR_Utilities::qorPool(), pool);
    // Two reads came before this, so a count of 1 shows that the second neither created nor
    // reported anything.
    EXPECT_EQ(world.log().Count("A pool of ability objects (QOR*_Pool) has been created automatically"), 1);
}

TEST(QORPool, RootAndItsParkedObjectsSurviveSceneLoads) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCharacters));
    // No delay is given and the crate becomes a child of the pool at once, which is why it can be
    // fetched as child 0 two lines on.
    QOR_Utilities::PoolObject(world.Find("Crate"));
    // Both objects are held by Ref and not by raw pointer, so that after the scene change the
    // handles themselves can be asked whether their objects still live.
    const engine::Ref<engine::GameObject> pool = QOR_Utilities::qorPool();
    const engine::Ref<engine::GameObject> crate = pool->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(world.LoadSceneJson(kEmptyScene));
    EXPECT_TRUE(pool);
    EXPECT_TRUE(crate);
    EXPECT_EQ(QOR_Utilities::qorPool(), pool.get());
}

TEST(QORPool, ADestroyedRootIsMadeAgain) {
    engine::testing::World world;
    // The root is destroyed behind the utilities' back. The next call must notice the dead
    // reference and build a new root instead of handing out the old one.
    engine::DestroyImmediate(QOR_Utilities::qorPool());
    EXPECT_NE(QOR_Utilities::qorPool(), nullptr);
    // One message comes from the call whose result was destroyed and one from the call that
    // replaced it. The search text is only a part of the message, which is enough for Count.
    EXPECT_EQ(world.log().Count("has been created automatically"), 2);
}

// Follows the choice of host through three candidates: a surrogate on a root object is taken, one
// nested below Player is passed over, and the pool root steps in when no usable one is left.
// Routines started on the host depend on this choice, as they have to outlast the scene.
TEST(QORHost, HostIsAlwaysThereAndNeverAnObjectTheSceneOwns) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Hosts", "objects": [
      {"name": "Player", "components": [{"type": "QOR_StateManager"}],
       "children": [{"name": "Nested", "components": [{"type": "QOR_MbSurrogate"}]}]},
      {"name": "Keeper", "components": [{"type": "QOR_MbSurrogate"}]}]})"));
    QOR_MbSurrogate& keeper = QOR_Utilities::mbSurrogate();
    EXPECT_EQ(keeper.gameObject()->name, "Keeper") << "a root host keeps itself across loads";
    // Keeper is only switched off, not destroyed, so its reference is still valid. The next call
    // therefore has to test for activity as well as for existence, or it would return a host that
    // is inactive.
    keeper.gameObject()->SetActive(false);
    QOR_MbSurrogate& next = QOR_Utilities::mbSurrogate();
    EXPECT_EQ(next.gameObject()->name, "QOR*_Pool") << "the nested host would die with its scene";
    EXPECT_TRUE(next.gameObject()->activeInHierarchy());
}

TEST(QORHost, RoutinesOnTheHostRunOnAfterASceneLoad) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCharacters));
    // Half speed with a duration of 1 s climbs back in (1 - 0.5) * 1 = 0.5 s of real time. The 0.6
    // s stepped after the second load is just enough, so a routine lost with the first scene would
    // leave the scale below 1.
    QOR_Utilities::mbSurrogate().StartCoroutine(QOR_Utilities::ModifyGameSpeed(0.5f, 1.0f, 0.0f));
    ASSERT_TRUE(world.LoadSceneJson(kEmptyScene));
    world.StepSeconds(0.6f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

// ---------------------------------------------------------------- pooling

TEST(QORPoolObject, NoObjectDoesNothing) {
    engine::testing::World world;
    // Both the immediate and the delayed path are given no object. The log count then shows that
    // neither went as far as creating the pool root, since the check for an object comes before
    // the first use of the pool.
    QOR_Utilities::PoolObject(nullptr, 0.0f);
    QOR_Utilities::PoolObject(nullptr, 2.0f);
    EXPECT_EQ(world.log().Count("has been created automatically"), 0);
}

TEST(QORPoolObject, InactiveObjectIsParkedAtOnceButNotLater) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "P", "objects": [
      {"name": "Now", "active": false, "transform": {"position": [3, 4, 5]}},
      {"name": "Later", "active": false}]})"));
    // The roots come in the order of the scene text, so index 0 is Now and index 1 is Later.
    const engine::Ref<engine::GameObject> now = world.engine().activeScene().GetRootGameObjects()[0];
    const engine::Ref<engine::GameObject> later = world.engine().activeScene().GetRootGameObjects()[1];
    QOR_Utilities::PoolObject(now.get(), 0.0f);
    QOR_Utilities::PoolObject(later.get(), 2.0f);
    // Three seconds take the clock past the 2 s delay, so Later has had its chance to be parked
    // when its parent is checked.
    world.StepSeconds(3.0f);
    EXPECT_EQ(now->transform()->parent(), QOR_Utilities::qorPool()->transform());
    // Parking changes the parent but must not move the object, so its local position has to be
    // worked out again against the pool root.
    EXPECT_EQ(now->transform()->position(), engine::Vector3(3, 4, 5)) << "keeps its world placement";
    EXPECT_FALSE(now->activeSelf());
    EXPECT_EQ(later->transform()->parent(), nullptr) << "inactive at the start of the delay: left alone";
}

// Adds up the delay in game time: 1.4 s at full speed, nothing for the 5 s spent at scale 0, then
// 0.2 s more. That makes 1.6 s against a delay of 1.5 s, while a delay in real time would have
// ended during the pause.
TEST(QORPoolObject, ActiveObjectStaysOutForItsDelayOfGameTime) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCharacters));
    const engine::Ref<engine::GameObject> crate = world.Find("Crate");
    QOR_Utilities::PoolObject(crate.get(), 1.5f);
    world.StepSeconds(1.4f);
    EXPECT_TRUE(crate->activeSelf());
    Time::timeScale = 0.0f;
    world.StepSeconds(5.0f);
    EXPECT_TRUE(crate->activeSelf()) << "game time stands still";
    Time::timeScale = 1.0f;
    world.StepSeconds(0.2f);
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_EQ(crate->transform()->parent(), QOR_Utilities::qorPool()->transform());
}

// ---------------------------------------------------------------- countdown, idle pick, shuffle

// The countdown runs on the host; `hitStop` and `abort` are flipped between frames.
struct Countdown {
    bool hitStop = false;
    bool abort = false;
    // The remaining time passed to each step call, in order. An undisturbed countdown from 0.5 s
    // gives 0.5, 0.3 and 0.1.
    std::vector<float> steps;
    engine::Coroutine run;
    void Start(float seconds) {
        // The three callbacks capture this, so a Countdown must stay where it is, neither moved
        // nor destroyed, for as long as its routine runs.
        run = QOR_Utilities::mbSurrogate().StartCoroutine(QOR_Utilities::HitStopCountdown(
            seconds, [this] { return hitStop; }, [this] { return abort; },
            [this](float remaining) { steps.push_back(remaining); }));
    }
    // The answer comes from the engine's scheduler by routine id, so it also holds for a routine
    // that finished inside StartCoroutine, before any frame was stepped.
    bool Done(engine::testing::World& world) const { return world.engine().routines().Finished(run.id()); }
};

// Follows 0.5 s through a hit stop. The first wait of 0.2 s ends before the hit stop begins,
// leaving 0.3 s. Waits that end during the 0.6 s hit stop take nothing off, and afterwards a wait
// of 0.2 s and one of 0.1 s use up the rest.
TEST(QORHitStopCountdown, CountsStepsOfAFifthAndHoldsWhileTheHitStopLasts) {
    engine::testing::World world;
    Countdown countdown;
    countdown.Start(0.5f);
    world.StepSeconds(0.21f);
    countdown.hitStop = true;
    world.StepSeconds(0.6f);
    EXPECT_FALSE(countdown.Done(world)) << "waits ending in the hit stop do not count";
    countdown.hitStop = false;
    world.StepSeconds(0.41f);
    EXPECT_TRUE(countdown.Done(world));
    // Without the hit stop there would be three steps. A fourth shows that a wait which did not
    // count calls the step again with the same remaining time.
    ASSERT_GE(countdown.steps.size(), 4u);
    EXPECT_FLOAT_EQ(countdown.steps.front(), 0.5f);
    // A small tolerance is needed because taking 0.2 from 0.5 twice in float does not give exactly
    // 0.1.
    EXPECT_NEAR(countdown.steps.back(), 0.1f, 1e-5f) << "the last wait is what is left";
}

TEST(QORHitStopCountdown, EndsAtOnceForNothingAndEarlyWhenAborted) {
    engine::testing::World world;
    Countdown none;
    none.Start(0.0f);
    // No frame has been stepped yet. StartCoroutine runs the routine up to its first wait, and
    // with zero seconds there is no wait to reach.
    EXPECT_TRUE(none.Done(world));
    Countdown aborted;
    aborted.Start(5.0f);
    world.StepSeconds(0.3f);
    aborted.abort = true;
    world.StepSeconds(0.25f);
    EXPECT_TRUE(aborted.Done(world));
    EXPECT_EQ(aborted.steps.size(), 1u) << "no step runs after the abort is seen";
}

TEST(QORRandomIdleObject, PicksOnlyInactiveMembersAndNoneWhenAllAreOut) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "P", "objects": [
      {"name": "Out"}, {"name": "Parked", "active": false}]})"));
    // The empty entry in the middle stands for a pooled object that is gone. The pick has to step
    // over it without reading its active state.
    std::vector<engine::Ref<engine::GameObject>> pool{world.Find("Out"), nullptr, world.Find("Parked")};
    // Only one member is idle, so the random pick has a single right answer. Repeating it makes it
    // likely that a draw which could also land on the active or the empty entry would show.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(QOR_Utilities::RandomIdleObject(pool), world.Find("Parked"));
    // This removes Parked, the last entry, and leaves one active object and one empty entry, so
    // there is nothing to choose from and the result is null.
    pool.pop_back();
    EXPECT_EQ(QOR_Utilities::RandomIdleObject(pool), nullptr);
}

// Counts draws by comparing what the generator gives next. Seed 3, a shuffle of one item and then
// a value must equal seed 3, one plain draw and then a value. The number of draws matters because
// it shifts each later random number that comes from the same seed.
TEST(QORShuffle, KeepsTheItemsAndDrawsOncePerItemALoneOneToo) {
    engine::testing::World world;
    engine::Random::InitState(3);
    std::vector<int> lone{7};
    engine::Random::Shuffle(lone);
    const float afterLone = engine::Random::value();
    engine::Random::InitState(3);
    (void)engine::Random::Range(0, 1);
    EXPECT_EQ(afterLone, engine::Random::value()) << "a one-item list takes one draw";
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    engine::Random::Shuffle(items);
    // Sorting a copy shows that no item was lost or doubled. The shuffled order itself is not
    // checked.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(lone, std::vector<int>{7});
}

// ---------------------------------------------------------------- ids

TEST(QORUniqueID, ComposesDateTimeAndRandomPart) {
    // The parts stand side by side as decimal digits: 16, 360, 5 and 7 give 1636057, where 5 is
    // the last digit of minute 45. The random part is not padded with zeros, so the length of an
    // id varies. The next case, 19, 366, 9 and 998, gives nine digits and still fits well within
    // an int.
    EXPECT_EQ(QOR_Utilities::ComposeUniqueID(2026, 360, 45, 7), 1636057);
    EXPECT_EQ(QOR_Utilities::ComposeUniqueID(2029, 366, 59, 998), 193669998);
}

TEST(QORUniqueID, NeverHandsOutAnIdTwice) {
    engine::testing::World world;
    std::tm sameMinute{};
    // The tm fields have their own offsets: tm_year counts from 1900, so 126 is 2026, and tm_yday
    // counts from 0, so 35 is the 36th day of the year.
    sameMinute.tm_year = 126;
    sameMinute.tm_yday = 35;
    sameMinute.tm_min = 40;
    std::set<int> seen;
    // With the date and minute fixed, only the random part can differ between calls, so repeats
    // have to be caught for 3000 ids to be distinct. The second member of insert's result is false
    // for a value already in the set.
    for (int i = 0; i < 3000; ++i) EXPECT_TRUE(seen.insert(QOR_Utilities::GenerateUniqueID(sameMinute)).second);
    EXPECT_GT(QOR_Utilities::GenerateUniqueID(), 0);
}

// ---------------------------------------------------------------- entity cache

class QOREntityCacheTest : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so the tests can use Find
    // results without checking them. Each test gets a fixture of its own, and with it a new World
    // and an entity cache that no other test has touched.
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kCharacters)); }
    engine::testing::World world;
};

// Comparing shared pointers checks identity: the look-ups of Arm and Hand must return the very
// facade that Knight has, not an equal one. Hand's parent is Arm, which is no entity, so only the
// step to the root can find it. Being resolved gives a child no cache entry of its own, as the
// last check shows.
TEST_F(QOREntityCacheTest, ResolvesSelfParentAndRoot) {
    auto knight = Entity(world.Find("Knight"));
    EXPECT_TRUE(QOR_Utilities::IsStaticQOREntity(world.Find("Knight")));
    EXPECT_EQ(Entity(world.Find("Knight")), knight) << "self";
    EXPECT_EQ(Entity(world.Find("Knight/Arm")), knight) << "parent";
    EXPECT_EQ(Entity(world.Find("Knight/Arm/Hand")), knight) << "root";
    EXPECT_FALSE(QOR_Utilities::IsStaticQOREntity(world.Find("Knight/Arm")));
}

TEST_F(QOREntityCacheTest, ControllerOnAChildMakesTheRootAnEntity) {
    // The controller sits on Body, but because of isChildInHierarchy the entry belongs to the
    // root. Asking for Rig itself must therefore find the controller below it.
    auto rig = Entity(world.Find("Rig"));
    EXPECT_TRUE(rig->HasQORController());
    EXPECT_EQ(Entity(world.Find("Rig")), rig);
}

// An object without toolkit components still gets a facade, but it is not kept, so callers cannot
// use its pointer as an identity. The first one is held while the second is made, so the two
// cannot share an address by chance.
TEST_F(QOREntityCacheTest, PlainObjectGetsAFreshFacadeEveryTime) {
    auto first = Entity(world.Find("Crate"));
    auto second = Entity(world.Find("Crate"));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(QOR_Utilities::IsStaticQOREntity(world.Find("Crate")));
    EXPECT_EQ(Entity(nullptr), nullptr);
}

// The flush needs more than the interval to have passed. With the last flush at 0, a look-up at
// 600 s keeps the entry since 600 - 0 is not above 600, and one at 600.5 s empties the cache and
// records 600.5. Both times are exact in float, so comparing for equality works.
TEST_F(QOREntityCacheTest, EmptiedOnTheFirstLookUpAfterTheIntervalNotAtIt) {
    auto knight = Entity(world.Find("Knight"));
    StepGameSeconds(world, 600.0f);
    ASSERT_EQ(Time::time, 600.0f);
    EXPECT_EQ(Entity(world.Find("Knight")), knight) << "at exactly 600 s";
    StepGameSeconds(world, 0.5f);
    // The old facade is still held by the test, so it stays alive after the flush and the new one
    // must have a different address. Code that keeps an entity pointer for a long time is in the
    // same position: its pointer stays valid but is no longer the cached one.
    EXPECT_NE(Entity(world.Find("Knight")), knight) << "600.5 s after the last emptying";
    EXPECT_EQ(QOR_Utilities::State().timeOfLastStaticQOREntitiesClear, 600.5f);
}

TEST_F(QOREntityCacheTest, ZeroIntervalSwitchesEmptyingOff) {
    // Zero means no flush at all, not a flush at each look-up. The 900 s stepped below would be
    // beyond the default interval of 600 s.
    QOR_Utilities::State().clearStaticQOREntitiesInterval = 0.0f;
    auto knight = Entity(world.Find("Knight"));
    StepGameSeconds(world, 900.0f);
    EXPECT_EQ(Entity(world.Find("Knight")), knight);
}

TEST_F(QOREntityCacheTest, DestroyedEntitiesLeaveTheCache) {
    Entity(world.Find("Knight"));
    Entity(world.Find("Rig"));
    ASSERT_EQ(QOR_Utilities::State().StaticQOREntities.size(), 2u);
    // Destroy only marks the object. The cache loses the entry in the sweep at the end of a frame,
    // so one frame has to be stepped before the size is read.
    engine::Destroy(world.Find("Knight"));
    world.StepFrames(1);
    EXPECT_EQ(QOR_Utilities::State().StaticQOREntities.size(), 1u);
    EXPECT_EQ(QOR_Utilities::State().StaticQOREntities.Entities().front()->gameObject()->name, "Rig");
}

// A facade remembers which components it found when it was set up, so one added later stays unseen
// until everything is set up again. The refresh works on the existing facades: the pointer taken
// before it shows the new state manager afterwards.
TEST_F(QOREntityCacheTest, ReSetupAllPicksUpComponentsAddedAtRunTime) {
    auto rig = Entity(world.Find("Rig"));
    world.Find("Rig/Body")->AddComponent<QOR_StateManager>();
    EXPECT_FALSE(rig->HasQORStateManager());
    QOR_Utilities::ReSetupAllQOREntities();
    EXPECT_TRUE(rig->HasQORStateManager());
}

// ---------------------------------------------------------------- tags

TEST_F(QOREntityCacheTest, ConvertTagsMapsTrimmedNamesAndKeepsOrder) {
    auto* controller = world.Find("Rig/Body")->GetComponent<QOR_Controller>();
    controller->enableTagConversions = true;
    // After trimming, both rules are for Enemy, and the first one wins, so Second never appears in
    // the result.
    controller->tagConversions = {{"Enemy  ", "Ally"}, {"Enemy", "Second"}};
    // Input tags are trimmed for the comparison as well, so " Enemy" becomes Ally. Boss has no
    // rule and passes through unchanged. The result has one entry for each input tag, in the same
    // order, and repeated tags are not merged.
    const auto converted = QOR_Utilities::ConvertTags(*Entity(world.Find("Rig")), {"Enemy", "Boss", " Enemy"});
    EXPECT_EQ(converted, (std::vector<std::string>{"Ally", "Boss", "Ally"}));
}

TEST_F(QOREntityCacheTest, ObjectHasTagTakesToolkitOrEngineTags) {
    // The tag is set on the component after loading and has to count at once. Arm itself carries
    // no tag, so the match can only come through the entity it belongs to.
    world.Find("Knight")->GetComponent<QOR_StateManager>()->QORTag = {"Undead"};
    EXPECT_TRUE(QOR_Utilities::ObjectHasTag(world.Find("Knight/Arm"), "Undead")) << "through the entity";
    // A list matches if one of its tags fits, here Respawn, the second. An empty list therefore
    // matches nothing, and neither does a missing object.
    EXPECT_TRUE(QOR_Utilities::ObjectHasTag(world.Find("Crate"), std::vector<std::string>{"Player", "Respawn"}));
    EXPECT_FALSE(QOR_Utilities::ObjectHasTag(world.Find("Crate"), std::vector<std::string>{}));
    EXPECT_FALSE(QOR_Utilities::ObjectHasTag(nullptr, "Respawn"));
    EXPECT_EQ(QOR_Utilities::GetAllObjectsWithTag("Respawn"), std::vector<engine::GameObject*>{world.Find("Crate")});
}

// ---------------------------------------------------------------- range search

constexpr const char* kCrowd = R"({"name": "Crowd", "objects": [
  {"name": "Far", "transform": {"position": [3, 0, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider", "radius": 0.5}]},
  {"name": "Near", "transform": {"position": [1, 0, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "CapsuleCollider", "isTrigger": true}]},
  {"name": "Rider", "transform": {"position": [2, 0, 0]}, "children": [
    {"name": "Saddle", "components": [{"type": "QOR_Controller", "isChildInHierarchy": true}, {"type": "SphereCollider"}]}]},
  {"name": "Doomed", "transform": {"position": [1.5, 0, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]},
  {"name": "QOR*_Fireball", "transform": {"position": [0.5, 0, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]},
  {"name": "Sleeper", "active": false, "transform": {"position": [0.2, 0, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]},
  {"name": "Prop", "transform": {"position": [0.1, 0, 0]}, "components": [{"type": "BoxCollider"}]},
  {"name": "Distant", "transform": {"position": [40, 0, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]}
]})";

// Turns a search result into names with its order kept, so one comparison covers both which
// entities were found and how they were sorted.
std::vector<std::string> Names(const std::vector<std::shared_ptr<QOR_IEntity>>& entities) {
    std::vector<std::string> names;
    for (const auto& entity : entities) names.push_back(entity->gameObject()->name);
    return names;
}

// Far, Near and Rider lie 3, 1 and 2 units from the origin, so the order of the scene text and the
// order by distance differ and the last argument shows its effect. The objects to be left out
// mostly lie closer, so a filter that failed would add a name to the list.
TEST(QORRangeSearch, FindsLiveEntitiesInCacheOrderOrNearestFirst) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kCrowd));
    // No frame is stepped before the first searches, so Doomed is marked for destruction but still
    // present. The search must leave it out already, and the same search after a frame must give
    // the same list.
    engine::Destroy(world.Find("Doomed"));
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 5.0f, false)), (Names_{"Far", "Near", "Rider"}))
        << "destroyed this frame, toolkit, inactive and plain objects are passed over";
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 5.0f, true)), (Names_{"Near", "Rider", "Far"}));
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 1.2f, true)), (Names_{"Near"}))
        << "measured from the entity's position";
    // The limit itself counts as inside, which is why a range of 0 still finds an entity at
    // distance 0.
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({2, 0, 0}, 0.0f, false)), (Names_{"Rider"}))
        << "range 0: only an entity exactly there";
    // A negative range needs a check of its own: compared by squares alone, -1 would act like 1
    // and find Near.
    EXPECT_TRUE(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, -1.0f, false).empty());
    world.StepFrames(1);
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 5.0f, false)), (Names_{"Far", "Near", "Rider"}));
}

// The search goes by each entity's own position: colliders play no part in it.
TEST(QORRangeSearch, FindsEntitiesByTheirOwnPositionWhateverTheirColliders) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Colliders", "objects": [
      {"name": "Bare", "transform": {"position": [1, 0, 0]}, "components": [{"type": "QOR_StateManager"}]},
      {"name": "Offset", "transform": {"position": [2, 0, 0]},
       "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider", "center": [30, 0, 0]}]},
      {"name": "Disabled", "transform": {"position": [3, 0, 0]},
       "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider", "enabled": false}]},
      {"name": "Walker", "transform": {"position": [50, 0, 0]},
       "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]}]})"));
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 4.0f, false)),
              (Names_{"Bare", "Offset", "Disabled"}));
    // The collider of Offset is centred at 2 + 30 = 32, right where this search looks, while the
    // entity itself is at 2.
    EXPECT_TRUE(QOR_Utilities::GetAllQOREntitiesInRange({32, 0, 0}, 1.0f, false).empty())
        << "not where its collider is";
    world.StepFrames(1);
    // The two moves are written in different ways, one through SetPosition and one straight to
    // localPosition, and both have to be seen without a frame in between. Walker comes from 50 to
    // 0.5, and Bare leaves for 20, beyond the range of 4.
    world.Find("Walker")->transform()->SetPosition({0.5f, 0, 0});
    world.Find("Bare")->transform()->localPosition = {20, 0, 0};
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 4.0f, true)),
              (Names_{"Walker", "Offset", "Disabled"}))
        << "moved by its transform this frame, before physics has stepped";
    // A search has already run in this frame, so a position remembered from it would still place
    // Offset at 2. Its real distance is now 40.
    world.Find("Offset")->transform()->localPosition = {0, 40, 0};
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 4.0f, true)), (Names_{"Walker", "Disabled"}))
        << "a later move in the same frame counts where it stays within its cell";
    // Walker goes back to 50 and a frame passes, after which the search must find it around its
    // new place.
    world.Find("Walker")->transform()->localPosition = {50, 0, 0};
    world.StepFrames(1);
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({50, 0, 0}, 1.0f, false)), (Names_{"Walker"}));
}

// Moves the grid never sees written to the entity itself: through a parent and by physics.
TEST(QORRangeSearch, FollowsMovesThroughAParentAndByPhysics) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Carried", "objects": [
      {"name": "Carrier", "children": [
        {"name": "Passenger", "components": [{"type": "QOR_StateManager"}]}]},
      {"name": "Thrown", "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"},
        {"type": "Rigidbody", "useGravity": false}]}]})"));
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 1.0f, false)), (Names_{"Passenger", "Thrown"}));
    // Only the carrier's own x is written. The passenger's local position stays the same while its
    // world x becomes 100, so watching the passenger's transform alone would miss the move.
    world.Find("Carrier")->transform()->localPosition.x = 100.0f;
    // At 500 units a second, 0.1 s takes the body far out of the first search's range. Gravity is
    // off, so it moves along z only.
    world.Find("Thrown")->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 500});
    world.StepSeconds(0.1f);
    EXPECT_TRUE(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 1.0f, false).empty());
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange({100, 0, 0}, 1.0f, false)), (Names_{"Passenger"}));
    // How far the body gets depends on how many physics steps fit into the time, so its position
    // is read back and searched around. The check that z is above 5 makes sure it really moved.
    const engine::Vector3 thrown = world.Find("Thrown")->transform()->position();
    ASSERT_GT(thrown.z, 5.0f);
    EXPECT_EQ(Names(QOR_Utilities::GetAllQOREntitiesInRange(thrown, 0.5f, false)), (Names_{"Thrown"}));
}

// Characters are known to searches from their wake, whatever carries them and whether or not
// anything looked them up, and again after the cache's periodic flush.
TEST(QORRangeSearch, EveryAwakeCharacterIsFoundUntouched) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Crowd", "objects": [
      {"name": "Fighter", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller"}]},
      {"name": "Brawler", "components": [{"type": "QOR_Controller"}]},
      {"name": "Rig", "components": [{"type": "QOR_StateManager"}], "children": [
        {"name": "Brain", "components": [{"type": "QOR_Controller", "isChildInHierarchy": true}]}]},
      {"name": "Dummy", "components": [{"type": "QOR_StateManager"}]},
      {"name": "Sleeper", "active": false, "components": [{"type": "QOR_StateManager"}]}]})"));
    // The names are sorted because the order of the cache is not the point here and may differ
    // after a flush. All objects are at the origin, so the range leaves none of them out. Fighter
    // and Rig each have two toolkit components and must still appear once.
    const auto names = [] {
        std::vector<std::string> found;
        for (const auto& entity : QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 10.0f, false))
            found.push_back(entity->gameObject()->name);
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::vector<std::string> awake{"Brawler", "Dummy", "Fighter", "Rig"};
    EXPECT_EQ(names(), awake);
    QOR_Utilities::State().clearStaticQOREntitiesInterval = 1.0f;
    world.StepSeconds(1.5f);
    // Only Dummy is looked up, yet all four awake characters must be found again, so emptying the
    // cache may not make the others unknown to searches.
    QOR_Utilities::GetStaticQOREntity(world.Find("Dummy"));  // a look-up past the interval flushes the cache
    EXPECT_EQ(names(), awake);
}

TEST(QORRangeSearch, WideAndHugeRangesReachEveryCell) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Spread", "objects": [
      {"name": "West", "transform": {"position": [-5000, 0, 0]}, "components": [{"type": "QOR_StateManager"}]},
      {"name": "East", "transform": {"position": [5000, 0, 3000]}, "components": [{"type": "QOR_StateManager"}]}]})"));
    // A range of 1e30 is a trap for simple arithmetic: its square is too large for a float, and a
    // cell number worked out from it is too large for an int. Both entities, about 5000 and 5831
    // units away, must still be found, and an infinite range must act the same.
    EXPECT_EQ(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, 1e30f, false).size(), 2u);
    EXPECT_EQ(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, std::numeric_limits<float>::infinity(), false).size(),
              2u);
    // Comparisons with NaN are false, so no distance counts as within such a range and the result
    // is empty.
    EXPECT_TRUE(QOR_Utilities::GetAllQOREntitiesInRange({0, 0, 0}, std::nanf(""), false).empty());
}

TEST(QORRangeSearch, ObjectBelowAnEntity) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Stack", "objects": [
      {"name": "Mount", "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]},
      {"name": "Rider", "transform": {"position": [0, 1.2, 0]},
       "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]},
      {"name": "Kite", "transform": {"position": [10, 3, 0]},
       "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]},
      {"name": "Anchor", "transform": {"position": [10, 0, 0]},
       "components": [{"type": "QOR_StateManager"}, {"type": "SphereCollider"}]}]})"));
    // Rider is 1.2 above Mount and Kite is 3 above Anchor, so the accepted height lies somewhere
    // between the two. Mount has an entity above it and none below, and must not report itself or
    // its rider.
    EXPECT_EQ(QOR_Utilities::GetObjectBelowEntity(*Entity(world.Find("Rider"))), world.Find("Mount"));
    EXPECT_EQ(QOR_Utilities::GetObjectBelowEntity(*Entity(world.Find("Mount"))), nullptr);
    EXPECT_EQ(QOR_Utilities::GetObjectBelowEntity(*Entity(world.Find("Kite"))), nullptr) << "3 above is too high";
}

// ---------------------------------------------------------------- ground tests

constexpr const char* kGround = R"({"name": "Ground", "objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Platform", "transform": {"position": [10, 1.5, 0]},
   "components": [{"type": "QOR_StateManager"}, {"type": "BoxCollider", "size": [4, 1, 4]}]},
  {"name": "QOR*_Shield", "transform": {"position": [-10, 1.5, 0]}, "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
  {"name": "Standing", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Hopping", "transform": {"position": [0, 0.5, 0]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Flying", "transform": {"position": [0, 50, 0]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "OnEntity", "transform": {"position": [10, 2, 0]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "OnShield", "transform": {"position": [-10, 2, 0]}, "components": [{"type": "QOR_StateManager"}]},
  {"name": "Knight", "transform": {"position": [5, 0, 5]}, "components": [{"type": "QOR_StateManager"},
     {"type": "CapsuleCollider", "center": [0, 1, 0]}], "children": [
     {"name": "Shield", "components": [{"type": "BoxCollider", "center": [0, 0.2, 0], "size": [0.4, 0.4, 0.4]}]}]},
  {"name": "Jumper", "transform": {"position": [-5, 1, 5]}, "components": [{"type": "QOR_StateManager"},
     {"type": "CapsuleCollider", "center": [0, 1, 0]}]},
  {"name": "Percher", "transform": {"position": [10, 2, 0]}, "components": [{"type": "QOR_StateManager"},
     {"type": "CapsuleCollider", "center": [0, 1, 0]}]}
]})";

TEST(QORGround, DistanceAndGroundedOverFlatGround) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kGround));
    // Distances are measured from 0.2 above the entity's origin: Standing, on a floor whose top is
    // at 0, gives 0.2, and Hopping at 0.5 gives 0.7. OnEntity at height 2 gives 2.2, the way down
    // to the floor, as the platform under it is passed through. Flying at 50 gives 100, the value
    // for no ground within reach.
    const struct {
        const char* entity;
        float distance;
        bool grounded;
    } cases[] = {
        {"Standing", 0.2f, true},  {"Hopping", 0.7f, false},
        {"Flying", 100.0f, false}, {"OnEntity", 2.2f, false},  // the platform is an entity, not ground
        {"OnShield", 2.2f, false},                             // the toolkit's own objects are not ground
    };
    for (const auto& c : cases) {
        engine::GameObject* object = world.Find(c.entity);
        EXPECT_NEAR(QOR_Utilities::EntityDistanceFromGround(object->transform()), c.distance, 1e-4f) << c.entity;
        EXPECT_EQ(QOR_Utilities::EntityIsGrounded(*Entity(object)), c.grounded) << c.entity;
    }
    // A missing transform gives the same 100 as no ground found, so a caller cannot tell the two
    // apart by the value.
    EXPECT_EQ(QOR_Utilities::EntityDistanceFromGround(nullptr), 100.0f);
}

// These entities have a capsule, so the check looks for ground around the foot of the capsule.
// Knight stands on the floor at height 0, Jumper is 1 above it, and Percher stands on the
// platform, which is an entity and so does not count.
TEST(QORGround, CapsuleEntitiesTestASphereAtTheirFeet) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kGround));
    EXPECT_TRUE(QOR_Utilities::EntityIsGrounded(*Entity(world.Find("Knight"))));
    EXPECT_FALSE(QOR_Utilities::EntityIsGrounded(*Entity(world.Find("Jumper"))));
    EXPECT_FALSE(QOR_Utilities::EntityIsGrounded(*Entity(world.Find("Percher")))) << "standing on an entity";
    // At 0.3 above the floor, the box of the child Shield reaches from 0.3 to 0.7 and surrounds
    // the knight's feet. Unless the entity's own children are left out, it would be taken for
    // ground.
    world.Find("Knight")->transform()->SetPosition({5, 0.3f, 5});
    // Frames are stepped so that the colliders have followed the move before the ground check asks
    // about them.
    world.StepFrames(2);
    EXPECT_FALSE(QOR_Utilities::EntityIsGrounded(*Entity(world.Find("Knight")))) << "its own shield is no ground";
}

// ---------------------------------------------------------------- bones

constexpr const char* kHumanoids = R"({"name": "Bones", "objects": [
  {"name": "Ogre", "components": [{"type": "QOR_StateManager"}], "children": [
    {"name": "Model", "components": [{"type": "Animator", "humanBones": {
        "Hips": "Hips", "Head": "Hips/Head", "LeftHand": "Hips/LeftHand", "LeftUpperArm": "Hips/Missing"}}],
     "children": [{"name": "Hips", "transform": {"position": [0, 1, 0]}, "children": [
        {"name": "Head", "transform": {"position": [0, 0.7, 0]}},
        {"name": "LeftHand", "transform": {"position": [0.5, 0.2, 0]}}]}]}]},
  {"name": "Statue", "components": [{"type": "Animator", "humanBones": {"Hips": "."}}]}
]})";

TEST(QORClosestBone, NearestSearchedBoneWithExactMatchesKept) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kHumanoids));
    auto ogre = Entity(world.Find("Ogre"));
    const struct {
        engine::Vector3 position;
        const char* bone;
    } cases[] = {
        {{0, 1.6f, 0}, "Head"},
        {{0, 1, 0}, "Hips"},        // exactly on a bone
        {{0, 1.7f, 0}, "Head"},     // exactly on the last bone searched
        {{0.5f, 1.2f, 0}, "Hips"},  // hands are not searched
    };
    for (const auto& c : cases) {
        engine::Transform* bone = QOR_Utilities::GetClosestBoneFromPosition(*ogre, c.position);
        ASSERT_NE(bone, nullptr) << c.bone;
        EXPECT_EQ(bone->gameObject()->name, c.bone);
    }
    // Statue has an animator with a Hips bone, so it is the absent state manager and not an absent
    // bone that makes the result null.
    EXPECT_EQ(QOR_Utilities::GetClosestBoneFromPosition(*Entity(world.Find("Statue")), {0, 0, 0}), nullptr)
        << "no state manager";
}

// ---------------------------------------------------------------- surfaces

TEST(QORClosestSurface, NearestVertexOfTheMeshInItsOwnSpace) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Rocks", "objects": [
      {"name": "Rock", "transform": {"position": [10, 0, 0]}, "components": [{"type": "QOR_StateManager"}],
       "children": [{"name": "Shape", "transform": {"position": [0, 1, 0]}, "components": [{"type": "MeshFilter"}]}]},
      {"name": "Ghost", "components": [{"type": "QOR_StateManager"}]}]})"));
    engine::Mesh mesh;
    // Shape sits at (10, 1, 0) in the world, so these vertices become (10, 1, 0), (11, 1, 0) and
    // (10, 3, 0). The first query is about 0.22 from the second of them. Leaving out the child's
    // own offset would give a point one unit too low.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    world.Find("Rock/Shape")->GetComponent<engine::MeshFilter>()->sharedMesh = &mesh;
    auto rock = Entity(world.Find("Rock"));
    const struct {
        engine::Vector3 position, surface;
    } cases[] = {
        {{11.2f, 1.1f, 0}, {11, 1, 0}},  // a vertex of the child's mesh, placed by the child
        {{10, 1, 0}, {10, 1, 0}},        // exactly on a vertex
        {{30, 0, 0}, {30, 0, 0}},        // nearest vertex further than 3
    };
    for (const auto& c : cases) {
        const engine::Vector3 surface = QOR_Utilities::GetClosestSurfaceFromPosition(*rock, c.position);
        EXPECT_NEAR(engine::Vec::Distance(surface, c.surface), 0.0f, 1e-5f) << c.position.x << " " << c.position.y;
    }
    // Without a mesh the queried position itself is returned, so the caller gets a usable point in
    // each case and no sign that nothing was found.
    EXPECT_EQ(QOR_Utilities::GetClosestSurfaceFromPosition(*Entity(world.Find("Ghost")), {1, 2, 3}),
              engine::Vector3(1, 2, 3))
        << "no mesh";
    // The same mesh is emptied after it has been searched, so the next call has to read its
    // vertices anew. The answer changes from the input position to the origin of the mesh object,
    // as a mesh is there but has no vertices.
    mesh.SetVertices({});
    EXPECT_EQ(QOR_Utilities::GetClosestSurfaceFromPosition(*rock, {10, 2, 0}), engine::Vector3(10, 1, 0))
        << "no vertices: the mesh object's origin";
}

// ---------------------------------------------------------------- game speed

struct SpeedCase {
    const char* name;
    float startScale;
    float factor;
    float duration;
    // The scale expected right after the routine is started, before a single frame has passed.
    float scaleAtOnce;
    int framesToRecover;  // 0: never changes
};

class QORGameSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(QORGameSpeed, SetsAndRecoversTheTimeScaleAndPhysicsStep) {
    const SpeedCase& c = GetParam();
    engine::testing::World world;
    // The starting scale is set before the routine starts, because the routine decides from the
    // scale it finds whether to do anything.
    Time::timeScale = c.startScale;
    QOR_Utilities::mbSurrogate().StartCoroutine(QOR_Utilities::ModifyGameSpeed(c.factor, c.duration, 0.0f));
    EXPECT_EQ(Time::timeScale, c.scaleAtOnce);
    if (c.framesToRecover == 0) {
        // Ten frames give a routine that should have been refused the time to change the scale if
        // it were running after all.
        world.StepFrames(10);
        EXPECT_EQ(Time::timeScale, c.startScale);
        return;
    }
    // The physics step shrinks with the scale, for example 0.2 * 0.02 = 0.004, so physics runs as
    // many steps per real second in slow motion as at full speed.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, c.scaleAtOnce * 0.02f);
    // The end of the recovery is pinned down to a few frames: two frames before the expected count
    // the scale is still below 1, and one frame after it the scale is exactly 1. The margin takes
    // up rounding from adding many small amounts.
    world.StepFrames(c.framesToRecover - 2);
    EXPECT_LT(Time::timeScale, 1.0f);
    world.StepFrames(3);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
}

// The frame counts follow from (1 - start) * duration at 60 frames a second: from 0.2 over 2 s it
// is 1.6 s or 96 frames, and from 0 over 1 s it is 60 frames. Recovery from 0 can only work in
// real time, since game time stands still there. A factor of -3 is raised to 0. The other cases
// leave the scale alone.
INSTANTIATE_TEST_SUITE_P(Cases, QORGameSpeed,
                         ::testing::Values(SpeedCase{"SlowMotion", 1.0f, 0.2f, 2.0f, 0.2f, 96},
                                           SpeedCase{"NegativeStops", 1.0f, -3.0f, 1.0f, 0.0f, 60},
                                           SpeedCase{"NotFromHalfSpeed", 0.5f, 0.2f, 2.0f, 0.5f, 0},
                                           SpeedCase{"FullSpeedFactor", 1.0f, 1.0f, 5.0f, 1.0f, 0},
                                           SpeedCase{"ZeroDurationRefused", 1.0f, 0.2f, 0.0f, 1.0f, 0},
                                           SpeedCase{"NegativeDurationRefused", 1.0f, 0.2f, -1.0f, 1.0f, 0}),
                         [](const auto& info) { return info.param.name; });

// The scale is below 1 during both one-second steps, so whenever the delay runs out, the request
// finds the game not at full speed and has to give way. The state is therefore checked when the
// delay ends and not only when the request is made.
TEST(QORGameSpeedDelay, ADelayedRequestNeverOverwritesAPauseOrASlowMotion) {
    engine::testing::World world;
    auto& host = QOR_Utilities::mbSurrogate();
    host.StartCoroutine(QOR_Utilities::ModifyGameSpeed(0.3f, 1.0f, 0.5f));
    world.StepSeconds(0.25f);
    Time::timeScale = 0.0f;  // the game pauses while the request waits
    world.StepSeconds(1.0f);
    Time::timeScale = 0.5f;  // and runs its own slow motion when the delay ends
    world.StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale, 0.5f);

    Time::timeScale = 1.0f;
    host.StartCoroutine(QOR_Utilities::ModifyGameSpeed(0.3f, 1.0f, 0.5f));
    // The delay of 0.5 s is over and about 0.1 s of the recovery has passed. From 0.3 it takes 0.7
    // s to return to 1, so the scale is still well below that.
    world.StepSeconds(0.6f);
    EXPECT_LT(Time::timeScale, 1.0f) << "from full speed the delayed request applies";
}

// ---------------------------------------------------------------- chance and arithmetic

TEST(QORDiceRoll, WindowsIncludeBothEnds) {
    engine::testing::World world;
    for (int i = 0; i < 200; ++i) {
        // The generator state is saved, one number is drawn to learn the coming roll, and the
        // state is put back. DiceRoll then draws that same number, which makes its random result
        // predictable.
        const auto state = world.engine().random().state();
        const float roll = engine::Random::Range(0.0f, 100.0f);
        world.engine().random().SetState(state);
        EXPECT_TRUE(QOR_Utilities::DiceRoll(roll, roll)) << roll;
        world.engine().random().SetState(state);
        // The window starts at the next float above the roll, the smallest possible miss. Together
        // with the window of zero width above, this fixes the lower end exactly.
        EXPECT_FALSE(QOR_Utilities::DiceRoll(std::nextafter(roll, 200.0f), 100.0f)) << roll;
        EXPECT_TRUE(QOR_Utilities::DiceRoll(0.0f, 100.0f));
        // A window whose start is above its end never matches, as the bounds are not swapped.
        EXPECT_FALSE(QOR_Utilities::DiceRoll(50.0f, 40.0f));
    }
}

TEST(QORPercentages, ModifyTimeAndPercentageOfValue) {
    struct Case {
        float percentage, value, time, share;
    };
    // The columns are percentage, value, time and share. Time is divided by the percentage, so 150
    // turns 3 into 3 / 1.5 = 2 and 50 turns 4 into 8, while the share is multiplied: 150 percent
    // of 3 is 4.5. A percentage of 0 leaves the time as it is, since dividing by it is impossible.
    const Case cases[] = {{0, 3, 3, 0},   {100, 3, 3, 3}, {150, 3, 2, 4.5f},
                          {200, 4, 2, 8}, {50, 4, 8, 2},  {50, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(QOR_Utilities::ModifyTimeByPercentage(c.percentage, c.value), c.time) << c.percentage;
        EXPECT_FLOAT_EQ(QOR_Utilities::PercentageOfValue(c.percentage, c.value), c.share) << c.percentage;
    }
}

// ---------------------------------------------------------------- object lists, tags, animation and rendering

constexpr const char* kToolkitObjects = R"({"name": "Toolkit", "objects": [
  {"name": "Pickup", "components": [{"type": "QOR_WeaponPickUp"}]},
  {"name": "Dummy", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Guard", "active": false, "components": [{"type": "QOR_Controller"}, {"type": "QOR_StateManager"}]},
  {"name": "Hero", "tag": "Player", "components": [{"type": "QOR_Controller"}, {"type": "MeshRenderer"}], "children": [
    {"name": "Hand", "children": [{"name": "Sword", "tag": "Blade"}]},
    {"name": "Sheath", "active": false, "children": [{"name": "Knife", "tag": "Blade"}]},
    {"name": "Back", "tag": "Blade"}]},
  {"name": "Rock"}
]})";

// Guard has both a controller and a state manager and is listed once, among the controllers.
// Within that group the order follows the scene, so Guard comes before Hero, then Dummy and Pickup
// follow from the later groups.
TEST(QORToolkitObjects, ControllersThenStateManagersThenPickUpsEachOnce) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kToolkitObjects));
    std::vector<std::string> names;
    for (engine::GameObject* object : QOR_Utilities::GetAllQORObjects(false)) names.push_back(object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Guard", "Hero", "Dummy", "Pickup"})) << "inactive ones included";
    const auto all = QOR_Utilities::GetAllObjectsInScene();
    EXPECT_NE(std::find(all.begin(), all.end(), world.Find("Rock")), all.end());
    // Guard is inactive and has two components, so a count of 1 shows both that inactive objects
    // are included and that none is added once per component.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](engine::GameObject* o) { return o->name == "Guard"; }), 1);
}

TEST(QORToolkitObjects, TagSearchGoesThroughActiveDescendantsInOrderThenTheParent) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kToolkitObjects));
    auto hero = Entity(world.Find("Hero"));
    // Sword is deeper than Back but comes first, because the search finishes the whole branch
    // below Hand before it goes on to the next child.
    EXPECT_EQ(QOR_Utilities::TraverseObjectForTag(*hero, "Blade", false, true), world.Find("Hero/Hand/Sword"));
    // With Hand switched off, Sword is out of reach although its own active flag was not touched.
    // Knife below the inactive Sheath is skipped in the same way, which leaves Back.
    world.Find("Hero/Hand")->SetActive(false);
    EXPECT_EQ(QOR_Utilities::TraverseObjectForTag(*hero, "Blade", false, false), world.Find("Hero/Back"))
        << "inactive branches are passed over";
    // The entity's own object is tested too, not just what lies below it.
    EXPECT_EQ(QOR_Utilities::TraverseObjectForTag(*hero, "Player", false, false), world.Find("Hero"));
    EXPECT_EQ(QOR_Utilities::TraverseObjectForTag(*hero, "", true, false), nullptr);
    // The facade for Back is made directly, because a look-up would resolve Back to its parent
    // Hero and the search would start there. The third argument then decides whether the parent
    // may be tested.
    auto back = QOR_IEntity::Create(world.Find("Hero/Back"), false);
    EXPECT_EQ(QOR_Utilities::TraverseObjectForTag(*back, "Player", false, false), nullptr);
    EXPECT_EQ(QOR_Utilities::TraverseObjectForTag(*back, "Player", true, false), world.Find("Hero"));
}

TEST(QORToolkitObjects, OutlineGlowShaderAndAnimatorParameters) {
    engine::testing::World world;
    ASSERT_TRUE(world.LoadSceneJson(kToolkitObjects));
    engine::GameObject* hero = world.Find("Hero");
    QOR_Utilities::ToggleOutlineGlow(hero, false, {1, 0, 0, 1});
    EXPECT_EQ(hero->GetComponent<QOR_OutlineGlowRenderer>(), nullptr) << "switching off adds nothing";
    QOR_Utilities::ToggleOutlineGlow(hero, true, {1, 0, 0, 1});
    auto* glow = hero->GetComponent<QOR_OutlineGlowRenderer>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->outlineColor, engine::Color(1, 0, 0, 1));
    // Switching off disables the component but leaves it on the object, so the pointer taken
    // earlier is still good and a later switch can use the same component again.
    QOR_Utilities::ToggleOutlineGlow(hero, false, {0, 1, 0, 1});
    EXPECT_FALSE(glow->enabled);

    engine::Shader* outline = engine::Shader::Find("Outline");
    EXPECT_EQ(QOR_Utilities::ApplyShader(world.Find("Rock"), outline), nullptr) << "no renderer";
    auto* renderer = hero->GetComponent<engine::MeshRenderer>();
    // Hero has a renderer at this point but no material yet, a second way to end with null, apart
    // from the missing renderer on Rock.
    EXPECT_EQ(QOR_Utilities::ApplyShader(hero, outline), nullptr) << "no material";
    engine::Material skin(*engine::Shader::Find("Standard"));
    renderer->SetSharedMaterial(&skin);
    // The return value is the shader that was in place before, which a caller needs to restore the
    // old look later.
    EXPECT_EQ(QOR_Utilities::ApplyShader(hero, outline), engine::Shader::Find("Standard"));
    // The change goes to the renderer's own material. The shared one keeps its shader, so other
    // objects drawn with it would look the same as before.
    EXPECT_EQ(renderer->material()->shader(), outline);
    EXPECT_EQ(skin.shader(), engine::Shader::Find("Standard")) << "the renderer's own copy changes";

    EXPECT_FALSE(QOR_Utilities::AnimatorParameterExist(nullptr, "Speed"));
    engine::Routine run = QOR_Utilities::RunAnimationClip(Entity(hero), nullptr, true);
    const engine::Coroutine started = QOR_Utilities::mbSurrogate().StartCoroutine(std::move(run));
    // Checked without stepping a frame: with no clip the routine has nothing to wait for and
    // finishes inside StartCoroutine, even though the entity has no state manager.
    EXPECT_TRUE(world.engine().routines().Finished(started.id())) << "no clip: ends at once";
}

}  // namespace
}  // namespace QORToolkit
