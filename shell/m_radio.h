#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace shell {

// The gameplay scene's radio panel: next, previous, pause or resume, louder, quieter and
// close. Closing it stops the radio.
class MRadio : public engine::Behaviour {
public:
    std::string pauseSprite;
    std::string resumeSprite;
    engine::Ref<engine::Image> ResumePauseImage;
    bool isPaused = false;

    template <class F> void Fields(F& f) {
        f("pauseSprite", pauseSprite);
        f("resumeSprite", resumeSprite);
        f("ResumePauseImage", ResumePauseImage);
        f("isPaused", isPaused);
    }
    template <class M> static void Methods(M& m) {
        m("NextSong", &MRadio::NextSong);
        m("PreviousSong", &MRadio::PreviousSong);
        m("PauseOrResume", &MRadio::PauseOrResume);
        m("VolumeUp", &MRadio::VolumeUp);
        m("VolumeDown", &MRadio::VolumeDown);
        m("CloseRadio", &MRadio::CloseRadio);
    }

    void OnDisable() override;

    void NextSong();
    void PreviousSong();
    void PauseOrResume();
    // Change the music's loudness until the next scene; nothing is stored.
    void VolumeUp();
    void VolumeDown();
    void CloseRadio();

private:
    void PlayRadioButtonSound();
    void ChangeVolume(float step);
};

}  // namespace shell
