/*
 * Checks an ability's whole life on the AbilityArena scene: preparing and interrupting a run,
 * toggling, stopping movement, filling and clearing pools, and timed enabling. Add builds an
 * ability, with an optional function to adjust its fields, and the tests either call its methods
 * or start its routines on the surrogate. Simulated time is then stepped to just before and just
 * after each expected change. Many expected numbers follow from the 0.2 s preparing step and from
 * the pool size formulas, so a change to either shows up here.
 */
#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/core/effects/qor_freeze_position.h"
#include "combat/core/qor_mb_surrogate.h"
#include "engine/core/object_api.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/resources.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using platform::KeyCode;
using platform::TouchInput;
using AbilityArena = testing::AbilityArena;

// Objects already marked for destruction are left out, since they can stay under the root for a
// while. The root is shared, so callers compare counts before and after instead of expecting a
// fixed total.
int PooledChildren() {
    int count = 0;
    for (engine::Transform* child : QOR_Utilities::qorPool()->transform()->children())
        if (!child->gameObject()->destroyRequested()) ++count;
    return count;
}

// ---------------------------------------------------------------- activation run

TEST_F(AbilityArena, ARunPreparesInStepsAndFinishesAfterItsStages) {
    int completed = 0;
    controller->onAbilityActivationComplete.Subscribe([&](std::string, int) { ++completed; });
    auto blast = Add([](QOR_Ability& a) {
        a.prepareTime = 0.5f;
        a.abilityActivationCompleteRaiseEvent = true;
        a.tempAbilityActivationIntervalAdjustment = 0.3f;
    });
    ASSERT_TRUE(blast->Activate(hero, true, false, false, false));
    EXPECT_TRUE(controller->IsActivatingAbility(blast));
    // Preparing 0.5 s takes steps of 0.2, 0.2 and 0.1 s. At 0.45 s the last step is still running,
    // and by 0.6 s the run is over.
    world.StepSeconds(0.45f);
    EXPECT_TRUE(controller->IsActivatingAbility(blast)) << "0.2 + 0.2 + 0.1 s of preparing";
    world.StepSeconds(0.15f);
    EXPECT_FALSE(controller->IsActivatingAbility(blast));
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(blast->GetCurrentAbilitySecondsPrepared(), 0.5f, 0.05f);
    EXPECT_EQ(controller->tempAbilityActivationIntervalAdjustment, 0.3f);
    EXPECT_TRUE(controller->weaponBlockingDisabled) << "held off for 0.7 s";
    // Another 0.75 s outlasts the 0.7 s hold even if it had started only at the check above.
    world.StepSeconds(0.75f);
    EXPECT_FALSE(controller->weaponBlockingDisabled);
}

TEST_F(AbilityArena, AnInterruptedRunEndsEveryStageOnItsOwn) {
    int completed = 0;
    controller->onAbilityActivationComplete.Subscribe([&](std::string, int) { ++completed; });
    auto blast = Add([](QOR_Ability& a) {
        a.prepareTime = 2.0f;
        a.abilityActivationCompleteRaiseEvent = true;
    });
    ASSERT_TRUE(blast->Activate(hero, true, false, false, false));
    world.StepSeconds(0.5f);
    // The interrupt sets a flag and raises the event, but the run goes on until its current
    // preparing step ends. That is why completion is already counted while the controller still
    // lists the run as active.
    hero->InterruptAbilityActivation();
    EXPECT_EQ(completed, 1) << "raised by the interrupt at once";
    EXPECT_TRUE(controller->IsActivatingAbility(blast)) << "nothing stops the run from outside";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(controller->IsActivatingAbility(blast)) << "preparing saw the flag within one step";
    EXPECT_EQ(completed, 1) << "no second event when the run finishes";
    EXPECT_TRUE(controller->weaponBlockingDisabled);
    // The interrupt comes at 0.5 s, but preparing counts in steps of 0.2 and notices it at 0.6.
    // Finding the text at position 0 means that the message starts with it.
    EXPECT_EQ(LastDiagnostic().find("Blast was preparing for: 0.6"), 0u) << LastDiagnostic();
    EXPECT_TRUE(blast->AbilityActivationInterrupted()) << "until the next run starts";
    EXPECT_TRUE(blast->Activate(hero, true, false, false, false));
    EXPECT_FALSE(blast->AbilityActivationInterrupted());
}

