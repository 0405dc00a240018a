/*
 * Drives the entity facade against a small simulated world and checks what its calls leave on the
 * objects: components added, switched or removed, values written, events raised and lines logged.
 * A typical test fetches a facade by scene path, calls an operation or starts the routine it
 * returns on the shared surrogate, steps the world's clock, then reads the components directly.
 * Much of the timing rests on the request guard, whose times are kept with the object, so the
 * order of calls and the request times passed decide which step acts. The scene's objects differ
 * in the components they carry, which lets one operation be tried with and without what it needs.
 * The last test needs no world, since it checks a pure choice by roll and position.
 */
#include "combat/core/qor_ientity_base.h"

#include <functional>

#include <gtest/gtest.h>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_disable_movement_components.h"
#include "combat/core/effects/qor_freeze_position.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_ik_controller.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_object_to_destination.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/object_api.h"
#include "engine/math/vec.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// The objects differ on purpose. Hero has just a controller, on its child Combat; Villain has just
// a state manager, plus a kinematic body and an animator; Both has the two; Crate has neither, and
// its animator sits on the child Puppet. The floor is 1 high and centred at y = -0.5, so its top
// is at y = 0, which the push tests near the ground depend on. Changing a component here changes
// which branch many tests take.
constexpr const char* kScene = R"({"name": "Facade", "objects": [
  {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
  {"name": "Hero", "children": [
    {"name": "Combat", "components": [{"type": "QOR_Controller", "enableTagConversions": true,
        "tagConversions": [{"tagBefore": "Enemy", "tagAfter": "Ally"}]}]}]},
  {"name": "Villain", "transform": {"position": [10, 0, 10]},
   "components": [{"type": "QOR_StateManager", "QORTag": ["Boss", "Enemy"],
        "enableTagConversions": true, "tagConversions": [{"tagBefore": "Boss", "tagAfter": "Chief"}]},
     {"type": "Rigidbody", "isKinematic": true}, {"type": "Animator"}, {"type": "MeshRenderer"}],
   "children": [{"name": "Cape", "components": [{"type": "MeshRenderer"}]},
                {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]}]},
  {"name": "Both", "components": [{"type": "QOR_Controller"}, {"type": "QOR_StateManager"}]},
  {"name": "Crate", "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}],
   "children": [{"name": "Puppet", "components": [{"type": "Animator"}]}]},
  {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]}
]})";

// GoogleTest builds a new fixture for each test, so changes to the scene's objects in one test do
// not reach the next through this world.
class FacadeTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the lookups below are not
    // tried on a scene that did not load.
    void SetUp() override { ASSERT_TRUE(world.LoadSceneJson(kScene)); }
    // Goes through the shared lookup instead of building a facade, so two calls for one object
    // normally give the same facade until the cache is flushed.
    std::shared_ptr<QOR_IEntity> Entity(const char* path) {
        return QOR_Utilities::GetStaticQOREntity(world.Find(path));
    }
    // Looks on the named object itself, not on its children, so Hero's controller has to be asked
    // for as "Hero/Combat". The path must name an object that can be found, because the result is
    // dereferenced; a missing component gives null, which many tests check for.
    template <class T> T* On(const char* path) { return world.Find(path)->GetComponent<T>(); }
    QOR_ObjectToDestination* Mover(const char* path) { return On<QOR_ObjectToDestination>(path); }
    // A released disabler removes itself.
    bool Held(const char* path) {
        // A missing disabler and a disabled one both count as not held, so callers need not care
        // whether the removal has already taken place.
        auto* halt = On<QOR_DisableMovementComponents>(path);
        return halt && halt->enabled;
    }
    // The routine is moved into the surrogate, which then owns and runs it. It runs up to its
    // first wait inside this call, which is why tests can check undelayed effects without stepping
    // the world.
    void Start(engine::Routine routine) { QOR_Utilities::mbSurrogate().StartCoroutine(std::move(routine)); }

    engine::testing::World world;
};

// ---------------------------------------------------------------- guard and set-up

// A stop request and its delayed undo, as the timed toggles use the guard: a step acts
// only when its request time is still the latest, and then records it.
bool GuardedStep(QOR_IEntity& entity, const std::string& key, float requestTime) {
    // A refused step leaves the tracker untouched, so a stale undo cannot replace the newer time
    // that refused it.
    if (!entity.IsLatestFunctionRequestTime(key, requestTime)) return false;
    // Recording comes after the test; recorded first, the request would be compared with its own
    // time and would pass whatever had been there before.
    entity.AddToFunctionRequestTimeTracker(key, requestTime);
    return true;
}

TEST_F(FacadeTest, LatestRequestGuardLetsOnlyTheNewestRequestUndo) {
    auto villain = Entity("Villain");
    struct Step {
        const char* what;
        float requestTime;
        bool acts;
    };
    // Traced through the guard: 1.0 finds no entry and is recorded, 2.0 is later and replaces it,
    // the undo carrying 1.0 is older than 2.0 and is refused, and the undo carrying 2.0 equals the
    // entry and acts. The undo passes the time of its request, not the time at which it runs.
    const Step steps[] = {
        {"request at 1.0", 1.0f, true},
        {"request at 2.0", 2.0f, true},
        {"undo of 1.0 at 3.0", 1.0f, false},
        {"undo of 2.0 at 4.0", 2.0f, true},
    };
    for (const Step& step : steps)
        EXPECT_EQ(GuardedStep(*villain, "StopMovement", step.requestTime), step.acts) << step.what;
}

TEST_F(FacadeTest, GuardTreatsEqualTimesAsLatestAndKeysApart) {
    auto villain = Entity("Villain");
    // A key without an entry accepts even time 0, so a first request needs no preparation.
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("ToggleIK", 0.0f)) << "no entry yet";
    villain->AddToFunctionRequestTimeTracker("ToggleIK", 5.0f);
    // Equality has to pass, since an undo carries the very time its own request recorded.
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("ToggleIK", 5.0f));
    EXPECT_FALSE(villain->IsLatestFunctionRequestTime("ToggleIK", 4.9f));
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("toggleik", 0.0f)) << "keys are exact strings";
    // The public recorder writes without comparing, so it can move the entry back from 5 to 1.
    // Callers that must not lower the time have to ask the guard first, as GuardedStep does.
    villain->AddToFunctionRequestTimeTracker("ToggleIK", 1.0f);
    EXPECT_TRUE(villain->IsLatestFunctionRequestTime("ToggleIK", 1.0f)) << "an earlier time overwrites";
}

TEST_F(FacadeTest, GuardStaysWithTheObjectAcrossTheCacheFlush) {
    auto before = Entity("Villain");
    before->AddToFunctionRequestTimeTracker("StopMovement", 2.0f);
    // The limit on the time of a single step is raised above 601, so the next call can pass the
    // whole span at once.
    engine::Time::maximumDeltaTime = 1000.0f;
    world.engine().Step(601.0f);
    auto after = Entity("Villain");
    // The old facade is still held here, so the new one cannot reuse its address and the
    // comparison of pointers is meaningful.
    ASSERT_NE(before, after) << "the flush builds a new facade";
    // The entry of 2.0 was written through the old facade, so refusing 1.0 through the new one
    // shows that the times did not go with the flush.
    EXPECT_FALSE(after->IsLatestFunctionRequestTime("StopMovement", 1.0f)) << "an older undo is still skipped";
    after->AddToFunctionRequestTimeTracker("StopMovement", 3.0f);
    EXPECT_FALSE(before->IsLatestFunctionRequestTime("StopMovement", 2.0f)) << "the old facade sees the newer request";
}

