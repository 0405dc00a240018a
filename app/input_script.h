#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/types.h"
#include "platform/touch_input/key_code.h"

namespace app {

// A script that cannot be read; the text names the file, the entry and the problem.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Timed input for a headless run, a JSON list of actions at seconds of real (unscaled) time:
//   [ {"at": 1.5, "tap": "Canvas/PlayButton"},                 one-frame tap at the object's centre
//     {"at": 2.0, "hold": "Fire", "for": 0.5},                 a virtual button
//     {"at": 3, "key": "Return"},                              a key, for one frame without "for"
//     {"at": 4, "axis": "Horizontal", "value": 1, "for": 1.0}, an axis, kept without "for"
//     {"at": 5, "pointer": [100, 200], "for": 0.1} ]           a finger at a screen point
// Each action goes into touch input, and a trace line ("tap Canvas/PlayButton"), in the
// first frame whose time has reached it; a press lasts at least one frame.
class InputScript {
public:
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(const nlohmann::json& document, const std::string& where);

    // Plays what is due by `frameTime`, the real time of the frame about to run.
    void Feed(double frameTime);

private:
    enum class Kind { Tap, Hold, Key, Axis, Pointer };
    struct Action {
        double at = 0.0;
        Kind kind = Kind::Tap;
        std::string name;  // object path, button or axis
        platform::KeyCode key = platform::KeyCode::None;
        float value = 0.0f;
        engine::Vector2 point{0.0f};
        std::optional<double> duration;
    };
    struct Release {
        double due;
        double pressedAt;
        std::function<void()> release;
    };

    static Action ParseAction(const nlohmann::json& entry, const std::string& where);
    void Start(const Action& action, double frameTime);
    void Touch(const engine::Vector2& point, const Action& action, double frameTime);
    void ReleaseLater(const Action& action, double frameTime, std::function<void()> release);

    std::vector<Action> actions_;
    std::size_t next_ = 0;
    std::vector<Release> releases_;
};

}  // namespace app