TEST_F(AbilityArena, AHitLeavesARunAloneWhenTheAbilitySaysSo) {
    auto blast = Add([](QOR_Ability& a) {
        a.prepareTime = 1.0f;
        a.hitPreventionWontInterruptActivation = true;
    });
    ASSERT_TRUE(blast->Activate(hero, true, false, false, false));
    // The second argument says whether a hit caused the interrupt. The ability's setting blocks
    // only that case, so the same call with false goes through.
    blast->InterruptAbilityActivation(hero, true);
    EXPECT_FALSE(blast->AbilityActivationInterrupted());
    blast->InterruptAbilityActivation(hero, false);
    EXPECT_TRUE(blast->AbilityActivationInterrupted()) << "a cancel still interrupts";
}

TEST_F(AbilityArena, MovingAwayInterruptsPreparation) {
    auto blast = Add([](QOR_Ability& a) {
        a.prepareTime = 2.0f;
        a.moveInteruptPreparation = true;
        a.distanceInteruptPreparation = 1.0f;
    });
    ASSERT_TRUE(blast->Activate(hero, true, false, false, false));
    world.StepSeconds(0.3f);
    // The hero moves 1.5 away, past the allowed 1.0. The next 0.2 s covers one preparing step, and
    // the distance is noticed there.
    world.Find("Hero")->transform()->SetPosition(engine::Vector3(1.5f, 0.0f, 0.0f));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(blast->AbilityActivationInterrupted());
    EXPECT_FALSE(controller->IsActivatingAbility(blast));
    // The whole log is searched because the run may write further messages after this one.
    EXPECT_NE(std::find_if(controller->diagnosticLog.begin(), controller->diagnosticLog.end(),
                           [](const std::string& l) {
                               return l.find("Preparation interrupted Blast will not activate") != std::string::npos;
                           }),
              controller->diagnosticLog.end());
}

// ---------------------------------------------------------------- toggles

class ToggleArena : public AbilityArena {
protected:
    // Sets up a toggled ability without a real launch: it fills the pools, switches the first
    // object on by hand and passes it to ToggleOn. Turning canCastWhenToggled off is what makes
    // the controller restrict activation.
    AbilityPtr Toggle(QOR_Ability::AbilityToggle Kind) {
        auto blast = Add([Kind](QOR_Ability& a) {
            a.abilityToggle = Kind;
            a.canCastWhenToggled = false;
        });
        blast->CreateObjectPools();
        shot = blast->AbilityPool().front().get();
        // The object has to be active, because a toggle whose objects have all ended counts as
        // off.
        shot->SetActive(true);
        blast->ToggleOn(hero, shot);
        return blast;
    }

    // Points at an object owned by the ability's pool, and stays null until Toggle has run.
    engine::GameObject* shot = nullptr;
};

TEST_F(ToggleArena, ThePressAfterTurningOnTurnsOffAndDoesNotFire) {
    auto blast = Toggle(QOR_Ability::AbilityToggle::OnOff);
    EXPECT_TRUE(blast->isToggled());
    EXPECT_FALSE(blast->isPrimed());
    EXPECT_TRUE(controller->toggledAbilityRestrictsAbilityActivation);
    TouchInput::PressKey(KeyCode::Alpha1);
    world.StepFrames(1);
    EXPECT_FALSE(Activated("Blast")) << "the press was spent on turning off";
    EXPECT_FALSE(blast->isToggled());
    EXPECT_FALSE(shot->activeSelf()) << "its object ended";
    EXPECT_FALSE(controller->toggledAbilityRestrictsAbilityActivation);
    // A new press needs the key to go up first. The toggle is off by then, so this second press
    // fires the ability.
    TouchInput::ReleaseKey(KeyCode::Alpha1);
    world.StepFrames(1);
    TouchInput::PressKey(KeyCode::Alpha1);
    world.StepFrames(1);
    EXPECT_TRUE(Activated("Blast"));
}

