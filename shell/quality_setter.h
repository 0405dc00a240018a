#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "engine/schedule/routine.h"

namespace engine {
class GameObject;
}

namespace shell {

// Fits the gameplay scene to the device every 10 s by its frame rate: the view distance of
// four cameras, the main light's shadows and, with the shadows, the amount of traffic.
class QualitySetter : public engine::Behaviour {
public:
    // One quality level by frame rate.
    struct Band {
        int minimumFps;
        float cam1FarClip;
        float cam2And3FarClip;
        float cam4FarClip;
        engine::LightShadows shadows;
        int trafficAmount;
        const char* description;
    };

    engine::WaitForSeconds waitTime{10.0f};
    engine::Ref<engine::GameObject> cam1;
    engine::Ref<engine::GameObject> cam2;
    engine::Ref<engine::GameObject> cam3;
    engine::Ref<engine::GameObject> cam4;
    engine::Ref<engine::GameObject> lights;

    template <class F> void Fields(F& f) {
        f("cam1", cam1);
        f("cam2", cam2);
        f("cam3", cam3);
        f("cam4", cam4);
        f("lights", lights);
    }

    void Start() override;

    // Checks at once and then after every wait, for as long as the scene lives.
    engine::Routine CheckDevicePerformance();

    // The frame rate of a frame, to the nearest whole number with halves to even.
    static int FrameRate(float frameTime);
    static const Band& BandFor(int fps);

private:
    void Apply(const Band& band);
    void SetTrafficAmount(int amount);
};

}  // namespace shell
