/*
 * Makes the tweens: each maker adds a record to the current runner, fills in its callbacks and
 * returns a handle holding the record's id. Property tweens read their start value in `begin` and
 * blend from it in `apply`, while Value is given both ends and needs no `begin`. Cancelling and
 * querying hand the object's id to the runner, which matches it against both target and owner.
 */
#include "platform/tweens/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "platform/tweens/tween_runner.h"

namespace platform {

namespace {

// A component is owned by its game object, so the object's id reaches the tweens of its components
// too. Any other object owns itself.
engine::ObjectId OwnerOf(const engine::Object& target) {
    if (const auto* component = dynamic_cast<const engine::Component*>(&target)) return component->gameObject()->id();
    return target.id();
}

// A tween of one value of type V, read from and written to `target` by the two calls.
template <class T, class V, class Get, class Set>
Tween Make(T& target, TweenProperty property, V to, float duration, Get get, Set set) {
    TweenRecord& tween = TweenRunner::Current().Add(target.id(), OwnerOf(target), duration, property);
    // Shared by the two lambdas: `begin` writes the start value once the delay is over and `apply`
    // reads it on each step. Separate copies would leave `apply` with a default value.
    auto from = std::make_shared<V>();
    // The lambdas use this reference unchecked; they rely on the runner looking the target up
    // before it calls them.
    engine::Ref<T> ref(&target);
    tween.begin = [ref, from, get] { *from = get(*ref); };
    // From 1 to 3, a `t` of 0.25 gives 1.5. `t` is not clamped, so an ease that overshoots takes
    // the value past its end for a while.
    tween.apply = [ref, from, to, set](float t) { set(*ref, *from + (to - *from) * t); };
    return Tween(tween.id);
}

std::string Typed(const std::string& from, const std::string& to, float t) {
    // The clamp keeps an overshooting ease inside the string. Typing "1500" over "0" at 0.5 gives
    // floor(0.5 * 4) = 2, so "15" is shown, and the old text is too short to add anything.
    const auto shown = static_cast<std::size_t>(std::floor(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(to.size())));
    return to.substr(0, shown) + (from.size() > shown ? from.substr(shown) : std::string());
}

}  // namespace

Tween Tweens::Value(engine::Object& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The owner is also the target, so destroying it ends the tween. The property stays None, so
    // several value tweens of one owner run side by side.
    TweenRecord& tween = TweenRunner::Current().Add(owner.id(), OwnerOf(owner), duration);
    tween.apply = [from, to, onUpdate = std::move(onUpdate)](float t) { onUpdate(from + (to - from) * t); };
    return Tween(tween.id);
}

Tween Tweens::Alpha(engine::Graphic& graphic, float to, float duration) {
    return Make(
        graphic, TweenProperty::Alpha, to, duration, [](engine::Graphic& g) { return g.color.a; },
        [](engine::Graphic& g, float a) { g.color.a = a; });
}

// A canvas group and a graphic on the same object are separate targets, so their alpha tweens do
// not replace each other.
Tween Tweens::Alpha(engine::CanvasGroup& group, float to, float duration) {
    return Make(
        group, TweenProperty::Alpha, to, duration, [](engine::CanvasGroup& g) { return g.alpha; },
        [](engine::CanvasGroup& g, float a) { g.alpha = a; });
}

// This writes the whole colour, alpha included, but counts as another property than Alpha. When
// both run on one graphic, the one added later writes last in each frame.
Tween Tweens::Color(engine::Graphic& graphic, const engine::Color& to, float duration) {
    return Make(
        graphic, TweenProperty::Color, to, duration, [](engine::Graphic& g) { return g.color; },
        [](engine::Graphic& g, const engine::Color& c) { g.color = c; });
}

Tween Tweens::Scale(engine::Transform& transform, const engine::Vector3& to, float duration) {
    return Make(
        transform, TweenProperty::Scale, to, duration, [](engine::Transform& t) -> engine::Vector3 { return t.localScale; },
        [](engine::Transform& t, const engine::Vector3& s) { t.localScale = s; });
}

Tween Tweens::Move(engine::Transform& transform, const engine::Vector3& to, float duration) {
    return Make(
        transform, TweenProperty::Position, to, duration, [](engine::Transform& t) { return t.position(); },
        [](engine::Transform& t, const engine::Vector3& p) { t.SetPosition(p); });
}

// Shares the Position property with Move, so whichever of the two starts later on a transform ends
// the other.
Tween Tweens::MoveLocal(engine::Transform& transform, const engine::Vector3& to, float duration) {
    return Make(
        transform, TweenProperty::Position, to, duration, [](engine::Transform& t) -> engine::Vector3 { return t.localPosition; },
        [](engine::Transform& t, const engine::Vector3& p) { t.localPosition = p; });
}

Tween Tweens::Text(engine::Text& text, const std::string& to, float duration) {
    TweenRecord& tween = TweenRunner::Current().Add(text.id(), OwnerOf(text), duration, TweenProperty::Text);
    auto from = std::make_shared<std::string>();
    engine::Ref<engine::Text> ref(&text);
    // Reads the old text when the delay ends, so changes made to it during the delay are kept as
    // the start.
    tween.begin = [ref, from] { *from = ref->text; };
    tween.apply = [ref, from, to](float t) { ref->text = Typed(*from, to, t); };
    return Tween(tween.id);
}

int Tweens::Cancel(engine::Object& target) { return TweenRunner::Current().CancelTarget(target.id()); }

bool Tweens::IsTweening(engine::Object& target) { return TweenRunner::Current().IsTweening(target.id()); }

}  // namespace platform
