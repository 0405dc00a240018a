/*
 * Builds a small scene from JSON for tests and steps it frame by frame. Load has to succeed first,
 * because the accessors look objects up by name on each call and use the result unchecked. Key
 * presses go through the static TouchInput rather than through the world object.
 */
#pragma once
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/testing/world.h"
#include "platform/third_person/shooter_melee_input.h"
#include "platform/third_person/swim_action.h"
#include "platform/third_person/third_person_camera.h"
#include "platform/touch_input/touch_input.h"

namespace third_person::testing {

// A hero from the bundled template on a flat ground (top at y 0), with the bundled camera,
// plus whatever objects a test adds.
class HeroWorld {
public:
    bool Load(const std::string& extraObjects = "", engine::Vector3 at = engine::Vector3(0.0f)) {
        // Doubled braces are literal ones to fmt; the four single pairs take the position and the
        // extra objects. The comma before the extras is added here, so `extraObjects` is a bare
        // list of JSON objects and an empty one still gives valid JSON.
        const std::string scene = fmt::format(
            R"({{"objects": [
              {{"name": "Ground", "transform": {{"position": [0, -0.5, 0]}},
                "components": [{{"type": "BoxCollider", "size": [80, 1, 80]}}]}},
              {{"name": "Hero", "template": "Hero", "transform": {{"position": [{}, {}, {}]}}}},
              {{"name": "HeroCamera", "template": "HeroCamera"}}{}]}})",
            at.x, at.y, at.z, extraObjects.empty() ? "" : ", " + extraObjects);
        if (!world.LoadSceneJson(scene)) return false;
        world.StepFrames(2);
        return true;
    }

    ThirdPersonController& cc() { return *hero()->GetComponent<ThirdPersonController>(); }
    ShooterMeleeInput& input() { return *hero()->GetComponent<ShooterMeleeInput>(); }
    SwimAction& swim() { return *hero()->GetComponent<SwimAction>(); }
    ThirdPersonCamera& camera() { return *world.Find("HeroCamera")->GetComponent<ThirdPersonCamera>(); }
    engine::Animator& animator() { return *cc().animator(); }
    engine::GameObject* hero() { return world.Find("Hero"); }
    engine::Vector3 position() { return hero()->transform()->position(); }

    // One frame with the key down, then released.
    void Tap(platform::KeyCode key) {
        platform::TouchInput::PressKey(key);
        world.StepFrames(1);
        // No frame follows the release, so a test that needs its effect has to step once more.
        platform::TouchInput::ReleaseKey(key);
    }

    engine::testing::World world;
};

}  // namespace third_person::testing