// Checks both ways a facade learns about its components: the search at set-up, which reaches
// children, and a repeated set-up after a component is gone.
TEST_F(FacadeTest, SetupFindsComponentsOnChildrenAndReSetupDropsRemovedOnes) {
    auto hero = Entity("Hero");
    EXPECT_TRUE(hero->HasQORController()) << "controller on a child object";
    EXPECT_FALSE(hero->HasQORStateManager());
    EXPECT_EQ(hero->gameObject(), world.Find("Hero"));
    EXPECT_EQ(hero->transform(), world.Find("Hero")->transform());
    EXPECT_EQ(hero->GetQORControllerObject(), world.Find("Hero/Combat"));
    EXPECT_EQ(hero->GetQORStateManagerObject(), nullptr);

    // The facade is fetched before the component is destroyed, so it already refers to the state
    // manager that is about to go.
    auto villain = Entity("Villain");
    engine::Destroy(world.Find("Villain")->GetComponent<QOR_StateManager>());
    EXPECT_FALSE(villain->HasQORStateManager()) << "a component destroyed this frame counts as gone";
    // Destruction is finished by the frame, so the repeated search runs on an object that no
    // longer has the component.
    world.StepFrames(1);
    villain->ReSetupEntity();
    EXPECT_FALSE(villain->HasQORStateManager());
    // Villain's one conversion, Boss to Chief, came from the destroyed state manager, so the list
    // has to be empty now.
    EXPECT_TRUE(villain->TagConversions().empty());
}

TEST_F(FacadeTest, ReSetupAfterRemovingTheRigidbodyFindsNone) {
    auto crate = Entity("Crate");
    ASSERT_NE(crate->rigidBody(), nullptr);
    EXPECT_NE(crate->collider(), nullptr);
    EXPECT_EQ(crate->capsuleCollider(), nullptr);
    // The body goes while the box collider stays, so the repeated set-up must clear one reference
    // and find the other again.
    engine::Destroy(world.Find("Crate")->GetComponent<engine::Rigidbody>());
    world.StepFrames(1);
    crate->ReSetupEntity();
    EXPECT_EQ(crate->rigidBody(), nullptr);
    EXPECT_NE(crate->collider(), nullptr);
}

TEST_F(FacadeTest, PresenceTestsNeedTheComponentEnabled) {
    auto hero = Entity("Hero");
    // The component is still on the object here; presence as the facade reports it means present
    // and enabled, and the object lookup follows the same rule.
    world.Find("Hero/Combat")->GetComponent<QOR_Controller>()->enabled = false;
    EXPECT_FALSE(hero->HasQORController());
    EXPECT_EQ(hero->GetQORControllerObject(), nullptr);
    auto villain = Entity("Villain");
    world.Find("Villain")->GetComponent<QOR_StateManager>()->enabled = false;
    // "Chief" is the name this tag has while the state manager is enabled, so the false result
    // comes from the disabled component and not from the name.
    EXPECT_FALSE(villain->HasQORTag("Chief")) << "a disabled state manager holds no tags";
}

TEST_F(FacadeTest, TagConversionsComeFromEnabledComponentsOnly) {
    const auto heroConversions = Entity("Hero")->TagConversions();
    ASSERT_EQ(heroConversions.size(), 1u);
    EXPECT_EQ(heroConversions[0].tagAfter, "Ally");
    // The controller itself stays enabled; clearing its own conversion switch is enough to empty
    // the list. The conversions are read again on each call, so no new set-up is needed.
    world.Find("Hero/Combat")->GetComponent<QOR_Controller>()->enableTagConversions = false;
    EXPECT_TRUE(Entity("Hero")->TagConversions().empty());
}

TEST_F(FacadeTest, HasQORTagReadsTagsThroughConversions) {
    auto villain = Entity("Villain");
    // Villain lists Boss and Enemy, and its conversion turns Boss into Chief. Tags are therefore
    // compared as Chief and Enemy, and the raw name Boss no longer matches.
    EXPECT_TRUE(villain->HasQORTag("Chief"));
    EXPECT_FALSE(villain->HasQORTag("Boss")) << "read under its converted name";
    // One match in the list is enough: Nobody fails and Enemy passes. A list with no entries has
    // nothing to match and gives false.
    EXPECT_TRUE(villain->HasQORTag(std::vector<std::string>{"Nobody", "Enemy"}));
    EXPECT_FALSE(villain->HasQORTag(std::vector<std::string>{}));
    EXPECT_FALSE(Entity("Crate")->HasQORTag("Enemy")) << "no state manager";
}

TEST_F(FacadeTest, CameraRunnerAndIKControllerAreFoundOrAddedOnDemand) {
    EXPECT_EQ(Entity("Crate")->Camera(), On<engine::Camera>("Eye")) << "no controller: the main camera";
    EXPECT_EQ(Entity("Hero")->Camera(), On<engine::Camera>("Eye")) << "the controller's camera, else the main one";

    // Neither Hero nor its child has an animator, so asking for a runner or an IK controller gives
    // null and must not add one as a side effect.
    auto hero = Entity("Hero");
    EXPECT_EQ(hero->animationRunner(), nullptr);
    EXPECT_EQ(hero->ikController(), nullptr);
    EXPECT_EQ(world.Find("Hero")->GetComponent<QOR_AnimationsRunner>(), nullptr) << "nothing added without an animator";

    auto crate = Entity("Crate");
    // The first request adds the runner, and it goes to Puppet, where the animator is, although
    // the facade belongs to the parent Crate.
    QOR_AnimationsRunner* runner = crate->animationRunner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject(), world.Find("Crate/Puppet")) << "on the animator's own object";
    EXPECT_EQ(crate->animationRunner(), runner) << "one per object";
    QOR_IKController* ik = crate->ikController();
    EXPECT_EQ(ik, On<QOR_IKController>("Crate/Puppet"));
    // Removing the runner behind the facade's back checks that a stale reference is noticed. The
    // count of 1 afterwards shows that the replacement is added once and does not sit beside the
    // old one.
    engine::Destroy(runner);
    world.StepFrames(1);
    EXPECT_NE(crate->animationRunner(), nullptr) << "a removed runner is added again";
    EXPECT_EQ(world.Find("Crate/Puppet")->GetComponents<QOR_AnimationsRunner>().size(), 1u);
}

TEST_F(FacadeTest, OriginatorLinkedToTheEntityItsParentOrItsActiveDescendants) {
    // This facade is made for the child itself, so Villain is its parent here, while the facade
    // below looks at the same pair from the other end.
    auto cape = QOR_IEntity::Create(world.Find("Villain/Cape"), false);
    EXPECT_TRUE(cape->OriginatorLinkedToGameObject(world.Find("Villain"))) << "the parent";
    auto villain = Entity("Villain");
    EXPECT_TRUE(villain->OriginatorLinkedToGameObject(world.Find("Villain")));
    EXPECT_TRUE(villain->OriginatorLinkedToGameObject(world.Find("Villain/Cape")));
    world.Find("Villain/Cape")->SetActive(false);
    EXPECT_FALSE(villain->OriginatorLinkedToGameObject(world.Find("Villain/Cape"))) << "inactive descendants";
    EXPECT_FALSE(villain->OriginatorLinkedToGameObject(world.Find("Crate")));
    // A null originator is accepted and counts as not linked.
    EXPECT_FALSE(villain->OriginatorLinkedToGameObject(nullptr));
}