TEST_F(ToggleArena, AHoldToggleEndsWhenTheTriggerIsLetGo) {
    auto blast = Toggle(QOR_Ability::AbilityToggle::Hold);
    TouchInput::PressKey(KeyCode::Alpha1);
    world.StepFrames(1);
    // The same call is refused while the key is down, which sets Hold apart from OnOff.
    EXPECT_FALSE(blast->ToggleOff(hero, false)) << "still held";
    TouchInput::ReleaseKey(KeyCode::Alpha1);
    world.StepFrames(1);
    EXPECT_FALSE(blast->isToggled()) << "the controller's offer in the frame of the release turned it off";
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(ToggleArena, AScrollAbilitySwappedAwayTurnsOffAtTheNextGate) {
    auto blast = Toggle(QOR_Ability::AbilityToggle::OnOff);
    // Set only after toggling on, so the ability becomes a scroll ability that the hero does not
    // have equipped. Activate refuses it for that reason and ends the toggle on the way.
    blast->scrollAbility = true;
    EXPECT_FALSE(blast->Activate(hero, true, false, false, false)) << "it is not the equipped scroll ability";
    EXPECT_FALSE(blast->isToggled());
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(ToggleArena, ObjectsEndedElsewhereLiftTheRestriction) {
    auto blast = Toggle(QOR_Ability::AbilityToggle::OnOff);
    // Switches the object off without going through ToggleOff, so the controller's restriction is
    // still in place. It is lifted once isToggled and Activate find no live object.
    shot->SetActive(false);
    EXPECT_FALSE(blast->isToggled());
    EXPECT_TRUE(blast->Activate(hero, true, false, false, false))
        << "the toggle counts as off, so activation is no longer refused for good";
    EXPECT_FALSE(controller->toggledAbilityRestrictsAbilityActivation);
}

TEST_F(ToggleArena, AnObjectReturnedByTheTimedRemovalEndsThroughItsAbility) {
    auto blast = Toggle(QOR_Ability::AbilityToggle::OnOff);
    // The last pooled object is a different one from shot, which is the first. It has known its
    // ability since it was made but was never launched, so ending it must leave the toggle alone.
    engine::GameObject* waiting = blast->AbilityPool().back().get();
    waiting->SetActive(true);
    QOR_Utilities::mbSurrogate().StartCoroutine(blast->DestroyObject(waiting, 0.0f, false, false, 0.0f));
    EXPECT_FALSE(waiting->activeSelf()) << "an object never launched has no originator and is simply parked";
    EXPECT_TRUE(controller->toggledAbilityRestrictsAbilityActivation);

    // Sets by hand the originator that the object otherwise lacks, so that ending it reaches the
    // hero's toggle. With no delay the routine finishes inside StartCoroutine, and no time step is
    // needed before the checks.
    shot->GetComponent<QOR_Projectile>()->originator = hero;
    QOR_Utilities::mbSurrogate().StartCoroutine(blast->DestroyObject(shot, 0.0f, false, false, 0.0f));
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_FALSE(controller->toggledAbilityRestrictsAbilityActivation) << "the toggle went off with its object";
}

TEST_F(AbilityArena, MovementStopsForItsDurationUnlessANewerRequestCame) {
    auto blast = Add();
    auto& host = QOR_Utilities::mbSurrogate();
    const auto frozen = [&] {
        const auto* freeze = world.Find("Hero")->GetComponent<QOR_FreezePosition>();
        // The component may not exist before the first stop, so a missing one counts as not
        // frozen.
        return freeze && freeze->enabled;
    };
    host.StartCoroutine(blast->ToggleOriginatorsMovement(hero, false, true, false, 0.5f));
    EXPECT_TRUE(frozen());
    world.StepSeconds(0.55f);
    EXPECT_FALSE(frozen());

    host.StartCoroutine(blast->ToggleOriginatorsMovement(hero, false, true, false, 0.5f));
    world.StepSeconds(0.1f);
    // A duration of 0 sets no end. The first request's undo falls due at 0.5 s, but this one came
    // at 0.1 s, so at 0.6 s the hero must still be frozen.
    host.StartCoroutine(blast->ToggleOriginatorsMovement(hero, false, true, false, 0.0f));
    world.StepSeconds(0.5f);
    EXPECT_TRUE(frozen()) << "the newer stop outranks the older undo";
}

// ---------------------------------------------------------------- pools

TEST_F(AbilityArena, PoolsFillToTheirSizes) {
    struct Case {
        const char* what;
        std::function<void(QOR_Ability&)> setUp;
        int abilityObjects;
    };
    // The expected sizes are the lifetime plus 4, rounded up (10 gives 14, 2.5 gives 6.5 and so
    // 7), or the cap plus one (2 gives 3). A ray cast or a disabled ability makes none.
    const Case cases[] = {
        {"10 s of life", [](QOR_Ability&) {}, 14},
        {"2.5 s of life", [](QOR_Ability& a) { a.duration = 2.5f; }, 7},
        {"capped at two", [](QOR_Ability& a) { a.limitActiveAtOnce = true, a.maxActiveAtOnce = 2; }, 3},
        {"ray cast", [](QOR_Ability& a) { a.abilityType = AbilityType::RayCast; }, 0},
        {"disabled", [](QOR_Ability& a) { a.abilityEnabled = false; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto blast = Add(c.setUp);
        blast->CreateObjectPools();
        EXPECT_EQ(blast->AbilityPool().size(), static_cast<std::size_t>(c.abilityObjects));
        for (const auto& obj : blast->AbilityPool()) {
            EXPECT_EQ(obj->name, "QOR*_Blast");
            EXPECT_FALSE(obj->activeSelf());
            EXPECT_EQ(obj->transform()->parent(), QOR_Utilities::qorPool()->transform());
        }
        // Each case adds its own ability, so its objects are cleared here and do not pile up under
        // the shared pool root.
        blast->ClearObjectPools();
    }
}

TEST_F(AbilityArena, AbilityObjectsCarryTheirColliderBodyAndDefaultGraphic) {
    auto punch = Add([](QOR_Ability& a) {
        a.abilityType = AbilityType::Melee;
        a.limitActiveAtOnce = true;
        a.maxActiveAtOnce = 2;
    });
    EXPECT_NE(punch->CreateAbilityObjects(false), nullptr);
    // Both calls make 2 + 1 = 3 objects, because the cap also replaces the single object of a
    // top-up. Together that gives the 6 checked below.
    EXPECT_NE(punch->CreateAbilityObjects(true), nullptr);
    EXPECT_EQ(punch->AbilityPool().size(), 6u) << "a top-up under a cap makes the capped number too";
    engine::GameObject* obj = punch->AbilityPool().front().get();
    ASSERT_NE(obj->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_FALSE(obj->GetComponent<engine::SphereCollider>()->enabled);
    EXPECT_NE(obj->GetComponent<engine::Rigidbody>(), nullptr);
    // Loads the default again to show that it exists and that only the copies were renamed, not
    // the template itself.
    EXPECT_EQ(engine::Resources::Load<engine::GameObject>("QOR-Defaults/QOR_DefaultMelee")->name, "QOR_DefaultMelee");
}

TEST_F(AbilityArena, StageGraphicPoolsFollowTheirLifetimes) {
    auto* spark = world.Find("Spark");
    auto blast = Add([&](QOR_Ability& a) {
        a.usePreparingAesthetics = true;
        a.preparingGraphic.Set(spark);
        // A negative duration shrinks the pool: -2.5 + 3 = 0.5, which rounds up to one object.
        a.preparingAestheticDuration = -2.5f;
        a.scrollAbility = a.useScrollAbilityAesthetics = a.useReloadAbilityAesthetics = true;
        a.scrollAbilityGraphic.Set(spark);
        a.reloadAbilityGraphic.Set(spark);
        a.spawnObject = true;
        a.spawningObject.Set(spark);
        // As a ray cast the ability makes no main objects, so the difference counted below comes
        // from the stage pools alone.
        a.abilityType = AbilityType::RayCast;
    });
    const int before = PooledChildren();
    blast->CreateObjectPools();
    EXPECT_EQ(PooledChildren() - before, 1 + 1 + 3 + 7) << "preparing, scroll, reloading, spawned";
    // Here -3 + 3 is exactly 0, so nothing is made and the fill returns null.
    blast->preparingAestheticDuration = -3.0f;
    EXPECT_EQ(blast->CreatePreparingObjects(false), nullptr) << "a count of 0";
}

TEST_F(AbilityArena, TheEndGraphicComesFromTheHealthEffect) {
    auto blast = Add([&](QOR_Ability& a) {
        a.useAbilityEndAesthetics = a.abilityEndUseEffectGraphic = true;
        a.abEndAestheticDuration = 0.0f;
        // The mana effect is added first, so the health effect can only be chosen for its kind and
        // not for its place in the list.
        for (const char* kind : {"AdjustMana", "AdjustHealth"}) {
            auto effect = std::make_shared<Effect>();
            effect->effectName = kind;
            effect->playEffect = false;
            effect->effectGraphic.Set(world.Find(kind == std::string("AdjustHealth") ? "Flash" : "Spark"));
            a.effects.push_back(effect);
        }
    });
    EXPECT_EQ(blast->CreateAbilityEndObjects(false)->name, "Flash");
    // With this name the effect no longer counts as AdjustHealth. Both effects still have
    // graphics, so the first in the list, with Spark, is chosen.
    blast->effects[1]->effectName = "Heal";
    EXPECT_EQ(blast->CreateAbilityEndObjects(true)->name, "Spark") << "no health effect: the first with a graphic";
}

TEST_F(AbilityArena, ObjectsReturnToTheirPoolAndAreReused) {
    auto blast = Add();
    blast->CreateObjectPools();
    engine::GameObject* obj = blast->AbilityPool().front().get();
    // Puts the object under the hero, so that detaching and the later return to the pool root can
    // be told apart by its parent.
    obj->transform()->SetParent(world.Find("Hero")->transform());
    obj->SetActive(true);
    QOR_Utilities::mbSurrogate().StartCoroutine(blast->DestroyObject(obj, 1.0f, false, true, 0.5f));
    // The checks fall at 0.75, 0.95, 1.35 and 1.7 s. The first two enclose the detach, and the
    // last two enclose the return at 1 + 0.5 = 1.5 s.
    world.StepSeconds(0.75f);
    EXPECT_EQ(obj->transform()->parent(), world.Find("Hero")->transform());
    world.StepSeconds(0.2f);
    EXPECT_EQ(obj->transform()->parent(), nullptr) << "detached at 0.8 s";
    world.StepSeconds(0.4f);
    EXPECT_TRUE(obj->activeSelf());
    world.StepSeconds(0.35f);
    EXPECT_FALSE(obj->activeSelf()) << "returned at 1.5 s";
    EXPECT_EQ(obj->transform()->parent(), QOR_Utilities::qorPool()->transform());
    EXPECT_EQ(blast->AbilityPool().size(), 14u) << "the same object, still pooled, none destroyed";

    obj->SetActive(true);
    // With the hit stop on, the 0.4 s countdown stands still, so a whole second changes nothing.
    // Once it is off, the full 0.4 s still has to run, and 0.45 s covers it.
    blast->hitStopCurrentlyActive = true;
    QOR_Utilities::mbSurrogate().StartCoroutine(blast->DestroyObject(obj, 0.4f, true, false, 0.0f));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(obj->activeSelf()) << "the countdown waits out the hit stop";
    blast->hitStopCurrentlyActive = false;
    world.StepSeconds(0.45f);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(AbilityArena, ClearedPoolsLeaveNothingUnderThePoolRoot) {
    auto blast = Add();
    const int before = PooledChildren();
    blast->CreateObjectPools();
    EXPECT_EQ(PooledChildren(), before + 14);
    blast->ClearObjectPools();
    // The frame gives the destroy requests time to take effect. The pool list itself is emptied as
    // soon as it is cleared.
    world.StepFrames(1);
    EXPECT_TRUE(blast->AbilityPool().empty());
    EXPECT_EQ(PooledChildren(), before);
    blast->CreateObjectPools();
    EXPECT_EQ(PooledChildren(), before + 14) << "a later fill builds a new set";
}

TEST_F(AbilityArena, EnablingCanCarryItsOwnExpiry) {
    auto blast = Add([](QOR_Ability& a) {
        a.abilityEnabled = false;
        a.enableDuration = 5.0f;
    });
    // The ability comes on at 2 s and goes off at 2 + 5 = 7 s. The checks at 1.9, 2.1 and 7.1 s
    // show that the 5 s are counted from the enabling, not from the call.
    QOR_Utilities::mbSurrogate().StartCoroutine(blast->Enable(2.0f, hero));
    world.StepSeconds(1.9f);
    EXPECT_FALSE(blast->isEnabled());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(blast->isEnabled());
    world.StepSeconds(5.0f);
    EXPECT_FALSE(blast->isEnabled());
}

}  // namespace
}  // namespace QORToolkit
