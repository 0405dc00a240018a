/*
 * Fires abilities inside small JSON scenes and checks what the launched objects do to health,
 * activity, parent and position. Most tests follow one pattern: load a scene, change fields on the
 * ability, activate it, step a frame so the launched object can be found, then step simulated time
 * to chosen moments and compare. Those moments come from distance over speed, so changing a
 * position, collider size or travel speed in a scene shifts the expected times too. The contact
 * validation tests step no time: they launch objects by hand and ask CorrectCollision directly for
 * its verdict.
 */
#include "combat/abilities/qor_projectile.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/abilities/qor_projectile_travel.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A hero facing a dummy 6 units ahead. Each bolt flies at 10 units a second and takes 25
// health, however soon the last one did; Bolt launches a second one 0.5 s after the first, Spark only one.
constexpr const char* kRange = R"({"name": "Range", "objects": [
  {"name": "Hero", "components": [
    {"type": "QOR_Controller", "enableDiagnosticLogging": true, "Abilities": [
      {"name": "Bolt", "abilityID": 1, "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 3,
       "additionalStartingPositions": [{"startingDelay": 0.5}],
       "effects": [{"effectName": "AdjustHealth", "potency": -25, "allowDuplicateEffectActivation": true}]},
      {"name": "Spark", "abilityID": 2, "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 3,
       "effects": [{"effectName": "AdjustHealth", "potency": -25, "allowDuplicateEffectActivation": true}]}]},
    {"type": "QOR_StateManager"}]},
  {"name": "Dummy", "transform": {"position": [0, 0, 6]}, "components": [
    {"type": "BoxCollider"}, {"type": "QOR_StateManager", "maxHealth": 50, "healthQOR": 50}]}
]})";

// Runs the first scene through the real launch path. GoogleTest builds a new fixture for each
// test, so health, pool and death count start afresh, and fields changed on an ability in one test
// do not reach the next.
class ProjectileRange : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and keeps the test body from running, so the pointers
        // fetched below are not used on a scene that failed to load.
        ASSERT_TRUE(world.LoadSceneJson(kRange));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        dummy = world.Find("Dummy")->GetComponent<QOR_StateManager>();
        // Counts death notifications rather than storing a flag, so a second death of the same
        // dummy would show as 2.
        dummy->onPlayerDeath.Subscribe([this] { ++deaths; });
    }

    AbilityPtr Cast(int Index) {
        AbilityPtr ability = controller->Abilities.at(static_cast<std::size_t>(Index));
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void, and
        // this one returns the ability. A refused activation is therefore recorded, and the test
        // runs on.
        EXPECT_TRUE(ability->Activate(hero, true, false, false, false));
        // One frame passes before returning, so callers can look for the launched object at once.
        // Later step times are counted from here.
        world.StepFrames(1);
        return ability;
    }

    static int Active(const QOR_Ability& Ability) {
        int count = 0;
        // Adds 1 for an active member and 0 for a parked one. The null check comes first, so an
        // empty pool slot counts as 0.
        for (const auto& obj : Ability.AbilityPool()) count += obj && obj->activeInHierarchy();
        return count;
    }

    // Declared first, so it is destroyed last: the shared pointers below are released while the
    // world still exists. The raw pointers are borrowed from the scene and must not be deleted
    // here.
    engine::testing::World world;
    EntityPtr hero;
    QOR_Controller* controller = nullptr;
    QOR_StateManager* dummy = nullptr;
    int deaths = 0;
};