// ---------------------------------------------------------------- the marks

// What an operation needs decides what it does on an entity without that component: a
// required one throws and ends the calling step, a tested one does nothing.
TEST_F(FacadeTest, OperationsFailOrDoNothingByWhatTheyNeed) {
    // Requires means the call throws when the component is missing; Tests means the call checks
    // first and goes on without it.
    enum class Needs { Requires, Tests };
    struct Case {
        const char* operation;
        Needs controller;  // on an entity without a controller
        Needs stateManager;
        std::function<void(QOR_IEntity&)> call;
    };
    const Needs R = Needs::Requires, T = Needs::Tests;
    // Read a row as operation, then controller need, then state manager need. With R, T,
    // inIdleMode throws on Crate and on Villain, which have no controller, and runs on Hero and
    // Both. With T, R, healthValue throws on Crate and Hero instead. With T, T nothing throws
    // anywhere. A new operation needs the row that matches its mark in the operations list.
    const Case cases[] = {
        {"inIdleMode", R, T, [](QOR_IEntity& e) { (void)e.inIdleMode(); }},
        {"manaValue", R, T, [](QOR_IEntity& e) { (void)e.manaValue(); }},
        {"healthValue", T, R, [](QOR_IEntity& e) { (void)e.healthValue(); }},
        {"blockPushEffects (write)", T, R, [](QOR_IEntity& e) { e.blockPushEffects(true); }},
        {"effectText", T, T, [](QOR_IEntity& e) { EXPECT_EQ(e.effectText(), nullptr); }},
        {"AddToDiagnosticLog", T, T, [](QOR_IEntity& e) { e.AddToDiagnosticLog("line"); }},
        {"LogInformationAbout", R, T, [](QOR_IEntity& e) { (void)e.LogInformationAbout(LoggingType::Range); }},
        {"RaiseAbilityActivationEvent", T, T, [](QOR_IEntity& e) { e.RaiseAbilityActivationEvent("Bolt", 1); }},
        {"RaiseTargetSetEvent", R, T, [](QOR_IEntity& e) { e.RaiseTargetSetEvent(nullptr); }},
        {"ShowHealthGUI", T, R, [](QOR_IEntity& e) { e.ShowHealthGUI(true); }},
        {"FindAbilityGroup", R, T, [](QOR_IEntity& e) { (void)e.FindAbilityGroup(3); }},
        {"IsReloading", T, T, [](QOR_IEntity& e) { EXPECT_FALSE(e.IsReloading()); }},
        {"EquipWeapon", R, T, [](QOR_IEntity& e) { e.EquipWeapon(1, true); }},
        {"ActivateCurrentEquippedWeaponParryHandler", T, T,
         [](QOR_IEntity& e) { EXPECT_FALSE(e.ActivateCurrentEquippedWeaponParryHandler(nullptr, {}, {}, false)); }},
        {"FindAbility", R, T, [](QOR_IEntity& e) { (void)e.FindAbility("Bolt"); }},
        {"IsEffectActive", T, R, [](QOR_IEntity& e) { (void)e.IsEffectActive({"Burn"}); }},
        {"CanBeTargetedByObject", T, T, [](QOR_IEntity& e) { (void)e.CanBeTargetedByObject(nullptr); }},
        {"RemoveTarget", R, T, [](QOR_IEntity& e) { e.RemoveTarget(); }},
        {"TemporarilyAdjustAbilityActivationInterval", T, T,
         [](QOR_IEntity& e) { e.TemporarilyAdjustAbilityActivationInterval(0.5f); }},
        {"HitRestrictAbilityActivation", T, T, [](QOR_IEntity& e) { e.HitRestrictAbilityActivation(); }},
        {"HitStopMovement", T, T, [](QOR_IEntity& e) { e.HitStopMovement(); }},
        {"RaiseDisableGravityEvent", T, T, [](QOR_IEntity& e) { e.RaiseDisableGravityEvent(); }},
        {"AdjustHealth", T, R, [](QOR_IEntity& e) { e.AdjustHealth(-1.0f); }},
        {"AdjustMana", R, T, [](QOR_IEntity& e) { e.AdjustMana(-1.0f); }},
        {"AdjustGlobalAbilityMissChance", T, T, [](QOR_IEntity& e) { e.AdjustGlobalAbilityMissChance(1.0f); }},
        {"ToggleEffectProtection", T, R, [](QOR_IEntity& e) { e.ToggleEffectProtection(true); }},
        {"BlockAINavigation", T, T, [](QOR_IEntity& e) { e.BlockAINavigation(true); }},
        {"ToggleAI", R, T, [](QOR_IEntity& e) { e.ToggleAI(true); }},
        {"EnableWeapon", R, T, [](QOR_IEntity& e) { (void)e.EnableWeapon(2, false); }},
        {"DeleteAbilityGroup", R, T, [](QOR_IEntity& e) { e.DeleteAbilityGroup("Fire"); }},
        {"Push", T, R, [](QOR_IEntity& e) { e.Push(1.0f, {}, 0.2f, 0.0f, 0.0f); }},
        {"Lift", T, R, [](QOR_IEntity& e) { e.Lift(1.0f, 0.2f); }},
        {"Pull", T, T, [](QOR_IEntity& e) { e.Pull(1.0f, {}, 0.2f, 0.0f); }},
        {"TeleportBehindCurrentTarget", R, T, [](QOR_IEntity& e) { e.TeleportBehindCurrentTarget(1.0f, true); }},
        {"GetExternalAIMaxHealth", T, T, [](QOR_IEntity& e) { (void)e.GetExternalAIMaxHealth(); }},
        {"SetStatValue", T, R,
         [](QOR_IEntity& e) { e.SetStatValue("Str", 1.0f, QORIntegrationType::QOR, CKStatType::Stat); }},
        {"IsActivatingAbility", T, T, [](QOR_IEntity& e) { EXPECT_FALSE(e.IsActivatingAbility(AbilityPtr{})); }},
    };
    // The four facades cover the combinations of the two components. They are shared by all rows,
    // so what one row sets on an object is still set when the next row runs.
    auto both = Entity("Both");
    auto crate = Entity("Crate");
    auto villain = Entity("Villain");  // a state manager, no controller
    auto hero = Entity("Hero");        // a controller, no state manager
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        EXPECT_NO_THROW(c.call(*both)) << "with both components";
        // Crate lacks both components, so one required component is enough to make the call throw
        // there.
        const bool throwsBare = c.controller == R || c.stateManager == R;
        if (throwsBare) {
            EXPECT_THROW(c.call(*crate), engine::MissingReferenceError);
        } else {
            EXPECT_NO_THROW(c.call(*crate));
        }
        // Villain lacks a controller, so a required controller must throw. If the controller is
        // merely tested but the state manager is required, as for Push, neither branch runs and
        // nothing is checked on Villain for that row.
        if (c.controller == R) {
            EXPECT_THROW(c.call(*villain), engine::MissingReferenceError);
        } else if (c.stateManager == T) {
            EXPECT_NO_THROW(c.call(*villain));
        }
        // The mirror case on Hero, which lacks the state manager: a required state manager must
        // throw, and the no-throw check is made for rows that merely test both.
        if (c.stateManager == R) {
            EXPECT_THROW(c.call(*hero), engine::MissingReferenceError);
        } else if (c.controller == T) {
            EXPECT_NO_THROW(c.call(*hero));
        }
    }
}

