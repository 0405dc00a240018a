/*
 * Runs the ability's graphics, indicators and stage animations in a small simulated scene and
 * checks what an onlooker would see: which object is active, where it sits, what it hangs on and
 * when it goes back. Time passes only when a test steps the world, so each lifetime is checked by
 * stepping to just before and just after its end. The fixtures build on AbilityArena, which
 * supplies the world, the hero and the abilities. The indicator tests also need a controller
 * holding the indicator objects, and the pointer test loads its own floor and camera.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_test_scene.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/raw_image.h"
#include "platform/touch_input/touch_input.h"

namespace QORToolkit {
namespace {

using GraphicType = QOR_Ability::AbilityGraphicType;
using testing::AbilityArena;

// Fixture for graphics taken from the pools, with one template serving both the preparing and the
// initiating stage.
class StageGraphics : public AbilityArena {
protected:
    // Starts the routine on the shared surrogate, so it advances as the world is stepped.
    static void Run(engine::Routine Routine) { QOR_Utilities::mbSurrogate().StartCoroutine(std::move(Routine)); }

    // The test's own settings are applied last and can therefore override the common ones.
    AbilityPtr Caster(const std::function<void(QOR_Ability&)>& SetUp) {
        return Add([&](QOR_Ability& a) {
            a.usePreparingAesthetics = a.useInitiatingAesthetics = true;
            a.preparingGraphic.Set(world.Find("Spark"));
            a.initiatingGraphic.Set(world.Find("Spark"));
            SetUp(a);
        });
    }
};

// The graphic is due back at 1.5 + 0.3 = 1.8 seconds. The steps stop at 1.75 and 1.85, on either
// side of that, so losing the margin or doubling it would fail.
TEST_F(StageGraphics, APreparingGraphicLivesThePrepareTimeAndAMargin) {
    AbilityPtr blast = Caster([](QOR_Ability& a) { a.prepareTime = 1.5f; });
    Run(blast->StartPreparing(hero));
    ASSERT_EQ(blast->ActiveGraphics().size(), 1u);
    engine::GameObject* graphic = blast->ActiveGraphics().front().get();
    EXPECT_TRUE(graphic->activeInHierarchy());
    EXPECT_EQ(graphic->transform()->parent(), world.Find("Hero")->transform());
    world.StepSeconds(1.75f);
    EXPECT_TRUE(graphic->activeInHierarchy());
    world.StepSeconds(0.1f);
    EXPECT_FALSE(graphic->activeInHierarchy());
    EXPECT_TRUE(blast->ActiveGraphics().empty());
}

// Two graphics from one ability, one skipping the delay and one keeping it, then a hit stop across
// both lifetimes.
TEST_F(StageGraphics, AnInitiatingGraphicWaitsItsDelayAndAHitStopHoldsItsReturn) {
    AbilityPtr blast = Caster([](QOR_Ability& a) {
        a.initiatingAestheticDelay = 0.5f;
        a.initiatingAestheticDuration = 1.0f;
    });
    engine::GameObject* now = blast->ActivateGraphic(hero, GraphicType::Initiating, true, 0);
    engine::GameObject* late = blast->ActivateGraphic(hero, GraphicType::Initiating, false, 0);
    // The first graphic is already showing, so it is not parked and the second pick must be
    // another object.
    ASSERT_NE(late, now);
    EXPECT_TRUE(now->activeInHierarchy());
    EXPECT_FALSE(late->activeInHierarchy());
    world.StepSeconds(0.55f);
    EXPECT_TRUE(late->activeInHierarchy());
    // By now the first graphic has used about 0.55 of its second and the late one about 0.05. The
    // two seconds that follow would end both if the hit stop did not hold the count.
    blast->hitStopCurrentlyActive = true;
    world.StepSeconds(2.0f);
    EXPECT_TRUE(now->activeInHierarchy()) << "held while the hit stop lasts";
    blast->hitStopCurrentlyActive = false;
    // Enough for the late graphic, which has about 0.95 seconds left after the hold.
    world.StepSeconds(1.1f);
    EXPECT_FALSE(now->activeInHierarchy());
    EXPECT_FALSE(late->activeInHierarchy());
}

// With Target as the start and no target to anchor to, the offset of 2 must be dropped, leaving
// the hero's own (3, 0, 4). The second half uses Self, where the anchor exists and the same offset
// does apply.
TEST_F(StageGraphics, AMissingAnchorPlacesTheGraphicOnTheCasterWithoutOffsets) {
    AbilityPtr blast = Caster([](QOR_Ability& a) {
        a.initiatingStartPosition = StartingPosition::Target;
        a.initiatingAestheticsPositionOffset = engine::Vector3(0.0f, 2.0f, 0.0f);
    });
    world.Find("Hero")->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 4.0f));
    engine::GameObject* graphic = blast->ActivateGraphic(hero, GraphicType::Initiating, true, 0);
    EXPECT_EQ(graphic->transform()->position(), engine::Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(graphic->transform()->parent(), world.Find("Hero")->transform());

    blast->initiatingStartPosition = StartingPosition::Self;
    graphic = blast->ActivateGraphic(hero, GraphicType::Initiating, true, 0);
    EXPECT_EQ(graphic->transform()->position(), engine::Vector3(3.0f, 2.0f, 4.0f));
}

// One of three pooled graphics is showing, so the draws must be shared by the other two.
TEST_F(StageGraphics, APickTakesAnyParkedMemberAtRandom) {
    AbilityPtr blast = Caster([](QOR_Ability& a) { a.initiatingAestheticDuration = 0.0f; });
    blast->CreateObjectPools();
    engine::GameObject* busy = blast->ActivateGraphic(hero, GraphicType::Initiating, true, 0);
    blast->initiatingAestheticDelay = 100.0f;  // picked ones stay parked
    std::map<engine::GameObject*, int> picks;
    // No time is stepped in the loop, so the pool is in the same state for each of the 400 draws.
    for (int i = 0; i < 400; ++i) ++picks[blast->ActivateGraphic(hero, GraphicType::Initiating, false, 0)];
    EXPECT_EQ(picks.size(), 2u) << "the two parked of three";
    EXPECT_EQ(picks.count(busy), 0u);
    // Even odds give 200 each with a standard deviation of 10, so a tolerance of 50 lets chance
    // pass but catches a pick that favours one member.
    for (const auto& [obj, count] : picks) EXPECT_NEAR(count, 200, 50);
}

TEST_F(StageGraphics, AMeleeGraphicShownWithItsHitBoxLetsGoThenReturns) {
    AbilityPtr punch = Caster([](QOR_Ability& a) {
        a.abilityType = AbilityType::Melee;
        a.initiatingAestheticActivateWithAbility = true;
        a.initiatingAestheticDelay = 1.0f;
        a.duration = 0.4f;
    });
    engine::GameObject* graphic = punch->ActivateGraphic(hero, GraphicType::Initiating, false, 0);
    EXPECT_TRUE(graphic->activeInHierarchy()) << "at once";
    world.StepSeconds(0.42f);
    EXPECT_TRUE(graphic->activeInHierarchy()) << "the hit box's time and a margin";
    world.StepSeconds(0.1f);
    EXPECT_FALSE(graphic->activeInHierarchy());
    // A returned graphic hangs under the pool and no longer on the hero.
    EXPECT_EQ(graphic->transform()->parent(), QOR_Utilities::qorPool()->transform());
}

// The character's three indicators made from their templates, as its controller makes them.
class Indicators : public AbilityArena {
protected:
    // The base set-up must run first, since it provides the controller and the scene used here.
    // The ability gets a maximum range of 10, a fixed marker scale and an arrow length of 6, the
    // numbers the tests below work from.
    void SetUp() override {
        AbilityArena::SetUp();
        controller->abilityRangeIndicatorObj = Make("QOR_AbilityRangeIndicator");
        controller->abilityWorldTargetIndicatorObj = Make("QOR_AbilityWorldTargetIndicator");
        controller->abilityMouseTargetIndicatorObj = Make("QOR_AbilityMouseTargetIndicator");
        blast = Add([](QOR_Ability& a) {
            a.useRange = true;
            a.selectedTargetRangeLessThan = 10.0f;
            a.abilityRangeIndicatorImage.Set(Texture("QOR_RangeRing"));
            a.abilityWorldTargetIndicatorImage.Set(Texture("QOR_TargetMarker"));
            a.abilityMouseTargetIndicatorImage.Set(Texture("QOR_AimArrow"));
            a.abilityBeforeTargetWorldIndicatorScaleToEffectRadius = false;
            a.abilityBeforeTargetMouseTargetIndicatorLength = 6.0f;
        });
    }

    // Parks the new indicator straight away, so a test that finds it active knows a toggle did it.
    static engine::GameObject* Make(const std::string& Name) {
        engine::GameObject* made =
            engine::Instantiate(*engine::Resources::Load<engine::GameObject>("QOR-TargetIndicator/" + Name));
        QOR_Utilities::PoolObject(made);
        return made;
    }
    static engine::Texture* Texture(const std::string& Name) {
        return engine::Resources::Load<engine::Texture>("QOR-TargetIndicator/" + Name);
    }
    // Includes inactive children, so the image can be read while the indicator is parked.
    static engine::RawImage& Image(engine::GameObject* Indicator) {
        return *Indicator->GetComponentInChildren<engine::RawImage>(true);
    }

    // Kept by the fixture, so the same ability still serves after a test loads another scene.
    AbilityPtr blast;
};

// The maximum of 10 is a radius, hence the scale of 20. The ring is switched off between the two
// halves, so the last check shows that a minimum of 2 stops it from appearing again.
TEST_F(Indicators, TheRangeRingSpansTheMaximumRangeAndNeverABandWithAMinimum) {
    engine::GameObject* ring = controller->abilityRangeIndicatorObj.get();
    blast->ToggleAbilityRangeIndicator(true, hero);
    EXPECT_TRUE(ring->activeInHierarchy());
    EXPECT_EQ(ring->transform()->parent(), world.Find("Hero")->transform());
    EXPECT_EQ(ring->transform()->localPosition, engine::Vector3(0.0f, 0.1f, 0.0f));
    EXPECT_EQ(ring->transform()->localScale, engine::Vector3(20.0f));
    EXPECT_EQ(Image(ring).texture, "QOR_RangeRing");
    blast->ToggleAbilityRangeIndicator(false, hero);
    EXPECT_FALSE(ring->activeInHierarchy());

    blast->selectedTargetRangeGreaterThan = 2.0f;
    blast->ToggleAbilityRangeIndicator(true, hero);
    EXPECT_FALSE(ring->activeInHierarchy());
}

// The camera looks straight down on the floor from 20 above the hero.
constexpr const char* kFloor = R"({"name": "Floor", "objects": [
  {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 20, 0], "rotation": [90, 0, 0]},
   "components": [{"type": "Camera"}]},
  {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [100, 1, 100]},
   "components": [{"type": "BoxCollider"}]},
  {"name": "Hero", "components": [{"type": "QOR_Controller"}, {"type": "QOR_StateManager"}]}]})";

// Loading the floor brings a new hero, so the controller, the entity and the two indicators used
// here have to be fetched or made again. The ground is one unit thick and centred at -0.5, which
// puts its surface at height zero.
TEST_F(Indicators, TheWorldMarkerFadesOutOfRangeAndTheArrowTurnsOnlyAboutTheVertical) {
    ASSERT_TRUE(world.LoadSceneJson(kFloor));
    controller = world.Find("Hero")->GetComponent<QOR_Controller>();
    hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    controller->abilityWorldTargetIndicatorObj = Make("QOR_AbilityWorldTargetIndicator");
    controller->abilityMouseTargetIndicatorObj = Make("QOR_AbilityMouseTargetIndicator");
    engine::Camera* camera = world.Find("Camera")->GetComponent<engine::Camera>();
    bool down = false;
    // Turns a world point into the screen position whose ray leads back to it. The first call
    // presses the pointer and later ones move it, as a press must come before a move; the frame
    // step lets the input be taken in.
    const auto aimAt = [&](engine::Vector3 Point) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(Point);
        if (down) {
            platform::TouchInput::PointerMove({screen.x, screen.y});
        } else {
            platform::TouchInput::PointerDown({screen.x, screen.y});
        }
        down = true;
        world.StepFrames(1);
    };
    engine::GameObject* marker = controller->abilityWorldTargetIndicatorObj.get();
    engine::GameObject* arrow = controller->abilityMouseTargetIndicatorObj.get();

    // Twelve units from the hero at the origin, past the maximum of 10. The marker stands at the
    // hit point, raised by 0.1.
    aimAt(engine::Vector3(0.0f, 0.0f, 12.0f));
    blast->ToggleAbilityWorldTargetIndicator(true, hero);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_NEAR(marker->transform()->position().z, 12.0f, 0.01f);
    EXPECT_NEAR(marker->transform()->position().y, 0.1f, 0.01f);
    EXPECT_EQ(Image(marker).fadeAlpha(), 0.3f) << "12 is beyond the range of 10";
    EXPECT_EQ(marker->transform()->localScale, engine::Vector3(3.0f));
    // Six units is within range, so the same marker has to regain full alpha.
    aimAt(engine::Vector3(0.0f, 0.0f, 6.0f));
    blast->ToggleAbilityWorldTargetIndicator(true, hero);
    EXPECT_EQ(Image(marker).fadeAlpha(), 1.0f);

    // A point on the diagonal, so a correct turn gives equal x and z in the forward direction. The
    // length of 6 gives a width and height of 2.
    aimAt(engine::Vector3(5.0f, 0.0f, 5.0f));
    blast->ToggleAbilityMouseTargetIndicator(true, hero);
    EXPECT_EQ(arrow->transform()->localScale, engine::Vector3(2.0f, 2.0f, 6.0f));
    const engine::Vector3 forward = arrow->transform()->forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "level, though the aim point lies below the arrow";
    EXPECT_NEAR(forward.x, forward.z, 1e-3f);

    // The indicator is still asked to show; only the lost hit can make it go away.
    world.Find("Ground")->SetActive(false);
    world.StepFrames(1);
    blast->ToggleAbilityWorldTargetIndicator(true, hero);
    EXPECT_FALSE(marker->activeInHierarchy()) << "the mouse ray meets nothing";
}

// Follows one boolean parameter through four calls: an on value in lower case, an off value that
// is no boolean, a valid off value on an inactive body, and the same value on an active one.
TEST_F(AbilityArena, StageAnimationsStartAndEndTheirClipAndParameter) {
    auto* animator = world.Find("Hero")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("ThirdPerson/HeroAnimator"));
    AbilityPtr blast = Add([](QOR_Ability& a) {
        a.initiatingAnimatorParameter = "IsStrafing";
        a.initiatingAnimatorParameterType = AnimatorParameterType::Bool;
        a.initiatingAnimatorOnValue = "true";
        a.initiatingAnimatorOffValue = "yes";
    });
    // Clears earlier messages, so the count of one belongs to StartAnimation alone.
    world.log().Clear();
    blast->StartAnimation(QOR_Ability::AbilityAnimationState::Initiate, animator);
    EXPECT_TRUE(animator->GetBool("IsStrafing"));
    EXPECT_EQ(world.log().CountOf(engine::LogType::Log), 1) << "not written as True";
    blast->EndAnimation(QOR_Ability::AbilityAnimationState::Initiate, animator);
    EXPECT_TRUE(animator->GetBool("IsStrafing")) << "an off value that is no boolean word sets nothing";
    blast->initiatingAnimatorOffValue = "False";
    engine::GameObject* body = world.Find("Hero");
    body->SetActive(false);
    blast->EndAnimation(QOR_Ability::AbilityAnimationState::Initiate, animator);
    EXPECT_TRUE(animator->GetBool("IsStrafing")) << "a put-away animator keeps its state";
    body->SetActive(true);
    // Set again after the body returns, so the false at the end can only come from the
    // EndAnimation call that follows.
    animator->SetBool("IsStrafing", true);
    blast->EndAnimation(QOR_Ability::AbilityAnimationState::Initiate, animator);
    EXPECT_FALSE(animator->GetBool("IsStrafing"));
}

}  // namespace
}  // namespace QORToolkit
