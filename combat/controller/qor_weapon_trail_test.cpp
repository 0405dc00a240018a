/*
 * Drives weapon trails through a test world and checks when the ribbon shows, what mesh it builds
 * and how it is coloured. The fixture loads one blade with markers and one without, and its helper
 * starts the activation routine on the shared surrogate. The tests then step time and read the
 * trail's public state, so each timing check depends on the sum of the steps before it.
 */
#include "combat/controller/qor_weapon_trail.h"

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// A blade one unit long, base at its origin; the bare blade has no markers.
constexpr const char* kForge = R"({"name": "Forge", "objects": [
  {"name": "Blade", "components": [{"type": "QOR_WeaponTrail", "weaponBase": {"ref": "Blade/Base"},
                                    "weaponTip": {"ref": "Blade/Tip"}, "trailLifeTime": 1}],
   "children": [{"name": "Base"}, {"name": "Tip", "transform": {"position": [0, 1, 0]}}]},
  {"name": "Bare", "components": [{"type": "QOR_WeaponTrail"}]}]})";

class WeaponTrail : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and skips the test body, so the lookups below do not run
        // on a scene that failed to load.
        ASSERT_TRUE(world.LoadSceneJson(kForge));
        world.StepFrames(1);
        trail = world.Find("Blade")->GetComponent<QOR_WeaponTrail>();
    }

    void Activate(QOR_WeaponTrail* Trail, float Duration, float Delay, AbilityPtr Ability = nullptr) {
        // The surrogate hosts the routine, not the trail, so several activations of one trail can
        // overlap. Without an ability there is no hit stop to wait for.
        QOR_Utilities::mbSurrogate().StartCoroutine(Trail->Activate(Duration, Delay, nullptr, std::move(Ability)));
    }

    // Moves the blade a little each frame, so each frame records a pair.
    void Swing(int Frames) {
        for (int frame = 0; frame < Frames; ++frame) {
            world.Find("Blade")->transform()->Translate(engine::Vector3(0.1f, 0.0f, 0.0f));
            world.StepFrames(1);
        }
    }

    // The object is tested for null before its active flag is read, so this can be asked before a
    // ribbon exists.
    bool Shown() const { return trail->Enabled && trail->weaponTrailObject && trail->weaponTrailObject->activeSelf(); }

    engine::testing::World world;
    QOR_WeaponTrail* trail = nullptr;
};

TEST_F(WeaponTrail, DrawsAfterTheDelayForTheDurationWithHitStopPausingBoth) {
    Activate(trail, 1.0f, 0.3f);
    world.StepSeconds(0.25f);
    EXPECT_FALSE(Shown()) << "waits 0.2 s, then 0.1 s";
    world.StepSeconds(0.1f);
    EXPECT_TRUE(Shown());
    // The delay ended at about 0.3 s, so the ribbon is due to go at 1.3 s: still on at 1.25 s,
    // gone at 1.45 s.
    world.StepSeconds(0.9f);
    EXPECT_TRUE(Shown());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(trail->weaponTrailObject->activeSelf()) << "parked";

    auto ability = std::make_shared<QOR_Ability>();
    ability->hitStopCurrentlyActive = true;
    Activate(trail, 1.0f, 0.3f, ability);
    // One second is far longer than the 0.3 s delay, so a countdown that ignored the hit stop
    // would have shown the ribbon by now.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Shown()) << "the hit stop holds the countdown";
    ability->hitStopCurrentlyActive = false;
    world.StepSeconds(0.45f);
    EXPECT_TRUE(Shown());
}

TEST_F(WeaponTrail, TheNewestActivationWinsAndAnInterruptionEndsAll) {
    Activate(trail, 1.0f, 0.0f);
    world.StepSeconds(0.5f);
    Activate(trail, 1.0f, 0.0f);
    // At 1.2 s the first activation's end, at 1.0 s, has passed, while the second runs from 0.5 s
    // to 1.5 s.
    world.StepSeconds(0.7f);
    EXPECT_TRUE(Shown()) << "the first end leaves the second on";
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Shown());

    Activate(trail, 1.0f, 0.5f);
    world.StepSeconds(0.2f);
    trail->InterruptTrail();
    for (int frame = 0; frame < 60; ++frame) {
        world.StepFrames(1);
        ASSERT_FALSE(Shown()) << "interrupted in the delay: never shown";
    }
}

