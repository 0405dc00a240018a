#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
}

namespace shell {

// A music-volume slider beside the radio, with louder and quieter buttons that also store
// the volume.
class OnlyRadioSliderCheck : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> radiomusicSlider;

    template <class F> void Fields(F& f) { f("radiomusicSlider", radiomusicSlider); }
    template <class M> static void Methods(M& m) {
        m("MusicVolumeChanged", &OnlyRadioSliderCheck::MusicVolumeChanged);
        m("VolumeUp", &OnlyRadioSliderCheck::VolumeUp);
        m("VolumeDown", &OnlyRadioSliderCheck::VolumeDown);
    }

    void OnEnable() override;

    void MusicVolumeChanged();
    // One step louder or quieter, stored within 0 to 1.
    void VolumeUp();
    void VolumeDown();

private:
    void ChangeVolume(float step);
};

}  // namespace shell