TEST_F(FacadeTest, EnabledOnlyOperationsSkipADisabledControllerWhileRequiredOnesStillAct) {
    auto both = Entity("Both");
    auto* controller = On<QOR_Controller>("Both");
    controller->enabled = false;
    // These two operations ask for an enabled controller, so both values must still be 0 after the
    // calls.
    both->TemporarilyAdjustAbilityActivationInterval(0.5f);
    both->AdjustGlobalAbilityMissChance(10.0f);
    EXPECT_EQ(controller->tempAbilityActivationIntervalAdjustment, 0.0f);
    EXPECT_EQ(controller->globalAbilityMissChance, 0.0f);
    // These two reach a disabled controller as well, so a disabled component does not block
    // everything the facade can do to it.
    both->ToggleAI(true);
    both->BlockAINavigation(true);
    EXPECT_TRUE(controller->enableAI) << "required: acts on the controller that is there";
    EXPECT_TRUE(controller->blockNavAI) << "tested for presence only";
    // The same call is repeated with the controller enabled to show that the 0 above came from the
    // disabled state and not from an operation that never writes.
    controller->enabled = true;
    both->TemporarilyAdjustAbilityActivationInterval(0.5f);
    EXPECT_EQ(controller->tempAbilityActivationIntervalAdjustment, 0.5f);
}

TEST_F(FacadeTest, InterfaceReferencesMustBeSet) {
    auto both = Entity("Both");
    // Both has its controller and state manager, so the throw here is caused by an interface
    // reference the scene leaves unset, not by a missing component.
    EXPECT_THROW((void)both->abilityImageGUI(), engine::MissingReferenceError);
    EXPECT_THROW((void)both->preparingGUIBar(), engine::MissingReferenceError);
}

TEST_F(FacadeTest, ReadingsAndWritesReachTheirComponent) {
    auto both = Entity("Both");
    auto* controller = On<QOR_Controller>("Both");
    auto* stateManager = On<QOR_StateManager>("Both");
    controller->crosshairPositionX = 0.25f;
    // Just x was set; the 0.5 and 0 are what the facade gives when nothing else is configured.
    EXPECT_EQ(both->crossHairPosition(), engine::Vector3(0.25f, 0.5f, 0.0f));
    EXPECT_TRUE(both->crosshairOverrideActive()) << "no crosshair set up";
    both->SetCurrentComboButton("Fire2");
    EXPECT_EQ(both->currentComboButton(), "Fire2");
    both->surroundingObjectLinkInterpolateState(engine::RigidbodyInterpolation::Extrapolate);
    EXPECT_EQ(stateManager->surroundingObjectLinkInterpolateState, engine::RigidbodyInterpolation::Extrapolate);
    both->TogglePreventMeleeEffects(true);
    both->ToggleIgnoreAbilityCollision(true);
    EXPECT_TRUE(stateManager->preventMeleeEffects);
    EXPECT_TRUE(both->ignoringAbilityCollision());
    // The scene sets no health, so the result rests on the component's default: 400 after losing
    // 100 means it began at 500.
    both->AdjustHealth(-100.0f);
    EXPECT_EQ(both->healthValue(), 400.0f);
    // Raising the maximum by 100 leaves both the maximum and the current mana at 600, so this one
    // call moves the two values.
    both->AdjustMaxMana(100.0f, true);
    EXPECT_EQ(both->manaValue(), 600.0f);
    EXPECT_EQ(both->maxManaValue(), 600.0f);
}