TEST_F(ProjectileRange, BoltsFlyHitTakeTheirPotencyKillOnceAndReturnToThePool) {
    const AbilityPtr bolt = Cast(0);
    EXPECT_EQ(bolt->AbilityPool().size(), 7u) << "filled at start-up for its 3 s, none made anew";
    engine::GameObject* first = testing::LaunchedObject(*bolt);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "QOR*_Bolt");
    EXPECT_EQ(Active(*bolt), 1);
    // At 10 units a second the bolt has covered about 4 units by now, short of the 5.5 or so at
    // which it touches the dummy. The next step brings the clock to 0.7 s, past the first hit but
    // before the second bolt, launched at 0.5 s, can arrive.
    world.StepSeconds(0.4f);
    EXPECT_EQ(dummy->currentHealth(), 50.0f) << "still in flight";
    world.StepSeconds(0.3f);
    EXPECT_EQ(dummy->currentHealth(), 25.0f) << "the first bolt arrived after about 0.55 s";
    // The pointer is still good after the hit because the object is parked, not destroyed: it is
    // inactive and its parent is the shared pool object.
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), QOR_Utilities::qorPool()->transform());
    EXPECT_EQ(Active(*bolt), 1) << "the second bolt is on its way";

    // The clock now stands at about 1.2 s. The second bolt left at 0.5 s and needs about 0.55 s,
    // so it lands near 1.05 s and takes the health from 25 to 0.
    world.StepSeconds(0.5f);
    EXPECT_EQ(dummy->currentHealth(), 0.0f);
    EXPECT_TRUE(dummy->entityZeroHealthReached);
    EXPECT_EQ(Active(*bolt), 0);

    // A third shot is sent at the dummy after its death. One second is ample for the flight, so an
    // unchanged death count and health mean that the contact was refused, not that the bolt had
    // yet to arrive.
    const AbilityPtr spark = Cast(1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(dummy->currentHealth(), 0.0f) << "the dead ignore ability collisions";
}

// ---------------------------------------------------------------- contact validation

// The hero holds a sword; an ally, a rival with its own projectile, and a wall stand around.
constexpr const char* kYard = R"({"name": "Yard", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_Controller"}, {"type": "QOR_StateManager"}],
   "children": [{"name": "Sword", "components": [{"type": "BoxCollider"}]}]},
  {"name": "Rival", "components": [{"type": "QOR_Controller"}, {"type": "QOR_StateManager"}]},
  {"name": "Ally", "tag": "Ally", "components": [{"type": "QOR_StateManager"}]},
  {"name": "Ghost", "components": [{"type": "QOR_StateManager", "ignoreAbilityCollision": true}]},
  {"name": "Wall", "components": [{"type": "BoxCollider"}]}
]})";

const char* Name(AbilityCollisionIgnores Value) {
    // Uses the enumerator's value as an index, so the values must run from 0 without gaps and in
    // the same order as the name table.
    return engine::EnumNames<AbilityCollisionIgnores>::names[static_cast<std::size_t>(Value)];
}

// Builds projectiles without going through a controller's ability list, so that a case can set any
// field before launch. Nothing here waits for physics to produce a contact.
class ContactValidation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kYard));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        rival = QOR_Utilities::GetStaticQOREntity(world.Find("Rival"));
    }

    // A launched object of a fresh ability of the caster, set up as the test says.
    QOR_Projectile& Launch(const EntityPtr& Caster, const std::function<void(QOR_Ability&)>& SetUp = {}) {
        // The order matters. The case's settings go in before the object is requested, and the
        // projectile component is filled in before the object is activated, so whatever runs on
        // enabling finds its ability and caster in place.
        auto ability = std::make_shared<QOR_Ability>();
        ability->name = "Shot";
        ability->duration = 0.0f;
        // Cases with nothing to change pass an empty function, and calling an empty std::function
        // throws, hence the test. It runs after the defaults above, so a case may override them.
        if (SetUp) SetUp(*ability);
        // Keeps a reference for the rest of the test, so the ability outlives this function
        // whatever the projectile itself holds.
        abilities.push_back(ability);
        engine::GameObject* obj = ability->GetAbilityObject(Caster, engine::Vector3(0.0f, 50.0f, 0.0f), false);
        ability->ActivateProjectileScript(obj, Caster);
        obj->SetActive(true);
        return *obj->GetComponent<QOR_Projectile>();
    }

    engine::testing::World world;
    EntityPtr hero;
    EntityPtr rival;
    std::vector<AbilityPtr> abilities;
};

