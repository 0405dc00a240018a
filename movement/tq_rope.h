#pragma once
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/render/line_renderer.h"
#include "engine/schedule/routine.h"

namespace com::quillon::games {

enum class RESOLUTION { Low, Normal, High, Ultra };

// A simpler rope for scenes: a wave that unrolls once from the hand to a target, then calls
// back. The grappling rope draws with the spring rope instead.
class tqRope : public engine::Behaviour {
public:
    static constexpr int RESOLUTION_PER_UNIT = 8;
    static constexpr float RESOLUTION_LOW = 0.5f;
    static constexpr float RESOLUTION_HIGH = 1.5f;
    static constexpr float RESOLUTION_ULTRA = 2.0f;

    RESOLUTION ropeResolution = RESOLUTION::Normal;
    float waveCountPerUnit = 0.85f;
    float wobbleCount = 3.5f;
    float animationSpeed = 2.0f;
    engine::AnimationCurve waveCurve{{{0.0f, 0.0f}, {0.3f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}}};
    float waveSizeMultiplier = 1.0f;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> throwTransform;

    template <class F> void Fields(F& f);

    int currentRopeResolution = 0;
    float waveCount = 0.0f;
    engine::Vector3 currentRopePosition{0.0f};
    engine::Vector3 targetPosition{0.0f};

    void Start() override;

    void SetThrowTransform(engine::Transform* hand) { throwTransform = hand; }
    void ThrowRope(const engine::Vector3& target, std::function<void()> callback = {});
    // True: a straight line from the hand to the target; false: no line and no target.
    void UpdateRope(bool draw);
    void RemoveRope();
    void SetPoint(float percent);

private:
    engine::Routine Throwing(std::function<void()> callback);
    void ClearLine();

    engine::Coroutine throwing_;
    bool isThrowing_ = false;
    std::vector<engine::Vector3> points_;
};

}  // namespace com::quillon::games

ENGINE_ENUM_NAMES(com::quillon::games::RESOLUTION, "Low", "Normal", "High", "Ultra");