TEST_F(FacadeTest, OutsideFrameworkOperationsLogTheirLineAndReturnFixedValues) {
    auto crate = Entity("Crate");
    // The lines are compared as exact text, so rewording a message in the operations list means
    // changing it here too.
    const std::string externalAI = "External AI Integration is not correctly setup.";
    const std::string ck2Stats = "Character Kit 2 Stats Integration is not correctly setup.";
    const std::string ckStats = "Character Kit Stats Integration is not correctly setup.";
    const std::string ck2 = "Character Kit 2 Integration is not correctly setup.";
    const std::string ck = "Character Kit Integration is not correctly setup.";
    struct Case {
        const char* operation;
        std::function<float(QOR_IEntity&)> call;
        float result;
        std::string line;
    };
    // Operations that return nothing are followed by a comma and 0.0f, which lets them share one
    // float-returning signature with the readers. The fixed results are not uniform: the two CK2
    // readers of attributes and stats give 1, while their CK counterparts give 0.
    const Case cases[] = {
        {"GetExternalAIMaxHealth", [](QOR_IEntity& e) { return float(e.GetExternalAIMaxHealth()); }, 0, externalAI},
        {"SetExternalMaxHealth", [](QOR_IEntity& e) { return e.SetExternalMaxHealth(5), 0.0f; }, 0, externalAI},
        {"GetExternalAICurrentHealth", [](QOR_IEntity& e) { return float(e.GetExternalAICurrentHealth()); }, 0,
         externalAI},
        {"SetExternalAICurrentHealth", [](QOR_IEntity& e) { return e.SetExternalAICurrentHealth(5), 0.0f; }, 0,
         externalAI},
        {"ActivateExternalAIDamage", [](QOR_IEntity& e) { return e.ActivateExternalAIDamage(5, nullptr, true), 0.0f; },
         0, externalAI},
        {"GetCK2MaxAttributeValue", [](QOR_IEntity& e) { return e.GetCK2MaxAttributeValue("hp"); }, 1, ck2Stats},
        {"GetCK2StatValue", [](QOR_IEntity& e) { return e.GetCK2StatValue("hp", CKStatType::Stat); }, 1, ck2Stats},
        {"SetCK2StatValue", [](QOR_IEntity& e) { return e.SetCK2StatValue("hp", 1, CKStatType::Stat), 0.0f; }, 0,
         ckStats},
        {"AdjustCK2StatValue",
         [](QOR_IEntity& e) { return e.AdjustCK2StatValue("hp", 1, CKStatType::Stat, false), 0.0f; }, 0, ck2},
        {"GetCKMaxAttributeValue", [](QOR_IEntity& e) { return e.GetCKMaxAttributeValue("hp"); }, 0, ckStats},
        {"GetCKStatValue", [](QOR_IEntity& e) { return e.GetCKStatValue("hp", CKStatType::Stat); }, 0, ckStats},
        {"SetCKStatValue", [](QOR_IEntity& e) { return e.SetCKStatValue("hp", 1, CKStatType::Stat), 0.0f; }, 0,
         ckStats},
        {"AdjustCKStatValue", [](QOR_IEntity& e) { return e.AdjustCKStatValue("hp", 1, CKStatType::Stat), 0.0f; }, 0,
         ck},
        {"HasCK2CharacterComponent", [](QOR_IEntity& e) { return float(e.HasCK2CharacterComponent()); }, 0, ck2},
        {"GetCK2MotionAngularSpeed", [](QOR_IEntity& e) { return e.GetCK2MotionAngularSpeed(); }, 0, ck2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Several rows share one line, so the count is taken anew before each call and must grow
        // by exactly one.
        const int before = world.log().Count(c.line);
        EXPECT_EQ(c.call(*crate), c.result);
        EXPECT_EQ(world.log().Count(c.line), before + 1);
    }
    // The total number of lines is compared here, so a message of whatever wording would be
    // noticed.
    const int lines = static_cast<int>(world.log().lines().size());
    crate->AddCKStatusEffect("Stun");
    crate->RemoveCKStatusEffect("Stun");
    crate->MoveCK2ToDirection({1, 0, 0}, engine::Space::World, 1);
    EXPECT_EQ(static_cast<int>(world.log().lines().size()), lines) << "these do nothing at all";
}

TEST_F(FacadeTest, OutsideFrameworkRoutinesOnlyKeepTheirGuard) {
    auto crate = Entity("Crate");
    Start(crate->AllowCK2Rotation(5.0f, true, 1.0f));
    // The request time is 5 and the delay is 1 second, so before stepping there is still no entry
    // and even time 0 passes.
    EXPECT_TRUE(crate->IsLatestFunctionRequestTime("AllowCK2Rotation", 0.0f)) << "recorded after the delay";
    world.StepSeconds(1.1f);
    // After 1.1 seconds the entry is 5, so 4 is refused. The value recorded is the request time
    // passed in, not the clock at the end of the delay.
    EXPECT_FALSE(crate->IsLatestFunctionRequestTime("AllowCK2Rotation", 4.0f));
    // With a delay of 0 the time is recorded inside the start call, so no step is needed. The
    // guard's key differs from the method's name and has to be used exactly as written below.
    Start(crate->SetCK2CharacterIsControllerable(2.0f, true, 0.0f));
    EXPECT_FALSE(crate->IsLatestFunctionRequestTime("CK2SetCharacterIsControllerable", 1.0f));
}

// ---------------------------------------------------------------- movement switches

TEST_F(FacadeTest, ToggleMovementFreezesAndStopsOnlyForTheLatestRequest) {
    auto villain = Entity("Villain");
    // The arguments are the request time, whether movement is allowed, then whether to freeze the
    // position and whether to switch the movement components.
    villain->ToggleMovement(5.0f, false, true, true);
    auto* freeze = On<QOR_FreezePosition>("Villain");
    auto* halt = On<QOR_DisableMovementComponents>("Villain");
    ASSERT_NE(freeze, nullptr);
    ASSERT_NE(halt, nullptr);
    EXPECT_TRUE(freeze->enabled && freeze->enableFreezePosition);
    EXPECT_TRUE(halt->enabled && halt->haltRigidbody && halt->haltNavAgent && halt->disableCharacterController &&
                halt->blockQORAINavigation);
    // A release at 4 is older than the stop at 5 and must leave both helpers on, while the release
    // at 6 below is newer and lets go.
    villain->ToggleMovement(4.0f, true, true, true);
    EXPECT_TRUE(freeze->enabled) << "an older release changes nothing";
    EXPECT_TRUE(halt->enabled);
    villain->ToggleMovement(6.0f, true, true, true);
    // No frame has passed since the release, so the pointers taken earlier can still be read,
    // while a new lookup already finds no freeze.
    EXPECT_FALSE(freeze->enabled);
    EXPECT_FALSE(halt->enabled);
    EXPECT_EQ(On<QOR_FreezePosition>("Villain"), nullptr) << "switched off, it removes itself";
}

TEST_F(FacadeTest, StopMovementOnAnInactiveObjectRecordsTheTimeAndAddsNothing) {
    auto villain = Entity("Villain");
    villain->gameObject()->SetActive(false);
    // The time is recorded although no helper can be added, so an older request at 2 is still
    // refused once the object is inactive.
    villain->StopMovement(3.0f, true);
    EXPECT_EQ(villain->gameObject()->GetComponent<QOR_DisableMovementComponents>(), nullptr);
    EXPECT_FALSE(villain->IsLatestFunctionRequestTime("StopMovement", 2.0f));
}

TEST_F(FacadeTest, ShortcutsRestrictAndReleaseOnTheClock) {
    auto villain = Entity("Villain");
    // The shortcuts take no request time and use the clock instead. This one freezes the position
    // and must not add the component disabler.
    villain->RestrictMovement();
    EXPECT_TRUE(On<QOR_FreezePosition>("Villain")->enabled);
    EXPECT_EQ(On<QOR_DisableMovementComponents>("Villain"), nullptr);
    world.StepFrames(1);
    villain->EnableMovement();
    EXPECT_EQ(On<QOR_FreezePosition>("Villain"), nullptr) << "released: the freeze removes itself";
    villain->RestrictMovementComponents();
    EXPECT_TRUE(Held("Villain"));
    // No frame lies between this stop and its release, so both carry the same clock time; the
    // release works because equal times count as latest.
    villain->EnableMovementComponents();
    EXPECT_FALSE(Held("Villain"));
}

TEST_F(FacadeTest, MovementEventsPassTheGuard) {
    auto villain = Entity("Villain");
    int enabled = 0, disabled = 0;
    auto* stateManager = On<QOR_StateManager>("Villain");
    stateManager->onEnableMovement.Subscribe([&] { ++enabled; });
    stateManager->onDisableMovement.Subscribe([&] { ++disabled; });
    // The three requests trace the guard: 2 disables, 1 tries to enable but is older and raises
    // nothing, and 2 again enables because it equals the entry. That gives one event of each kind.
    villain->ToggleMovementRaiseEvent(2.0f, false);
    villain->ToggleMovementRaiseEvent(1.0f, true);
    villain->ToggleMovementRaiseEvent(2.0f, true);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(enabled, 1);
    Entity("Crate")->ToggleMovementRaiseEvent(1.0f, true);  // no state manager: nothing
}

TEST_F(FacadeTest, AnimatorSpeedFollowsTheLatestRequest) {
    auto villain = Entity("Villain");
    auto* animator = On<engine::Animator>("Villain");
    villain->ModifyAnimatorSpeed(2.0f, 0.0f);
    EXPECT_EQ(animator->speed, 0.0f);
    villain->ModifyAnimatorSpeed(1.0f, 1.0f);
    EXPECT_EQ(animator->speed, 0.0f) << "an older request changes no speed";
    // The same time as the first request passes, so the speed moves from 0 to 0.5, while the
    // request at 1 before it was ignored.
    villain->ModifyAnimatorSpeed(2.0f, 0.5f);
    EXPECT_EQ(animator->speed, 0.5f);
}

TEST_F(FacadeTest, ToggleComponentSwitchesScriptsAndTheAnimatorByName) {
    auto villain = Entity("Villain");
    villain->ToggleComponent("QOR_StateManager", false);
    EXPECT_FALSE(On<QOR_StateManager>("Villain")->enabled);
    villain->ToggleComponent("Animator", false);
    EXPECT_FALSE(On<engine::Animator>("Villain")->enabled);
    villain->ToggleComponent("MeshRenderer", false);
    EXPECT_TRUE(On<engine::MeshRenderer>("Villain")->enabled) << "engine components are not switched by name";
    // A name that matches nothing is ignored, so callers may pass names that an object does not
    // have.
    villain->ToggleComponent("NoSuchThing", false);
    // The agent is added after the facade was set up, and the switch still reaches it without a
    // new set-up.
    auto* agent = world.Find("Villain")->AddComponent<engine::NavMeshAgent>();
    villain->ToggleComponent("NavMeshAgent", false);
    EXPECT_FALSE(agent->enabled) << "the navigation agent is switched by its name";
}

// ---------------------------------------------------------------- timed switches

TEST_F(FacadeTest, OverlappingStopsReleaseAtTheEndOfTheNewestRequest) {
    auto villain = Entity("Villain");
    int released = 0;
    On<QOR_StateManager>("Villain")->onEnableMovement.Subscribe([&] { ++released; });
    world.StepSeconds(1.0f);
    // Both stops last 2 seconds and start 1 second apart, so the first would end at 3 while the
    // second still runs to 4.
    Start(villain->StopMovementForDuration(2.0f, true, false, true));  // 1.0 to 3.0
    world.StepSeconds(1.0f);
    Start(villain->StopMovementForDuration(2.0f, true, false, true));  // 2.0 to 4.0
    // The clock is now at 3.05, just past the end of the first stop. Its undo carries the older
    // request time and is refused, so neither the disabler nor the event reacts.
    world.StepSeconds(1.05f);
    EXPECT_TRUE(Held("Villain")) << "the older request's end at 3.0 is skipped";
    EXPECT_EQ(released, 0);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Held("Villain")) << "released at 4.0";
    // Two stops ended but one event was raised, because the undo that was refused does not raise
    // its event either.
    EXPECT_EQ(released, 1);
}