// Each row changes at most a few fields from the defaults, so the rows also pin the defaults down:
// an enter contact is taken, an exit contact is not, and the caster and its children are refused.
TEST_F(ContactValidation, SelfTagsTargetsAndEntitiesThatIgnoreAbilities) {
    struct Case {
        const char* what;
        std::function<void(QOR_Ability&)> setUp;
        const char* object;
        CollisionType kind;
        bool accepted;
    };
    // In the only-target row no target is ever given, so the rival cannot match it. The last None
    // row turns off just onEnter and is refused, which shows that the other contact kinds are off
    // by default.
    const Case cases[] = {
        {"the caster", {}, "Hero", CollisionType::OnEnter, false},
        {"the caster's own sword", {}, "Hero/Sword", CollisionType::OnEnter, false},
        {"the caster when it may be hit", [](QOR_Ability& a) { a.affectOriginObject = true; }, "Hero",
         CollisionType::OnEnter, true},
        {"a self-travelling ability reaches its caster", [](QOR_Ability& a) { a.travelType = TravelType::Self; },
         "Hero", CollisionType::OnEnter, true},
        {"an enemy", {}, "Rival", CollisionType::OnEnter, true},
        {"a friend by an ignored tag", [](QOR_Ability& a) { a.abilityIgnoreTag = {"Ally"}; }, "Ally",
         CollisionType::OnEnter, false},
        {"a required tag it lacks", [](QOR_Ability& a) { a.abilityRequiredTag = {"Ally"}; }, "Rival",
         CollisionType::OnEnter, false},
        {"a required tag it has", [](QOR_Ability& a) { a.abilityRequiredTag = {"Ally"}; }, "Ally",
         CollisionType::OnEnter, true},
        {"not the only target",
         [](QOR_Ability& a) { a.travelType = TravelType::SelectedTarget, a.affectOnlyTarget = true; }, "Rival",
         CollisionType::OnEnter, false},
        {"an entity that ignores abilities", {}, "Ghost", CollisionType::OnEnter, false},
        {"an entity that ignores abilities, overridden",
         [](QOR_Ability& a) { a.overrideIgnoreAbilityCollision = true; }, "Ghost", CollisionType::OnEnter, true},
        {"scenery", {}, "Wall", CollisionType::OnEnter, true},
        {"a kind the ability does not take", {}, "Wall", CollisionType::OnExit, false},
        {"a stay when stays are on", [](QOR_Ability& a) { a.onStay = true; }, "Wall", CollisionType::OnStay, true},
        {"the kind of a bounce end or a splash", {}, "Wall", CollisionType::None, true},
        {"kind None with every kind off", [](QOR_Ability& a) { a.onEnter = false; }, "Wall", CollisionType::None,
         false},
        {"before the collision key", [](QOR_Ability& a) { a.enableCollisionAfterKeyPress = true; }, "Wall",
         CollisionType::OnEnter, false},
    };
    // Every row gets its own ability and object, so settings do not carry over. A failed row does
    // not stop the loop, and the trace names the row in the failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QOR_Projectile& shot = Launch(hero, c.setUp);
        EXPECT_EQ(shot.CorrectCollision(world.Find(c.object), c.kind), c.accepted);
    }
}

