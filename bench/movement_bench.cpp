// Cost of the hero's movement actions: the spring rope's drawing and a flying hero's frame.
#include <benchmark/benchmark.h>

#include "allocation_count.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "movement/tq_free_flying_basic.h"
#include "movement/tq_spring_rope.h"
#include "platform/touch_input/touch_input.h"

namespace {

using namespace engine;
using com::quillon::games::tqFreeFlying;
using com::quillon::games::tqSpringRope;

std::filesystem::path SaveFolder() {
    auto path = std::filesystem::temp_directory_path() / "game-bench-movement";
    std::filesystem::create_directories(path);
    return path;
}

// The three benches of this document part share these values, which are matched by position, so
// their order must follow the fields of Engine::Options.
Engine::Options BenchOptions() { return {std::filesystem::path(GAME_SOURCE_DIR) / "assets", SaveFolder(), 0, 0.02f}; }

// One draw of a thrown rope of 500 segments while its spring still wobbles.
void BM_SpringRopeDrawAtQuality500(benchmark::State& state) {
    Engine engine(BenchOptions());
    // The scene is parsed from text in memory, with no scene file to keep in step. Malformed text
    // makes json::parse throw before the error branch below is reached.
    if (!engine.LoadSceneFromJson(nlohmann::json::parse(R"({"objects": [
            {"name": "Hand", "transform": {"position": [0, 1, 0]}},
            {"name": "Rope", "components": [{"type": "LineRenderer"}, {"type": "tqSpringRope", "quality": 500}]}]})"),
                                  "scenes/RopeBench.json")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    engine.Step();
    auto& rope = *GameObject::Find("Rope")->GetComponent<tqSpringRope>();
    // The hand is set before the throw, so the rope has its start point when it is thrown. From
    // (0, 1, 0) to (3, 8, 15) it spans about 16.8 units.
    rope.SetThrowTransform(GameObject::Find("Hand")->transform());
    rope.Throw(Vector3(3.0f, 8.0f, 15.0f));
    engine.Step();
    for (auto _ : state) {
        // LateUpdate is called by hand with no engine frame around it, so the timing holds the
        // rope's own work and nothing of the scene's. The engine does not advance its clock
        // between these calls.
        rope.LateUpdate();
        benchmark::DoNotOptimize(rope.currentGrapplePosition);
    }
}
BENCHMARK(BM_SpringRopeDrawAtQuality500)->Unit(benchmark::kMicrosecond);