TEST_F(FacadeTest, GravityComesBackWhenTheNewestDefianceEnds) {
    auto villain = Entity("Villain");
    auto* body = On<engine::Rigidbody>("Villain");
    world.StepSeconds(1.0f);
    Start(villain->DefyOriginatorGravity(3.0f, 0.0f, false));  // 1 to 4
    EXPECT_FALSE(body->useGravity());
    world.StepSeconds(1.0f);
    Start(villain->DefyOriginatorGravity(3.0f, 0.0f, false));  // 2 to 5
    // The clock is at 4.05 here, after the first end and before the second, and reaches 5.05 with
    // the next step. The small margin puts each check clearly past the moment it is about.
    world.StepSeconds(2.05f);
    EXPECT_FALSE(body->useGravity()) << "still off after the first ends at 4";
    world.StepSeconds(1.0f);
    EXPECT_TRUE(body->useGravity()) << "back at 5";
}

TEST_F(FacadeTest, ADelayedOlderDefianceNeverTakesGravityBackFromANewerOne) {
    auto villain = Entity("Villain");
    auto* body = On<engine::Rigidbody>("Villain");
    int disabled = 0, enabled = 0;
    On<QOR_StateManager>("Villain")->onDisableGravity.Subscribe([&] { ++disabled; });
    On<QOR_StateManager>("Villain")->onEnableGravity.Subscribe([&] { ++enabled; });
    // The request time is when the call was made, not when its delay ends, so this request counts
    // as older than the one made at 1 although it switches gravity off later, at 2.
    Start(villain->DefyOriginatorGravity(1.0f, 2.0f, true));  // asked at 0: off 2 to 3
    world.StepSeconds(1.0f);
    Start(villain->DefyOriginatorGravity(10.0f, 0.0f, true));  // asked at 1: off 1 to 11
    // At 3.5 the older request has both started and ended. Had its start at 2 written its own time
    // over the newer entry, its end at 3 would have passed the guard and brought gravity back 8
    // seconds early.
    world.StepSeconds(2.5f);
    EXPECT_FALSE(body->useGravity()) << "the older request ends at 3 without switching gravity on";
    // The older request still raises its disable event when it starts at 2, which makes two, but
    // its refused end raises no enable event.
    EXPECT_EQ(disabled, 2);
    EXPECT_EQ(enabled, 0);
    world.StepSeconds(8.0f);
    EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(enabled, 1);
}

TEST_F(FacadeTest, StoppedRoutinesLeaveNoSwitchOff) {
    auto villain = Entity("Villain");
    auto both = Entity("Both");
    Start(villain->StopMovementForDuration(5.0f, false, true, true));
    Start(villain->DefyOriginatorGravity(5.0f, 0.0f, false));
    Start(both->Disable(5.0f));
    // Checks that the switches really are off before the routines are stopped; otherwise the
    // checks below could pass without anything having been undone.
    ASSERT_FALSE(On<engine::Rigidbody>("Villain")->useGravity());
    ASSERT_FALSE(On<QOR_Controller>("Both")->enabled);
    // The waits of 5 seconds never end here, so the release has to come from the stopped routines
    // being torn down, not from the code that follows their wait.
    QOR_Utilities::mbSurrogate().StopAllCoroutines();
    world.StepFrames(1);
    EXPECT_EQ(On<QOR_FreezePosition>("Villain"), nullptr);
    EXPECT_FALSE(Held("Villain"));
    EXPECT_TRUE(On<engine::Rigidbody>("Villain")->useGravity());
    EXPECT_TRUE(On<QOR_Controller>("Both")->enabled);
    // Stopping brings the controller back but does not carry out the deactivation that would have
    // come at the end.
    EXPECT_TRUE(world.Find("Both")->activeSelf()) << "a stopped disable does not deactivate";
}

TEST_F(FacadeTest, ADeactivatedEntityIsReleasedAndComesBackMoving) {
    auto villain = Entity("Villain");
    Start(villain->StopMovementForDuration(1.0f, false, false, true));
    // The routine runs on the surrogate and not on the villain, so it goes on while the villain is
    // inactive and can release it at 1 second.
    villain->gameObject()->SetActive(false);
    world.StepSeconds(1.1f);
    villain->gameObject()->SetActive(true);
    EXPECT_FALSE(Held("Villain"));
}

TEST_F(FacadeTest, DisableLeavesTheObjectInactiveWithItsControllerEnabled) {
    auto both = Entity("Both");
    Start(both->Disable(0.0f));
    // The controller goes off at once, and the object itself stays active until the wait ends, so
    // there is a span in which one is off and the other is on.
    EXPECT_FALSE(On<QOR_Controller>("Both")->enabled);
    EXPECT_TRUE(both->gameObject()->activeSelf()) << "even a delay of 0 waits for a later frame";
    world.StepFrames(1);
    EXPECT_FALSE(both->gameObject()->activeSelf());
    // The controller is enabled again by the time the object goes inactive, so activating the
    // object later brings back a working controller.
    EXPECT_TRUE(both->gameObject()->GetComponent<QOR_Controller>()->enabled);
    auto villain = Entity("Villain");
    Start(villain->Disable(0.5f));
    world.StepSeconds(0.6f);
    EXPECT_FALSE(villain->gameObject()->activeSelf()) << "without a controller too";
}

TEST_F(FacadeTest, ToggleIKActsAfterItsDelayForTheLatestRequestOnly) {
    auto crate = Entity("Crate");
    Start(crate->ToggleIK(2.0f, true, 0.5f));
    // Nothing is recorded while the delay runs, so time 0 still passes; after 0.6 seconds the
    // entry is 2 and refuses 1.
    EXPECT_TRUE(crate->IsLatestFunctionRequestTime("ToggleIK", 0.0f));
    world.StepSeconds(0.6f);
    EXPECT_FALSE(crate->IsLatestFunctionRequestTime("ToggleIK", 1.0f));
    Start(Entity("Hero")->ToggleIK(1.0f, true, 0.0f));  // no animator: ends at once
    EXPECT_TRUE(Entity("Hero")->IsLatestFunctionRequestTime("ToggleIK", 0.0f));
}

TEST_F(FacadeTest, HandOverRoutinesNeedTheController) {
    // The throw comes from the call itself, before a routine has been started, so a caller meets
    // it where it asks for the routine.
    EXPECT_THROW((void)Entity("Crate")->ToggleIdleMode(true, true), engine::MissingReferenceError);
    engine::Routine handOver = Entity("Both")->ToggleIdleMode(true, true);
    // The handle is kept for its id, which is what the scheduler is asked about next.
    const engine::Coroutine running = QOR_Utilities::mbSurrogate().StartCoroutine(std::move(handOver));
    EXPECT_TRUE(world.engine().routines().Finished(running.id())) << "the controller's routine ended at once";
    // The name matches no element, and the start must still go through without an exception.
    Start(Entity("Both")->AddGlobalElementAtRunTime("Nothing", true, false, QOR_GlobalPortal::GameType::Action));
}