// Checks how two ability objects settle whether they meet when their settings disagree. The
// verdict is asked of the first object alone, so a row says nothing about the answer with the
// roles swapped.
TEST_F(ContactValidation, AbilityObjectsMeetingEachOther) {
    using I = AbilityCollisionIgnores;
    struct Case {
        I mine;
        I theirs;
        bool sameCaster;
        bool accepted;
    };
    // An "always collide" setting on the other object can overturn a refusal, provided its caster
    // condition holds: IgnoreAll meeting AlwaysCollideForeignAbilities is accepted between two
    // casters and refused for the same one. IgnoreAll on the other object does not veto:
    // IgnoreNone still collides with it.
    const Case cases[] = {
        {I::IgnoreAll, I::IgnoreAll, false, false},
        {I::IgnoreAll, I::AlwaysCollideAll, true, true},
        {I::IgnoreAll, I::AlwaysCollideForeignAbilities, false, true},
        {I::IgnoreAll, I::AlwaysCollideForeignAbilities, true, false},
        {I::IgnoreSelfAbilities, I::AlwaysCollideSelfAbilities, true, true},
        {I::IgnoreSelfAbilities, I::IgnoreAll, true, false},
        {I::IgnoreSelfAbilities, I::IgnoreAll, false, true},
        {I::IgnoreForeignAbilities, I::IgnoreAll, false, false},
        {I::IgnoreForeignAbilities, I::IgnoreAll, true, true},
        {I::AlwaysCollideSelfAbilities, I::IgnoreAll, false, false},
        {I::AlwaysCollideForeignAbilities, I::IgnoreAll, true, false},
        {I::AlwaysCollideAll, I::IgnoreAll, true, true},
        {I::IgnoreNone, I::IgnoreAll, true, true},
        {I::IgnoreNone, I::IgnoreAll, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << Name(c.mine) << " meets " << Name(c.theirs)
                                          << (c.sameCaster ? " of the same caster" : " of another caster"));
        // The reference stays valid through the second launch, because it points at a component on
        // a scene object and not into the fixture's vector, which may reallocate.
        QOR_Projectile& mine = Launch(hero, [&](QOR_Ability& a) { a.abilityCollisionIgnores = c.mine; });
        QOR_Projectile& theirs =
            Launch(c.sameCaster ? hero : rival, [&](QOR_Ability& a) { a.abilityCollisionIgnores = c.theirs; });
        EXPECT_EQ(mine.CorrectCollision(theirs.gameObject(), CollisionType::OnEnter), c.accepted);
    }
}

// Triggers count as contacts; a layer the matrix keeps apart from the target is never reached.
TEST_F(ProjectileRange, TriggersAreHitAndSeparatedLayersAreNot) {
    engine::GameObject* target = world.Find("Dummy");
    target->GetComponent<engine::Collider>()->SetIsTrigger(true);
    // Spark launches a single bolt, so one hit leaves 50 - 25 = 25. That is also the value the
    // second half must find unchanged.
    Cast(1);
    world.StepSeconds(1.0f);
    EXPECT_EQ(dummy->currentHealth(), 25.0f) << "a trigger is hit";

    const int player = engine::LayerMask::NameToLayer("Player");
    target->SetLayer(engine::LayerMask::NameToLayer("Pedestrian"));
    // This setting is made through a static call, not on the fixture's world, so it is switched
    // back below before the checks, which keeps the pair from staying separated afterwards.
    engine::Physics::IgnoreLayerCollision(player, target->layer());
    const AbilityPtr bolt = controller->Abilities.front();
    bolt->chooseLayer = true;
    bolt->abLayer = "Player";
    // Drops the delayed second launch, leaving one bolt to follow. The list belongs to the
    // ability, so it must be cleared before the cast.
    bolt->additionalStartingPositions.clear();
    Cast(0);
    world.StepSeconds(1.0f);
    engine::Physics::IgnoreLayerCollision(player, target->layer(), false);
    EXPECT_EQ(dummy->currentHealth(), 25.0f) << "the bolt's layer passes through";
    const auto& pool = bolt->AbilityPool();
    // Searches the whole pool because Cast returns the ability and not the object it launched. The
    // match also proves that the layer was really applied, without which the unchanged health
    // could have another cause.
    EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [&](const auto& obj) { return obj->layer() == player; }))
        << "the launched bolt, whichever parked member it was";
}

// ---------------------------------------------------------------- bounce, splash and the delayed end

