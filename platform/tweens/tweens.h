#pragma once
#include <functional>
#include <string>

#include "engine/math/types.h"
#include "platform/tweens/tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Object;
class Text;
class Transform;
}  // namespace engine

namespace platform {

// Tweens of values, alphas, colours, scales, positions and texts. Each runs from the value
// its target has when its delay is over to the given end value, over `duration` seconds
// of game time, then calls its completion callback once.
class Tweens {
public:
    // Calls `onUpdate` with values from `from` to `to`; it belongs to `owner` for cancelling.
    static Tween Value(engine::Object& owner, float from, float to, float duration,
                       std::function<void(float)> onUpdate);
    static Tween Alpha(engine::Graphic& graphic, float to, float duration);
    static Tween Alpha(engine::CanvasGroup& group, float to, float duration);
    static Tween Color(engine::Graphic& graphic, const engine::Color& to, float duration);
    static Tween Scale(engine::Transform& transform, const engine::Vector3& to, float duration);
    static Tween Move(engine::Transform& transform, const engine::Vector3& to, float duration);
    static Tween MoveLocal(engine::Transform& transform, const engine::Vector3& to, float duration);
    // Types `to` over the old text, one more character of it at each step.
    static Tween Text(engine::Text& text, const std::string& to, float duration);

    // Ends the tweens of `target` without their callbacks; for an object, those of its
    // components too. Returns how many ended.
    static int Cancel(engine::Object& target);
    static bool IsTweening(engine::Object& target);
};

}  // namespace platform