// ---------------------------------------------------------------- move-self and forces

TEST_F(FacadeTest, MoveSelfRoutinesConfigureOneCarrier) {
    auto villain = Entity("Villain");
    // The numbers all differ so that a swapped argument would show: 4 is the forward offset, 5 the
    // right offset and 6 the seconds to the target.
    Start(villain->MoveSelfByOffset({1, 2, 3}, 4.0f, 5.0f, 6.0f, 0.0f, false));
    QOR_ObjectToDestination* mover = Mover("Villain");
    ASSERT_NE(mover, nullptr) << "no delay: at once";
    // A move by offset uses the entity itself as its destination, so the offset is counted from
    // where it stands. For the same reason the destination is not followed: it would move along
    // with the entity.
    EXPECT_EQ(mover->destinationObj.get(), world.Find("Villain"));
    EXPECT_EQ(mover->positionOffset, engine::Vector3(1, 2, 3));
    EXPECT_EQ(mover->positionForwardOffset, 4.0f);
    EXPECT_EQ(mover->positionRightOffset, 5.0f);
    EXPECT_EQ(mover->secondsToTarget, 6.0f);
    EXPECT_EQ(mover->stopDistance, 0.6f);
    EXPECT_FALSE(mover->continuouslyCalculateDestination);
    EXPECT_TRUE(mover->stopMovementToDestinationOnCollision);
    EXPECT_TRUE(mover->removeScript && mover->enabled);

    // The carrier from the first move is still there, so this call shows that a second move takes
    // it over instead of adding another that would compete for the same object.
    Start(villain->MoveSelfToObject(world.Find("Crate"), 1.5f, {}, 0.0f, 0.0f, 2.0f, 0.0f));
    EXPECT_EQ(mover->destinationObj.get(), world.Find("Villain")) << "always waits, even for 0";
    world.StepFrames(1);
    EXPECT_EQ(Mover("Villain"), mover) << "the same carrier, reconfigured";
    EXPECT_EQ(mover->destinationObj.get(), world.Find("Crate"));
    EXPECT_EQ(mover->stopDistance, 1.5f);
    EXPECT_TRUE(mover->continuouslyCalculateDestination);

    Start(villain->MoveSelfToPosition({7, 0, 7}, {}, 0.0f, 0.0f, 2.0f, 0.5f));
    world.StepSeconds(0.6f);
    // The destination object left by the previous move has to be cleared, since this move is meant
    // to go to a fixed point.
    EXPECT_EQ(mover->destinationObj.get(), nullptr);
    EXPECT_EQ(mover->positionOverride, engine::Vector3(7, 0, 7));
    EXPECT_EQ(mover->stopDistance, 0.6f);
    EXPECT_FALSE(mover->continuouslyCalculateDestination);

    // The frame gives the carrier time to take itself off, so the lookup that follows finds none.
    villain->StopMoveSelf();
    world.StepFrames(1);
    EXPECT_EQ(Mover("Villain"), nullptr) << "ended through the carrier, which takes itself off";
}

// The villain stands at (10, 0, 10) facing +z.
TEST_F(FacadeTest, PushDrivesTheEntityAwayFromTheBlow) {
    struct Case {
        const char* blow;
        engine::Vector3 hitPoint;
        engine::Vector3 offset;
    };
    // The direction runs from the hit point to the entity, scaled to the distance of 2. From (12,
    // 0, 10) to (10, 0, 10) that is (-1, 0, 0), giving (-2, 0, 0). A hit point of zero is not
    // treated as a place: it would give about (1.41, 0, 1.41), but the push goes straight back. A
    // hit point at the entity's own position has no direction, so it goes straight back too.
    const Case cases[] = {
        {"hit point zero: straight back", {0, 0, 0}, {0, 0, -2}},
        {"from ahead: straight back", {10, 0, 15}, {0, 0, -2}},
        {"at its position: straight back", {10, 0, 10}, {0, 0, -2}},
        {"from behind: forward", {10, 0, 5}, {0, 0, 2}},
        {"from its right: to the left", {12, 0, 10}, {-2, 0, 0}},
    };
    auto villain = Entity("Villain");
    for (const Case& c : cases) {
        villain->Push(2.0f, c.hitPoint, 0.5f, 0.0f, 0.0f);
        const engine::Vector3 offset = Mover("Villain")->positionOffset;
        // Scaling a direction leaves small rounding errors, so the offsets are compared by
        // distance instead of exact equality.
        EXPECT_LT(engine::Vec::Distance(offset, c.offset), 1e-5f) << c.blow;
    }
}

TEST_F(FacadeTest, PushLiftsButNeverDrivesIntoTheGroundNearIt) {
    auto villain = Entity("Villain");
    // The negative lift asks for a downward push while the villain stands on the floor, whose top
    // is at y = 0, so the downward part must be dropped.
    villain->Push(2.0f, {}, 0.5f, -1.0f, 0.0f);
    EXPECT_EQ(Mover("Villain")->positionOffset.y, 0.0f) << "0.2 above the ground ray's start";
    // The ground ray starts 0.2 above the entity, so at a height of 0.3 it begins 0.5 above the
    // floor and the entity still counts as near it.
    world.Find("Villain")->transform()->SetPosition({10, 0.3f, 10});
    villain->Push(2.0f, {}, 0.5f, -1.0f, 0.0f);
    EXPECT_EQ(Mover("Villain")->positionOffset.y, 0.0f) << "0.5 from the ground is still near it";
    // At a height of 3 the floor is far enough away that the downward push of 1 is kept whole; an
    // upward lift passes unchanged.
    world.Find("Villain")->transform()->SetPosition({10, 3, 10});
    villain->Push(2.0f, {}, 0.5f, -1.0f, 0.0f);
    EXPECT_EQ(Mover("Villain")->positionOffset.y, -1.0f);
    villain->Push(2.0f, {}, 0.5f, 1.5f, 0.0f);
    EXPECT_EQ(Mover("Villain")->positionOffset.y, 1.5f);
}

