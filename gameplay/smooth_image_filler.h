#pragma once
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace gameplay {

// The slow-motion button: a tap starts the hub's slow motion and locks the button while its
// ring fills on the game clock; a full ring restores real time and frees the button.
class SmoothImageFiller : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Button> fillButton;
    float fillingTime = 3.0f;
    bool filling = false;
    float startTime = 0.0f;

    template <class F> void Fields(F& f) {
        f("fillImage", fillImage);
        f("fillButton", fillButton);
        f("fillingTime", fillingTime);
        f("filling", filling);
        f("startTime", startTime);
    }
    template <class M> static void Methods(M& m) { m("StartFilling", &SmoothImageFiller::StartFilling); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartFilling();

private:
    void EndFilling();

    std::uint64_t listener_ = 0;
};

}  // namespace gameplay
