#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace platform {

// The bike's camera rig: it closes on a point behind and above the ridden bike and looks at
// its rider (the bike itself while the rider is not shown).
class BikeCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> BikerMan;
    float distance = 4.0f;
    float height = 2.0f;
    float followSpeed = 6.0f;  // how quickly the rig closes on its place, per second

    template <class F> void Fields(F& f) {
        f("target", target);
        f("BikerMan", BikerMan);
        f("distance", distance);
        f("height", height);
        f("followSpeed", followSpeed);
    }

    void LateUpdate() override;
};

}  // namespace platform