// Two dummies side by side 6 units ahead; the bolt flies at 10 units a second.
constexpr const char* kPair = R"({"name": "Pair", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller", "Abilities": [
    {"name": "Bolt", "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 5, "effects": [
      {"effectName": "AdjustHealth", "potency": -25, "allowDuplicateEffectActivation": true},
      {"effectName": "AdjustHealth", "potency": -10, "allowDuplicateEffectActivation": true,
       "requireSplashToActivate": true}]}]}]},
  {"name": "Near", "transform": {"position": [0, 0, 6]}, "components": [
    {"type": "BoxCollider"}, {"type": "QOR_StateManager", "maxHealth": 100, "healthQOR": 100}]},
  {"name": "Side", "transform": {"position": [2.5, 0, 6]}, "components": [
    {"type": "BoxCollider"}, {"type": "QOR_StateManager", "maxHealth": 100, "healthQOR": 100}]}
]})";

// Supplies one bolt and two possible victims. The bolt's second effect needs a splash, so the
// health lost tells how an entity was reached: 25 by a direct hit, 25 + 10 = 35 by splash.
class ProjectilePair : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(kPair));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        bolt = world.Find("Hero")->GetComponent<QOR_Controller>()->Abilities.front();
    }

    // Looks the object up again on each call, so it reads the present value. The name must exist
    // in the scene and carry a state manager, as neither result is checked.
    float Health(const char* Name) { return world.Find(Name)->GetComponent<QOR_StateManager>()->currentHealth(); }

    // Tests set the bolt's fields before calling this, since the launch uses them. The returned
    // object belongs to the pool and can still be examined once it has been parked.
    engine::GameObject* Fire() {
        EXPECT_TRUE(bolt->Activate(hero, true, false, false, false));
        world.StepFrames(1);
        return testing::LaunchedObject(*bolt);
    }

    engine::testing::World world;
    EntityPtr hero;
    AbilityPtr bolt;
};

TEST_F(ProjectilePair, ABounceCarriesTheBoltOnToTheNextEntity) {
    bolt->bounceMode = true;
    bolt->bounceAmount = 1;
    bolt->enableRandomBounce = false;
    engine::GameObject* shot = Fire();
    // The first hit comes at about 0.55 s, so at 0.7 s the bolt has struck Near and is on its way
    // to Side, 2.5 units across.
    world.StepSeconds(0.7f);
    EXPECT_EQ(Health("Near"), 75.0f);
    EXPECT_TRUE(shot->activeInHierarchy()) << "bounced on, not ended";
    world.StepSeconds(0.5f);
    // Side loses 25 and not 35: a bounced hit counts as a direct one, so the effect that requires
    // a splash stays out. Near still has 75 below, so the bolt did not strike it twice.
    EXPECT_EQ(Health("Side"), 75.0f);
    EXPECT_FALSE(shot->activeInHierarchy()) << "no bounce left: it ends on the second hit";
    EXPECT_EQ(Health("Near"), 75.0f);
}

TEST_F(ProjectilePair, TheSplashReachesTheNeighbourNotTheEntityHit) {
    bolt->useDestroySplashEffect = true;
    // Side stands 2.5 units from Near, well within this radius. Near lies within it as well, so
    // its 75 shows that the entity hit is left out of the splash.
    bolt->destroySplashRadius = 5.0f;
    Fire();
    world.StepSeconds(1.0f);
    EXPECT_EQ(Health("Near"), 75.0f) << "the direct hit only";
    EXPECT_EQ(Health("Side"), 65.0f) << "both effects by splash";
}

// The end's countdown holds still while the hit stop runs; meanwhile the bolt crawls.
TEST_F(ProjectilePair, TheDelayedEndWaitsOutTheHitStop) {
    // The hit comes at about 0.55 s. If the 0.4 s ran during the hit stop, the bolt would be gone
    // by about 0.95 s, so finding it active at 1.5 s proves the wait.
    bolt->destroyDelay = 0.4f;
    bolt->enableHitStopOnImpact = true;
    bolt->hitStopOnImpactDuration = 1.0f;
    bolt->hitStopOnImpactEntityHitDelay = 0.2f;
    engine::GameObject* shot = Fire();
    world.StepSeconds(0.6f);
    ASSERT_TRUE(bolt->hitStopCurrentlyActive);
    world.StepSeconds(0.9f);
    EXPECT_TRUE(shot->activeInHierarchy());
    // The bolt is slowed, not halted: its speed has dropped from 10 to about 0.3 units a second.
    EXPECT_NEAR(glm::length(shot->GetComponent<engine::Rigidbody>()->velocity()), 0.3f, 0.01f);
    // By 1.8 s the 1 s stop is over even if the 0.2 s entity delay is added to it: 0.55 + 0.2 +
    // 1.0 = 1.75. The 0.4 s count then ends by about 2.15 s, before the last check at 2.3 s.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(bolt->hitStopCurrentlyActive);
    EXPECT_TRUE(shot->activeInHierarchy()) << "the 0.4 s count only starts now";
    world.StepSeconds(0.5f);
    EXPECT_FALSE(shot->activeInHierarchy());
}

