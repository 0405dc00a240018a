#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/schedule/routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace gameplay {

// Tap-to-collect: a tap on an object tagged "Item" takes it away with the next effect in turn
// and a random sound, and brings it back 0.9 s later.
class ClickItem : public engine::Behaviour {
public:
    static constexpr float backAfter = 0.9f;

    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<engine::GameObject>> CollectedEffect;
    std::vector<engine::Ref<engine::AudioClip>> ItemSounds;
    int EffectCount = 0;

    template <class F> void Fields(F& f) {
        f("camera", camera);
        f("CollectedEffect", CollectedEffect);
        f("ItemSounds", ItemSounds);
        f("EffectCount", EffectCount);
    }

    void Update() override;
    engine::Routine Countdown(engine::Ref<engine::GameObject> items, engine::Ref<engine::GameObject> destroyedEffect);

private:
    void Collect(engine::GameObject& item);
    engine::GameObject* NextEffect(const engine::Vector3& at);
};

}  // namespace gameplay
