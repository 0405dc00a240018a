/*
 * Turns a JSON list of timed actions into touch, button, key and axis input, played back frame by
 * frame. Loading checks every entry and throws InputScriptError at the first bad one, so playback
 * meets only parsed actions, sorted by time. On each call Feed first runs the releases that have
 * come due, then starts the actions whose time has arrived; a press queues its own release for a
 * later call. The list is walked once through next_, so frame times must not run backwards.
 */
#include "app/input_script.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/trace.h"
#include "engine/ui/rect_transform.h"
#include "platform/touch_input/touch_input.h"

namespace app {

using nlohmann::json;
using platform::TouchInput;

namespace {

// Absorbs float rounding of summed frame times, so an action lands on the frame it is due.
constexpr double kSlack = 1e-6;

// A name added here also needs its branch in ParseAction, whose final else treats whatever is left
// as a pointer.
const std::set<std::string, std::less<>> kActionKeys{"tap", "hold", "key", "axis", "pointer"};
const std::set<std::string, std::less<>> kOtherKeys{"at", "for", "value"};

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw InputScriptError(fmt::format("{}: {}", where, problem));
}

std::string Text(const json& value, const std::string& key, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty()) Fail(where, fmt::format("\"{}\" needs a name", key));
    return value.get<std::string>();
}

// The key must be present, because reading a missing one from a const json object is undefined.
// ParseAction checks contains() before each call.
double Seconds(const json& entry, const char* key, const std::string& where) {
    const json& value = entry[key];
    if (!value.is_number() || value.get<double>() < 0.0)
        Fail(where, fmt::format("\"{}\" must be a number of seconds, 0 or more", key));
    return value.get<double>();
}