TEST_F(ProjectilePair, AnAttachingBoltSticksInWhatItHitsUntilItsTimeIsUp) {
    bolt->attachToObjectOnImpact = true;
    // Replaces the scene's 5 s. The checks fall at 0.7 s, 1.2 s and 2.2 s, the last one just past
    // this limit, so it is the duration and not the impact that ends the bolt.
    bolt->duration = 2.0f;
    engine::GameObject* shot = Fire();
    world.StepSeconds(0.7f);
    EXPECT_EQ(Health("Near"), 75.0f);
    ASSERT_TRUE(shot->activeInHierarchy());
    EXPECT_EQ(shot->transform()->parent(), world.Find("Near")->transform());
    const engine::Vector3 stuck = shot->transform()->position();
    world.StepSeconds(0.5f);
    // Compared exactly, so even a slight drift after sticking fails the test. Near does not move,
    // so a bolt parented to it must stay where it was.
    EXPECT_EQ(shot->transform()->position(), stuck) << "its travel is off";
    world.StepSeconds(1.0f);
    EXPECT_FALSE(shot->activeInHierarchy());
}

// ---------------------------------------------------------------- terrain and particles

// The hero faces a wall 3 units ahead and a slope of terrain rising across the line at z 5.5;
// the bolt flies at 10 units a second.
std::string SlopeRange(const std::string& Bolt, bool Wall) {
    // The bolt text is pasted in after the last field, so it must be empty or start with a comma.
    // Without the wall the box is moved 20 units aside rather than left out. The ground climbs
    // from y -1 at z 5 to y 3 at z 7, which puts it at y 0, the bolt's height, at z 5.5.
    return R"({"name": "Slope", "objects": [
      {"name": "Hero", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller", "Abilities": [
        {"name": "Bolt", "travelPhysics": "Velocity", "travelSpeed": 10, "duration": 3)" +
           Bolt + R"(}]}]},
      {"name": "Wall", "transform": {"position": [)" +
           std::string(Wall ? "0" : "20") + R"(, 0, 3]}, "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]},
      {"name": "Ground", "transform": {"position": [-5, -1, 5]}, "components": [{"type": "Terrain"},
        {"type": "TerrainCollider", "heightmapResolution": 2, "size": [10, 4, 2], "heights": [0, 0, 1, 1]}]}]})";
}

// The first row leaves ignoreActiveTerrain at its default, the same default that lets the second
// row's bolt fly on through the slope. Ending on terrain under DestroyOnTerrainOnly therefore does
// not depend on the terrain contact being accepted.
TEST(ProjectileTerrain, TerrainOnlyBoltsPassTheWallAndEndOnTheGroundIgnoringIt) {
    const struct {
        const char* what;
        const char* bolt;
        bool wall;
        bool ends;  // on the terrain, within a second
    } cases[] = {{"ends on the terrain, not the wall", R"(, "impactDestroy": "DestroyOnTerrainOnly")", true, true},
                 {"ignores the terrain's contact", "", false, false},
                 {"meets the terrain when told not to ignore it", R"(, "ignoreActiveTerrain": false)", false, true}};
    for (const auto& c : cases) {
        // Made inside the loop, so every row has its own scene, pool and clock.
        engine::testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(SlopeRange(c.bolt, c.wall))) << world.log().Dump();
        world.StepFrames(1);
        auto* controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        const AbilityPtr bolt = controller->Abilities.front();
        ASSERT_TRUE(bolt->Activate(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), true, false, false, false));
        world.StepFrames(1);
        engine::GameObject* flying = testing::LaunchedObject(*bolt);
        ASSERT_NE(flying, nullptr) << c.what;
        // After about 4.5 units the bolt is beyond the wall at z 3 and still short of the slope at
        // z 5.5. The second step takes it to about 10 units, well past the slope, while its 3 s
        // duration cannot yet have ended it.
        world.StepSeconds(0.45f);
        EXPECT_TRUE(flying->activeInHierarchy()) << c.what << ": past the wall";
        world.StepSeconds(0.55f);
        EXPECT_EQ(flying->activeInHierarchy(), !c.ends) << c.what;
    }
}

