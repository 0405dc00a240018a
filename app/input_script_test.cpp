/*
 * Checks timed input scripts on a small menu scene stepped at a fixed rate, and then through
 * RunGame with files on disk. ScriptRun owns the world, the script and the trace listener; its
 * Play feeds the script before each engine step, and successive calls continue from where the last
 * one stopped. The expected times and frame counts follow from 60 frames a second, so another step
 * would change them.
 */
#include "app/input_script.h"

#include <sstream>

#include <gtest/gtest.h>

#include "app/game_runner.h"
#include "engine/core/behaviour.h"
#include "engine/core/register_type.h"
#include "engine/schedule/time.h"
#include "engine/testing/world.h"
#include "engine/trace.h"
#include "platform/touch_input/touch_input.h"

namespace app {
namespace {

using platform::KeyCode;
using platform::TouchInput;

// Receives the button's click. The scene text refers to it by the strings "ScriptedMenu" and
// "Play", so renaming either here means changing the scene too.
class ScriptedMenu : public engine::Behaviour {
public:
    std::vector<std::string> calls;
    template <class M> static void Methods(M& m) { m("Play", &ScriptedMenu::Play); }
    void Play(int level) { calls.push_back(fmt::format("Play {} at {:.3f}", level, engine::Time::unscaledTime)); }
};
ENGINE_COMPONENT(ScriptedMenu);

// With anchors and pivot at 0, the button spans x 100 to 300 and y 100 to 180, so on an unscaled
// canvas a tap lands at (200, 140). The "arg" of 2 is the level seen in "Play 2".
constexpr const char* kMenuScene = R"({"objects": [
    {"name": "Menu", "components": [{"type": "ScriptedMenu"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "PlayButton", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [100, 100], "sizeDelta": [200, 80]},
            {"type": "Image"},
            {"type": "Button", "onClick": [
                {"target": {"ref": "Menu"}, "component": "ScriptedMenu", "method": "Play", "arg": 2}]}]}]}]})";

// Plays the script frame by frame, as the program does, and records each frame's input.
class ScriptRun {
public:
    explicit ScriptRun(const char* script)
        : token_(engine::Trace::events().Subscribe([this](const std::string& line) { trace.push_back(line); })) {
        EXPECT_EQ(world.LoadSceneJson(kMenuScene).error(), "");
        script_.emplace(InputScript::Parse(nlohmann::json::parse(script), "test script"));
    }
    // The callback holds this object's address and the trace events outlive it, so the
    // subscription must end here.
    ~ScriptRun() { engine::Trace::events().Unsubscribe(token_); }

    // Steps to `seconds`; returns the times of the frames in which `held` was true.
    std::vector<float> Play(
        float seconds, const std::function<bool()>& held = [] { return false; }) {
        std::vector<float> frames;
        // `seconds` is a point in time, not a length. The small margin keeps float rounding from
        // adding a frame when the time is a hair below it.
        while (engine::Time::unscaledTime + 1e-4f < seconds) {
            // Feed wants the time of the frame about to run, so one step is added; with the
            // current time, actions would come a frame late.
            script_->Feed(engine::Time::unscaledTimeAsDouble + world.engine().frameStep());
            world.engine().Step();
            if (held()) frames.push_back(engine::Time::unscaledTime);
        }
        return frames;
    }
    std::vector<std::string>& calls() { return world.Find("Menu")->GetComponent<ScriptedMenu>()->calls; }

    engine::testing::World world;
    // Must stay above token_: members are built in declaration order, and token_'s initialiser
    // subscribes a callback that appends here.
    std::vector<std::string> trace;

private:
    std::optional<InputScript> script_;
    std::uint64_t token_;
};

TEST(InputScript, ATapPressesTheNamedButtonThroughTheUserInterface) {
    ScriptRun run(R"([{"at": 1.5, "tap": "Canvas/PlayButton"}, {"at": 2, "tap": "Canvas/Nothing"}])");
    // This runs through the frame at 1.5 s, the first one past 1.49, so the finger is already
    // down; the click still waits for the release.
    run.Play(1.49f);
    EXPECT_TRUE(run.calls().empty());
    run.Play(3.0f);
    // Pressed in the frame at 1.5 s, released (a click) in the next one.
    EXPECT_EQ(run.calls(), std::vector<std::string>{"Play 2 at 1.517"});
    // The second tap finds no object, but its trace line is sent before the lookup, so both
    // appear.
    EXPECT_EQ(run.trace, (std::vector<std::string>{"tap Canvas/PlayButton", "tap Canvas/Nothing"}));
    EXPECT_TRUE(run.world.log().Contains("no object 'Canvas/Nothing'"));
}