TEST_F(FacadeTest, PushWaitsItsDelayAndBlockedPushesDoNothing) {
    auto villain = Entity("Villain");
    villain->Push(2.0f, {}, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(Mover("Villain"), nullptr);
    world.StepSeconds(1.1f);
    EXPECT_NE(Mover("Villain"), nullptr);

    auto both = Entity("Both");
    // The block is read by the pushes and by the lift, so none of the five calls below may create
    // a carrier. The pull comes last because it does create one.
    On<QOR_StateManager>("Both")->blockPushEffects = true;
    both->Push(2.0f, {}, 0.5f, 0.0f, 0.0f);
    both->PushSide(2.0f, 0.5f, 0.0f);
    both->PushRandomSide(2.0f, 0.5f, 0.0f);
    both->PushOnAxis(2.0f, 0.5f, "x");
    both->Lift(2.0f, 0.5f);
    EXPECT_EQ(Mover("Both"), nullptr);
    both->Pull(2.0f, {1, 0, 0}, 0.5f, 0.0f);
    EXPECT_NE(Mover("Both"), nullptr) << "a pull is not blocked";
}

TEST_F(FacadeTest, SidePushesAxisPushesLiftsAndPulls) {
    auto villain = Entity("Villain");
    villain->PushSide(3.0f, 0.5f, 1.0f);
    // The sideways distance goes into the right offset and the lift into y, so the two are carried
    // separately.
    EXPECT_EQ(Mover("Villain")->positionOffset, engine::Vector3(0, 1, 0));
    EXPECT_EQ(Mover("Villain")->positionRightOffset, 3.0f);
    villain->PushRandomSide(3.0f, 0.5f, 0.0f);
    // The side is drawn at random, so just the size is checked here; the sign is checked below
    // through the static function with fixed rolls.
    EXPECT_EQ(std::abs(Mover("Villain")->positionRightOffset), 3.0f);
    EXPECT_EQ(QOR_IEntityBase::RandomSideOffset(49.9f, 3.0f), -3.0f) << "left below 50";
    EXPECT_EQ(QOR_IEntityBase::RandomSideOffset(50.0f, 3.0f), 3.0f);
    EXPECT_EQ(QOR_IEntityBase::RandomSideOffset(100.0f, 3.0f), 3.0f);

    const struct {
        // Spaces and case are ignored for x and y. Whatever is not one of those, such as W, pushes
        // along z instead of being rejected.
        const char* axis;
        engine::Vector3 offset;
    } axes[] = {{" x", {2, 0, 0}}, {"Y ", {0, 2, 0}}, {"z", {0, 0, 2}}, {"W", {0, 0, 2}}, {"", {0, 0, 2}}};
    for (const auto& a : axes) {
        villain->PushOnAxis(2.0f, 0.5f, a.axis);
        EXPECT_EQ(Mover("Villain")->positionOffset, a.offset) << "'" << a.axis << "'";
    }
    villain->Lift(1.5f, 0.5f);
    EXPECT_EQ(Mover("Villain")->positionOffset, engine::Vector3(0, 1.5f, 0));
    // From (10, 0, 10) towards (14, 0, 10) the direction is +x, so a pull of 4 gives (4, 0, 0).
    // The lift of 0.5 is multiplied by that 4 and gives y = 2, unlike the lift of a push, which is
    // a plain height.
    villain->Pull(4.0f, {14, 0, 10}, 0.5f, 0.5f);
    EXPECT_LT(engine::Vec::Distance(Mover("Villain")->positionOffset, {4, 2, 0}), 1e-5f)
        << "the lift is a fraction of the pull";
}

TEST_F(FacadeTest, GravitationHeadsForItsOriginatorOrProjectile) {
    auto villain = Entity("Villain");
    villain->GravitateToOriginator(Entity("Crate"), 1.0f, 2.0f, 0.5f, 0.25f);
    // The move towards an object starts with a wait, so the carrier is looked up after a frame.
    world.StepFrames(1);
    QOR_ObjectToDestination* mover = Mover("Villain");
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->destinationObj.get(), world.Find("Crate"));
    EXPECT_EQ(mover->stopDistance, 2.0f);
    EXPECT_EQ(mover->positionForwardOffset, 0.5f);
    // A missing originator must be accepted without an exception.
    villain->GravitateToOriginator(nullptr, 1.0f, 2.0f, 0.0f, 0.0f);
}

TEST_F(FacadeTest, VisibilityReachesActiveRenderersAndHoverStacks) {
    auto villain = Entity("Villain");
    villain->ToggleVisibility(false);
    EXPECT_FALSE(On<engine::MeshRenderer>("Villain")->enabled);
    EXPECT_FALSE(On<engine::MeshRenderer>("Villain/Cape")->enabled);
    engine::GameObject* hidden = world.Find("Villain")->transform()->Find("Hidden")->gameObject();
    EXPECT_TRUE(hidden->GetComponent<engine::MeshRenderer>()->enabled) << "inactive children are passed over";

    // Two hovers are switched on and one off. The one that remains has distance 2, so switching
    // off takes away the earlier hover and leaves the later one.
    villain->ToggleHover(true, 1.0f);
    villain->ToggleHover(true, 2.0f);
    villain->ToggleHover(false, 0.0f);
    world.StepFrames(1);
    const auto hovers = world.Find("Villain")->GetComponents<QOR_Hover>();
    ASSERT_EQ(hovers.size(), 1u);
    EXPECT_EQ(hovers[0]->hoverDistance, 2.0f);
}

TEST_F(FacadeTest, TeleportsAlongTheEntitysOwnAxesAndTurns) {
    auto villain = Entity("Villain");
    // The villain faces +z from (10, 0, 10), so 2 forward gives (10, 0, 12), and -3 to the side
    // then gives (7, 0, 12); a negative side distance goes left.
    villain->TeleportForward(2.0f);
    EXPECT_LT(engine::Vec::Distance(world.Find("Villain")->transform()->position(), {10, 0, 12}), 1e-5f);
    villain->TeleportSide(-3.0f);
    EXPECT_LT(engine::Vec::Distance(world.Find("Villain")->transform()->position(), {7, 0, 12}), 1e-5f);
    // The point is 5 higher and 8 ahead of (7, 0, 12). Without its height the direction is plain
    // +z, so the villain must not tilt upwards.
    villain->TurnTo(engine::Vector3(7, 5, 20));
    EXPECT_LT(engine::Vec::Distance(world.Find("Villain")->transform()->forward(), {0, 0, 1}), 1e-5f)
        << "turning keeps to the vertical axis";
    auto both = Entity("Both");
    both->TeleportInfrontCurrentTarget(2.0f, true);  // no target: nothing
    EXPECT_EQ(world.Find("Both")->transform()->position(), engine::Vector3(0.0f));
}

TEST(RandomSideTeleport, EachBandTestsItsSideAndARaisedRollOnlyMeetsLaterBands) {
    using Side = QOR_IEntityBase::RandomSide;
    // The positions are in the entity's own axes: the sign of z tells ahead from behind and the
    // sign of x tells right from left. The last two mix both, left and ahead, right and behind, so
    // a band that looks at the wrong axis gives another result.
    const engine::Vector3 ahead{0, 0, 1}, behind{0, 0, -1}, left{-1, 0, 1}, right{1, 0, -1};
    // The cases fit bands starting at 0, 25, 50 and 75. A roll whose band does not suit the target
    // is raised by 10 and tried on later bands alone: 20 with the target ahead fails the first,
    // becomes 30 and gives Behind, while 5 becomes 15 and meets none. From 75 on, a target ahead
    // gives Left and one behind gives Right. So 74 with the target at the right and behind fails
    // its own band, becomes 84 and gives Right.
    const struct {
        int roll;
        engine::Vector3 target;
        Side side;
    } cases[] = {
        {5, behind, Side::InFront},  {5, ahead, Side::Nothing},    // 5 raised to 15 falls in no band
        {20, ahead, Side::Behind},   {24, ahead, Side::Behind},    // raised to 30 and 34
        {25, ahead, Side::Behind},   {30, behind, Side::Nothing},  // 40 stays in the band just left
        {45, behind, Side::Right},   {49, right, Side::Nothing},   // 59: the target is on the right
        {50, left, Side::Right},     {60, right, Side::Nothing},   // 70
        {70, {1, 0, 1}, Side::Left}, {74, right, Side::Right},     // raised to 80 and 84
        {75, ahead, Side::Left},     {80, behind, Side::Right},   {100, behind, Side::Right},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QOR_IEntityBase::ChooseRandomSide(c.roll, c.target), c.side) << "roll " << c.roll;
}

}  // namespace
}  // namespace QORToolkit