// Keys are visited in alphabetical order, not file order, so an entry with "tap" and then "hold"
// is reported as both "hold" and "tap".
std::string ActionKey(const json& entry, const std::string& where) {
    std::string found;
    for (const auto& [key, value] : entry.items()) {
        if (kOtherKeys.contains(key)) continue;
        if (!kActionKeys.contains(key)) Fail(where, fmt::format("unknown key \"{}\"", key));
        if (!found.empty()) Fail(where, fmt::format("one action per entry, not both \"{}\" and \"{}\"", found, key));
        found = key;
    }
    if (found.empty()) Fail(where, "no action: give one of \"tap\", \"hold\", \"key\", \"axis\" or \"pointer\"");
    return found;
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputScriptError(fmt::format("cannot read the input script '{}'", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error or an empty file yields a discarded value instead
    // of a throw.
    const json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw InputScriptError(fmt::format("{}: malformed JSON", file.string()));
    return Parse(document, file.string());
}

InputScript InputScript::Parse(const json& document, const std::string& where) {
    if (!document.is_array()) Fail(where, "an input script is a list of actions");
    InputScript script;
    for (std::size_t i = 0; i < document.size(); ++i)
        script.actions_.push_back(ParseAction(document[i], fmt::format("{}: entry {}", where, i + 1)));
    // Feed stops at the first action that is not yet due, so the list must be in time order.
    // Actions with equal times keep their written order.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.at < b.at; });
    return script;
}

InputScript::Action InputScript::ParseAction(const json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where, "an action is an object like {\"at\": 1, \"tap\": \"Canvas/Play\"}");
    if (!entry.contains("at")) Fail(where, "needs \"at\"");
    Action action;
    action.at = Seconds(entry, "at", where);
    const std::string key = ActionKey(entry, where);
    const json& value = entry[key];
    // Stays empty without "for", which for an axis differs from 0: empty keeps the value, 0
    // returns it to zero on the next frame.
    if (entry.contains("for")) action.duration = Seconds(entry, "for", where);
    if (entry.contains("value") && key != "axis") Fail(where, "only an axis takes a \"value\"");
    if (key == "tap") {
        if (action.duration) Fail(where, "a tap takes no \"for\"");
        action.kind = Kind::Tap;
        action.name = Text(value, key, where);
    } else if (key == "hold") {
        action.kind = Kind::Hold;
        action.name = Text(value, key, where);
    } else if (key == "key") {
        action.kind = Kind::Key;
        action.name = Text(value, key, where);
        const auto code = platform::KeyCodeFromName(action.name);
        if (!code || *code == platform::KeyCode::None) Fail(where, fmt::format("unknown key '{}'", action.name));
        action.key = *code;
    } else if (key == "axis") {
        action.kind = Kind::Axis;
        action.name = Text(value, key, where);
        if (!entry.contains("value") || !entry["value"].is_number()) Fail(where, "an axis needs a number \"value\"");
        action.value = entry["value"].get<float>();
    } else {
        action.kind = Kind::Pointer;
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            Fail(where, "\"pointer\" must be a screen point [x, y]");
        action.point = {value[0].get<float>(), value[1].get<float>()};
    }
    return action;
}

void InputScript::Feed(double frameTime) {
    std::erase_if(releases_, [frameTime](const Release& r) {
        // A release needs a later frame than its press as well as a due time that has come. If a
        // hold at 2.0 for 0.1 is first seen in a frame at 2.5, it is due at 2.1, yet the button
        // stays down until the frame after 2.5.
        if (frameTime <= r.pressedAt || frameTime + kSlack < r.due) return false;
        // The predicate does the releasing, relying on erase_if testing each element once. A
        // callback must not queue another release, as that would change releases_ during the walk.
        r.release();
        return true;
    });
    // Starting after the releases lets a button whose hold ends at 1.5 be pressed again at 1.5,
    // without the old release undoing the new press.
    for (; next_ < actions_.size() && actions_[next_].at <= frameTime + kSlack; ++next_)
        Start(actions_[next_], frameTime);
}

void InputScript::ReleaseLater(const Action& action, double frameTime, std::function<void()> release) {
    // The end counts from the scripted time, not from the frame that pressed, so a late start does
    // not push it back.
    releases_.push_back({action.at + action.duration.value_or(0.0), frameTime, std::move(release)});
}

void InputScript::Touch(const engine::Vector2& point, const Action& action, double frameTime) {
    const int finger = TouchInput::FreeFinger();
    TouchInput::TouchDown(finger, point);
    ReleaseLater(action, frameTime, [finger] { TouchInput::TouchUp(finger); });
}

void InputScript::Start(const Action& action, double frameTime) {
    switch (action.kind) {
        case Kind::Tap: {
            engine::Trace::Emit("tap " + action.name);
            // Looked up when the tap is due, not while loading, so the object may be created
            // during the run.
            engine::GameObject* target = engine::GameObject::Find(action.name);
            const auto area = target ? engine::RectTransform::ScreenRectOf(*target) : std::nullopt;
            if (!area) {
                engine::Debug::LogWarning(
                    fmt::format("Input script: no object '{}' on a screen-space canvas to tap", action.name));
                return;
            }
            Touch(area->center(), action, frameTime);
            return;
        }
        case Kind::Hold:
            engine::Trace::Emit("hold " + action.name);
            TouchInput::PressButton(action.name);
            ReleaseLater(action, frameTime, [name = action.name] { TouchInput::ReleaseButton(name); });
            return;
        case Kind::Key:
            engine::Trace::Emit("key " + action.name);
            TouchInput::PressKey(action.key);
            ReleaseLater(action, frameTime, [key = action.key] { TouchInput::ReleaseKey(key); });
            return;
        case Kind::Axis:
            engine::Trace::Emit(fmt::format("axis {} {}", action.name, action.value));
            TouchInput::SetAxis(action.name, action.value);
            // Without a duration no release is queued, and the axis keeps its value until
            // something else sets it.
            if (action.duration)
                ReleaseLater(action, frameTime, [name = action.name] { TouchInput::SetAxisZero(name); });
            return;
        case Kind::Pointer:
            engine::Trace::Emit(fmt::format("pointer {} {}", action.point.x, action.point.y));
            Touch(action.point, action, frameTime);
            return;
    }
}

}  // namespace app