// A whole frame of one flying hero (input, motor, animator, camera, the flight's steps) with
// one physics step in it, flying forward and turning. Argument 0 times the same hero standing
// on the ground, the frame's cost without the flight.
void BM_FlyingHeroFramePlusPhysicsStep(benchmark::State& state) {
    Engine engine(BenchOptions());
    // The ground box is 1 high and centred at -0.5, which puts its top at y = 0, with the hero
    // starting 20 above it. The name given as enterFlyingInput has to match the button pressed
    // below, or the hero does not take off.
    const std::string scene = R"({"objects": [
        {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
        {"name": "Hero", "tag": "Player", "layer": "Player", "transform": {"position": [0, 20, 0]}, "components": [
          {"type": "Rigidbody", "mass": 60, "constraints": ["FreezeRotation"]},
          {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
          {"type": "Animator", "runtimeAnimatorController": {"asset": "ThirdPerson/HeroAnimator"}},
          {"type": "tqThirdPersonController"}, {"type": "tqShooterMeleeInput"},
          {"type": "tqFreeFlyingBasic", "flyingSubInput": "", "enterFlyingInput": "Fly", "stamina": 0}]},
        {"name": "Camera", "components": [{"type": "Camera"},
          {"type": "tqThirdPersonCamera", "CameraStateList": {"asset": "ThirdPerson/HeroCameraStates"}}]}]})";
    if (!engine.LoadSceneFromJson(nlohmann::json::parse(scene), "scenes/FlyingBench.json")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    const bool flying = state.range(0) == 1;
    if (flying) {
        // The button is held for exactly one frame: the step between press and release is the one
        // that can see it go down.
        platform::TouchInput::PressButton("Fly");
        engine.Step();
        platform::TouchInput::ReleaseButton("Fly");
        platform::TouchInput::SetAxis("Vertical", 1.0f);
        // The sideways share is what makes the hero turn while flying forward.
        platform::TouchInput::SetAxis("Horizontal", 0.3f);
    }
    for (int frame = 0; frame < 30; ++frame) engine.Step();
    // The scene adds tqFreeFlyingBasic but the lookup asks for tqFreeFlying, so it relies on
    // GetComponent matching a base type. The check stops a failed take-off from being timed as a
    // flight.
    if (flying != GameObject::Find("Hero")->GetComponent<tqFreeFlying>()->isOnAction)
        state.SkipWithError("the hero is not where the bench wants it");
    // After SkipWithError this loop runs no iterations, so the check above needs no return and
    // control still reaches the axis resets.
    for (auto _ : state) engine.Step();
    // The axes are static state that outlives this engine. Left at 1 and 0.3, they would steer the
    // hero of the next bench in the same process.
    platform::TouchInput::SetAxis("Vertical", 0.0f);
    platform::TouchInput::SetAxis("Horizontal", 0.0f);
}
BENCHMARK(BM_FlyingHeroFramePlusPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace


namespace {

// A whole frame with one physics step of a hero carrying all six movement actions, walking
// on flat ground; also counts the heap allocations of the timed frames. Argument 0 times the
// same hero without the actions.
void BM_HeroWithAllSixActionsFramePlusPhysicsStep(benchmark::State& state) {
    Engine engine(BenchOptions());
    // The text is spliced in right after the HeadTrack entry, so it opens with a comma, and the
    // empty string for argument 0 still leaves a valid array.
    const std::string actions = state.range(0) == 0 ? "" : R"(,
          {"type": "tqMultiJump"}, {"type": "tqLandingRoll"}, {"type": "tqFreeFlyingBasic"},
          {"type": "tqGrapplingRopeMelee", "springRope": {"ref": "Rope"}}, {"type": "tqFreeClimb"},
          {"type": "tqSwimming"})";
    // The capsule's centre at 0.9 and height of 1.8 put its lowest point at the hero's own origin,
    // level with the ground's top at y = 0. The RightHand child must keep the name that humanBones
    // refers to, and the Rope object the name used by the grappling action. The rope is present
    // for both arguments, so it does not count towards their difference.
    const std::string scene = R"({"objects": [
        {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [400, 1, 400]}]},
        {"name": "Hero", "tag": "Player", "layer": "Player", "components": [
          {"type": "Rigidbody", "mass": 60, "constraints": ["FreezeRotation"]},
          {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
          {"type": "Animator", "runtimeAnimatorController": {"asset": "ThirdPerson/HeroAnimator"},
           "humanBones": {"RightHand": "RightHand"}},
          {"type": "tqThirdPersonController"}, {"type": "tqShooterMeleeInput"}, {"type": "HeadTrack"})" +
                              actions + R"(], "children": [{"name": "RightHand"}]},
        {"name": "Rope", "components": [{"type": "LineRenderer"}, {"type": "tqSpringRope"}]},
        {"name": "Camera", "components": [{"type": "Camera"},
          {"type": "tqThirdPersonCamera", "CameraStateList": {"asset": "ThirdPerson/HeroCameraStates"}}]}]})";
    if (!engine.LoadSceneFromJson(nlohmann::json::parse(scene), "scenes/SixActionsBench.json")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    platform::TouchInput::SetAxis("Vertical", 1.0f);
    // Sixty walking frames run before the count begins, which keeps the allocations of loading and
    // of the first frames out of the result.
    for (int frame = 0; frame < 60; ++frame) engine.Step();
    long frames = 0;
    const std::size_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine.Step();
        ++frames;
    }
    // Read straight after the loop, because adding a counter below allocates too and would
    // otherwise be counted.
    const std::size_t allocations = bench::AllocationCount() - before;
    platform::TouchInput::SetAxis("Vertical", 0.0f);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
// Row 1 minus row 0 gives the cost of the six actions, in time and in allocations.
BENCHMARK(BM_HeroWithAllSixActionsFramePlusPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
