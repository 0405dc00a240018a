#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/engine_module.h"
#include "platform/tweens/ease.h"

namespace platform {

// What a tween writes on its target. A tween of a target's property that starts (its delay
// over) replaces the one running there; `None` (a tween of a value through a callback) never
// replaces another.
enum class TweenProperty { None, Alpha, Color, Scale, Position, Text };

// One running tween. `begin` reads the start value when the delay is over; `apply` sets
// the value for an eased progress; `complete` runs once, after the end value is set.
struct TweenRecord {
    std::uint64_t id = 0;
    engine::ObjectId target;  // what is tweened
    engine::ObjectId owner;   // the object it belongs to, for cancelling by object
    TweenProperty property = TweenProperty::None;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> complete;
    std::uint64_t createdFrame = 0;
    double elapsed = 0.0;  // seconds since creation, on the tween's clock
    bool started = false;
    bool finished = false;
};

// Runs every tween once a frame, after Update, on scaled or real time. A tween whose target
// is destroyed ends without its callback; so does a cancelled one.
class TweenRunner final : public engine::EngineModule {
public:
    static TweenRunner& Current();

    TweenRecord& Add(engine::ObjectId target, engine::ObjectId owner, float duration,
                     TweenProperty property = TweenProperty::None);
    TweenRecord* Find(std::uint64_t id);
    void Cancel(std::uint64_t id);
    // Cancels the tweens of `target`, or of any component of it when it is an object.
    int CancelTarget(engine::ObjectId target);
    bool IsTweening(engine::ObjectId target) const;
    std::size_t count() const;

    void AfterUpdate() override;

private:
    void Advance(TweenRecord& tween);
    // Ends, without their completion, the started tweens of the same target and property.
    void Replace(const TweenRecord& starting);

    std::vector<std::unique_ptr<TweenRecord>> tweens_;
    std::uint64_t nextId_ = 0;
};

}  // namespace platform
