#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
}

namespace gameplay {

// Lowers the scene's cost in three steps over its first 20 s when the frame rate is low:
// lights and draw distances first, then traffic, then both again.
class GameplayPerformance : public engine::Behaviour {
public:
    static constexpr float lowFrameRate = 24.0f;

    engine::Ref<engine::GameObject> cam1;
    engine::Ref<engine::GameObject> cam2;
    engine::Ref<engine::GameObject> lights;
    float avgFrameRate = 0.0f;

    template <class F> void Fields(F& f) {
        f("cam1", cam1);
        f("cam2", cam2);
        f("lights", lights);
        f("avgFrameRate", avgFrameRate);
    }

    void OnEnable() override { StartCoroutine(Check()); }

private:
    engine::Routine Check();
    // Frames since start over real seconds, so slow motion does not read as a fast game.
    bool Slow();
    void SetFarPlanes(float first, float second);
};

}  // namespace gameplay