TEST(InputScript, HoldsKeysAndAxesLastTheirTime) {
    ScriptRun run(R"([{"at": 1, "hold": "Fire", "for": 0.5}, {"at": 2, "key": "Return"},
                      {"at": 3, "axis": "Horizontal", "value": -1, "for": 0.25},
                      {"at": 4, "pointer": [50, 60], "for": 0.1}])");
    const auto fire = run.Play(1.9f, [] { return TouchInput::GetButton("Fire"); });
    // Down in the frames at 60/60 to 89/60 s and released for the one at 90/60, which makes 30.
    // Likewise the axis lasts 0.25 * 60 = 15 frames and the pointer 0.1 * 60 = 6.
    ASSERT_EQ(fire.size(), 30u);
    EXPECT_NEAR(fire.front(), 1.0f, 1e-4f);
    EXPECT_EQ(run.Play(2.9f, [] { return TouchInput::GetKey(KeyCode::Return); }).size(), 1u);
    EXPECT_EQ(run.Play(3.9f, [] { return TouchInput::GetAxisRaw("Horizontal") == -1.0f; }).size(), 15u);
    const auto pointer = run.Play(5.0f, [] { return TouchInput::GetMouseButton(0); });
    EXPECT_EQ(pointer.size(), 6u);
    EXPECT_EQ(TouchInput::mousePosition(), engine::Vector3(50.0f, 60.0f, 0.0f));
    EXPECT_EQ(run.trace, (std::vector<std::string>{"hold Fire", "key Return", "axis Horizontal -1", "pointer 50 60"}));
}

TEST(InputScript, BadScriptsAreRefusedWithTheEntryAndTheReason) {
    // Each script is paired with a piece of its message; matching by substring lets most cases
    // leave out the "test: " prefix.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": 1})", "test: an input script is a list of actions"},
        {R"([{"tap": "A"}])", "test: entry 1: needs \"at\""},
        {R"([{"at": -1, "tap": "A"}])", "entry 1: \"at\" must be a number of seconds, 0 or more"},
        {R"([{"at": 1, "tap": "A"}, {"at": 2}])", "entry 2: no action"},
        {R"([{"at": 1, "tap": "A", "hold": "B"}])", "entry 1: one action per entry"},
        {R"([{"at": 1, "press": "A"}])", "entry 1: unknown key \"press\""},
        {R"([{"at": 1, "key": "Retrun"}])", "entry 1: unknown key 'Retrun'"},
        {R"([{"at": 1, "axis": "Horizontal"}])", "entry 1: an axis needs a number \"value\""},
        {R"([{"at": 1, "hold": "Fire", "value": 1}])", "entry 1: only an axis takes a \"value\""},
        {R"([{"at": 1, "pointer": [1]}])", "entry 1: \"pointer\" must be a screen point [x, y]"},
        {R"([{"at": 1, "hold": "Fire", "for": "long"}])", "entry 1: \"for\" must be a number of seconds"},
        {R"([{"at": 1, "tap": "A", "for": 1}])", "entry 1: a tap takes no \"for\""},
        {R"([{"at": 1, "hold": ""}])", "entry 1: \"hold\" needs a name"},
    };
    for (const auto& [script, expected] : cases) {
        try {
            InputScript::Parse(nlohmann::json::parse(script), "test");
            ADD_FAILURE() << "accepted " << script;
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(InputScript, TheProgramRefusesABadScriptAndPlaysAGoodOne) {
    engine::testing::TempDir dir;
    dir.Write("data/project.json", R"({"scenes": ["Start"]})");
    dir.Write("data/scenes/Start.json", kMenuScene);
    RunOptions options;
    options.assets = dir.path() / "data";
    options.saveDir = dir.path() / "save";
    // Long enough for the good script's last action, the tap at 0.6 s, and its release a frame
    // later.
    options.seconds = 1.0f;
    options.trace = true;
    std::ostringstream out;
    std::string error;

    options.script = dir.path() / "missing.json";
    EXPECT_NE(RunGame(options, out, error), 0);
    EXPECT_NE(error.find("cannot read the input script"), std::string::npos) << error;

    dir.Write("bad.json", R"([{"at": 0.5, "key": "Nope"}])");
    options.script = dir.path() / "bad.json";
    EXPECT_NE(RunGame(options, out, error), 0);
    EXPECT_NE(error.find("bad.json: entry 1: unknown key 'Nope'"), std::string::npos) << error;

    dir.Write("good.json", R"([{"at": 0.5, "key": "Return"}, {"at": 0.6, "tap": "Canvas/PlayButton"}])");
    options.script = dir.path() / "good.json";
    EXPECT_EQ(RunGame(options, out, error), 0) << error;
    EXPECT_NE(out.str().find("event key Return"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("event tap Canvas/PlayButton"), std::string::npos) << out.str();
    // No such warning means the tap found its button in the scene that project.json names.
    EXPECT_EQ(out.str().find("no object"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