TEST_F(WeaponTrail, TheRibbonHasTwoVerticesPerPairAndFollowsStillMarkers) {
    Activate(trail, 5.0f, 0.0f);
    world.StepFrames(1);
    Swing(5);
    const engine::Mesh& mesh = *trail->weaponTrailMesh;
    ASSERT_EQ(trail->trailPoints.size(), 5u);
    EXPECT_EQ(mesh.vertexCount(), 10);
    // Five pairs bound four quads, each of two triangles: 4 * 2 * 3 = 24 indices.
    EXPECT_EQ(mesh.triangles().size(), 24u);
    EXPECT_EQ(mesh.colors().size(), 10u);
    // Vertex 9 is the tip of pair 4, so its u is 4 / 5 = 0.8 and its v is 1.
    EXPECT_EQ(mesh.uv()[9], engine::Vector2(0.8f, 1.0f));
    const engine::Vector3 base = trail->trailPoints[0].basePosition;
    EXPECT_NEAR(mesh.vertices()[0].y, base.y - 0.2f, 1e-5f) << "a fifth longer at the base";
    EXPECT_NEAR(mesh.vertices()[1].y, base.y + 1.2f, 1e-5f) << "and at the tip";

    world.Find("Blade/Tip")->transform()->localPosition = engine::Vector3(0.0f, 2.0f, 0.0f);
    world.StepFrames(3);
    EXPECT_EQ(trail->trailPoints.size(), 5u) << "standing still adds no pairs";
    EXPECT_NEAR(trail->trailPoints.back().tipPosition.y, 2.0f, 1e-5f) << "the newest pair follows the markers";

    // The step outlasts the trail's lifetime of 1 s, so the swung pairs expire. The mesh reference
    // taken earlier is still the one being read.
    world.StepSeconds(1.1f);
    EXPECT_TRUE(trail->trailPoints.size() <= 1u) << "aged out";
    EXPECT_EQ(mesh.vertexCount(), 4) << "the last mesh, of the last two pairs, stays until the ribbon is parked";
}

TEST_F(WeaponTrail, TheColourRampBlendsByAge) {
    const std::vector<engine::Color> redToBlue{{1, 0, 0, 1}, {0, 0, 1, 1}};
    EXPECT_EQ(QOR_WeaponTrail::TrailColour(redToBlue, 0.5f), engine::Color(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(QOR_WeaponTrail::TrailColour(redToBlue, 0.0f), redToBlue[0]);
    EXPECT_EQ(QOR_WeaponTrail::TrailColour(redToBlue, 1.0f), redToBlue[1]);
    // With no colours the ramp is one minus the age: 0.25 gives 0.75, and 1.5 is held at 0 instead
    // of going negative.
    EXPECT_EQ(QOR_WeaponTrail::TrailColour({}, 0.25f), engine::Color(0.75f));
    EXPECT_EQ(QOR_WeaponTrail::TrailColour({}, 1.5f), engine::Color(0.0f));
    const std::vector<engine::Color> green{{0, 1, 0, 1}};
    EXPECT_EQ(QOR_WeaponTrail::TrailColour(green, 0.7f), green[0]);
    const std::vector<engine::Color> three{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Three colours make two spans: 0.75 * 2 = 1.5, halfway from the second colour to the third.
    EXPECT_EQ(QOR_WeaponTrail::TrailColour(three, 0.75f), engine::Color(0.0f, 0.5f, 0.5f, 1.0f));
}

TEST_F(WeaponTrail, WithoutMarkersItWarnsEachFrameAndDrawsNothing) {
    auto* bare = world.Find("Bare")->GetComponent<QOR_WeaponTrail>();
    Activate(bare, 5.0f, 0.0f);
    world.StepFrames(4);
    EXPECT_EQ(world.log().Count("Weapon Base or Tip not configured for weapon's trail"), 4);
    EXPECT_TRUE(bare->trailPoints.empty());
}

}  // namespace
}  // namespace QORToolkit