// A flame jet 6 units short of a brute on layer 8: 100 particles at 20 units a second.
std::string FlameRange(const std::string& Flame, const std::string& CollidesWith) {
    // The values make the hit count exact. No gravity and a narrow spread keep the particles on
    // the 6 by 6 box, which they reach in about 0.3 s of their 1 s life. The ability adds no
    // collider, leaving the contacts to the particles, and DontDestroy lets the flame outlast its
    // first hits.
    return R"({"name": "Flames", "objects": [
      {"name": "Jet", "active": false, "components": [{"type": "ParticleSystem", "startSpeed": 20, "startLifetime": 1,
        "gravityModifier": 0, "spreadAngle": 4, "emission": {"burstCount": 100},
        "collision": {"enabled": true, "sendCollisionMessages": true, "collidesWith": )" +
           CollidesWith + R"(}}]},
      {"name": "Hero", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_Controller", "Abilities": [
        {"name": "Flame", "travelType": "NoTravel", "duration": 1.5, "addAbilityCollider": false, "impactDestroy": "DontDestroy",
         "mainGraphic": {"refName": "Jet"},
         "effects": [{"effectName": "AdjustHealth", "potency": -1, "allowDuplicateEffectActivation": true}])" +
           Flame + R"(}]}]},
      {"name": "Brute", "layer": 8, "transform": {"position": [0, 0, 6]}, "components": [
        {"type": "BoxCollider", "size": [6, 6, 1]}, {"type": "QOR_StateManager", "maxHealth": 500, "healthQOR": 500}]}]})";
}

TEST(ProjectileParticles, EachParticleHitAppliesTheEffectsOnceWhenParticleContactsCount) {
    // collidesWith is a bit mask of layers: 256 is 1 << 8, the brute's layer, while 1 selects
    // layer 0 alone. With 100 particles at 1 health each, the first row expects 500 - 100 = 400,
    // and the other two expect no loss.
    const struct {
        const char* what;
        const char* flame;
        const char* collidesWith;
        float health;
    } cases[] = {{"particle contacts count", R"(, "particleCollision": true)", "256", 400.0f},
                 {"the brute's layer is not collided with", R"(, "particleCollision": true)", "1", 500.0f},
                 {"particle contacts do not count", R"(, "particleCollision": false)", "256", 500.0f}};
    for (const auto& c : cases) {
        engine::testing::World world;
        ASSERT_TRUE(world.LoadSceneJson(FlameRange(c.flame, c.collidesWith))) << world.log().Dump();
        world.StepFrames(1);
        const AbilityPtr flame = world.Find("Hero")->GetComponent<QOR_Controller>()->Abilities.front();
        ASSERT_TRUE(flame->Activate(QOR_Utilities::GetStaticQOREntity(world.Find("Hero")), true, false, false, false));
        // One second lets the whole burst arrive yet stays within the flame's 1.5 s. The exact
        // comparison then fails if a particle is missed or counted twice.
        world.StepSeconds(1.0f);
        EXPECT_EQ(world.Find("Brute")->GetComponent<QOR_StateManager>()->currentHealth(), c.health) << c.what;
    }
}

}  // namespace
}  // namespace QORToolkit
