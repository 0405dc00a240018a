#pragma once
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/world.h"
#include "movement/tq_shooter_melee_input.h"
#include "movement/tq_third_person_controller.h"
#include "platform/touch_input/touch_input.h"

namespace com::quillon::games::testing {

// A hub with the heads-up objects the actions show and hide, most of them hidden (its
// component is registered by the rope tests).
inline constexpr const char* kTestHub = R"({"name": "Hub", "components": [{"type": "TestHub"}], "children": [
    {"name": "btn_web", "active": false}, {"name": "btn_web_end"}, {"name": "btn_jump", "active": false},
    {"name": "btn_scale_player", "active": false}, {"name": "btn_roll", "active": false},
    {"name": "btn_punch", "active": false}, {"name": "btn_climb_end", "active": false},
    {"name": "btn_abilities", "active": false},
    {"name": "AbilityControls", "active": false}, {"name": "phoneCallButtonOpen", "active": false}]})";
// The add-on's hero on flat ground (top at y 0) with its animator, hands, head tracker,
// ragdoll and a spring rope, the hero camera behind it looking along +z, and the advert
// facade that reports analytics events. `actions` are more components of the hero (JSON
// objects), `extraObjects` more scene objects.
class tqHeroWorld {
public:
    bool Load(const std::string& actions, const std::string& extraObjects = "",
              engine::Vector3 at = engine::Vector3(0.0f)) {
        const std::string scene = fmt::format(
            R"({{"objects": [
              {{"name": "Ads", "components": [{{"type": "MyAdsScript", "debugMode": "Enable"}}]}},
              {{"name": "Ground", "transform": {{"position": [0, -0.5, 0]}},
                "components": [{{"type": "BoxCollider", "size": [200, 1, 200]}}]}},
              {{"name": "Hero", "tag": "Player", "layer": "Player", "transform": {{"position": [{}, {}, {}]}},
                "components": [
                  {{"type": "Rigidbody", "mass": 60, "constraints": ["FreezeRotation"]}},
                  {{"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8}},
                  {{"type": "Animator", "runtimeAnimatorController": {{"asset": "ThirdPerson/HeroAnimator"}},
                    "humanBones": {{"RightHand": "RightHand", "LeftHand": "LeftHand"}}}},
                  {{"type": "tqThirdPersonController"}}, {{"type": "tqShooterMeleeInput"}},
                  {{"type": "HeadTrack"}}, {{"type": "RagdollController"}}, {{"type": "tqFreeClimb"}}{}],
                "children": [
                  {{"name": "RightHand", "transform": {{"position": [0.3, 1.3, 0.2]}}}},
                  {{"name": "LeftHand", "transform": {{"position": [-0.3, 1.3, 0.2]}}}}]}},
              {{"name": "Rope", "components": [{{"type": "LineRenderer"}}, {{"type": "AudioSource"}},
                                            {{"type": "tqSpringRope"}}]}},
              {{"name": "Camera", "components": [{{"type": "Camera"}},
                {{"type": "tqThirdPersonCamera", "CameraStateList": {{"asset": "ThirdPerson/HeroCameraStates"}}}}]}}{}]}})",
            at.x, at.y, at.z, actions.empty() ? "" : ", " + actions, extraObjects.empty() ? "" : ", " + extraObjects);
        if (!world.LoadSceneJson(scene)) return false;
        world.StepFrames(3);
        return true;
    }

    engine::GameObject* hero() { return world.Find("Hero"); }
    tqThirdPersonController& cc() { return *hero()->GetComponent<tqThirdPersonController>(); }
    tqShooterMeleeInput& input() { return *hero()->GetComponent<tqShooterMeleeInput>(); }
    engine::Rigidbody& body() { return *hero()->GetComponent<engine::Rigidbody>(); }
    template <class T> T& get() { return *hero()->GetComponent<T>(); }
    engine::Vector3 position() { return hero()->transform()->position(); }
    bool Shown(const std::string& hubObject) {
        return world.Find("Hub")->transform()->Find(hubObject)->gameObject()->activeSelf();
    }
    void Place(engine::Vector3 at) {
        hero()->transform()->SetPosition(at);
        body().SetVelocity(engine::Vector3(0.0f));
    }

    // One frame with the key down, then released.
    void Tap(platform::KeyCode key) {
        platform::TouchInput::PressKey(key);
        world.StepFrames(1);
        platform::TouchInput::ReleaseKey(key);
    }
    void TapButton(const std::string& name) {
        platform::TouchInput::PressButton(name);
        world.StepFrames(1);
        platform::TouchInput::ReleaseButton(name);
    }

    engine::testing::World world;
};

}  // namespace com::quillon::games::testing
