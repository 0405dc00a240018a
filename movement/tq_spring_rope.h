#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/render/line_renderer.h"
#include "movement/tq_spring.h"

namespace com::quillon::games {

// Draws the grappling rope from the throwing hand: the line shoots out to its target with a
// spring's wobble and, once released, flies back to the hand in a sideways wave.
class tqSpringRope : public engine::Behaviour {
public:
    float ropeWidth = 0.05f;
    int quality = 500;
    float damper = 3.0f;
    float strength = 100.0f;
    float velocity = 60.0f;
    float waveCount = 3.0f;
    float waveHeight = 1.0f;
    float ropeSpeed = 5.0f;
    engine::AnimationCurve affectCurve{{{0.0f, 0.0f}, {0.6f, 0.6f}, {1.0f, 0.0f}}};
    engine::Ref<engine::LineRenderer> lineRenderer;

    template <class F> void Fields(F& f);

    tqSpring spring;
    engine::Ref<engine::Transform> throwTransform;
    engine::Vector3 targetPosition{0.0f};
    engine::Vector3 currentGrapplePosition{0.0f};
    bool isOnAction = false;
    bool releaseImmediately = true;
    int releaseQuality = 0;

    void Start() override;
    void LateUpdate() override;

    void SetThrowTransform(engine::Transform* hand) { throwTransform = hand; }
    void Throw(const engine::Vector3& target);
    void Release(bool immediate);

private:
    void DrawThrown(const engine::Vector3& hand, float dt);
    void DrawReleased(const engine::Vector3& hand, float dt);
    void Clear(const engine::Vector3& hand);

    std::vector<engine::Vector3> points_;
};

}  // namespace com::quillon::games
