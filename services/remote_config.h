#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace services {

// The remote switches of advert placements, for as long as their scene lives. Every switch
// is off until a fetched configuration turns it on.
class RemoteConfig : public engine::Behaviour {
public:
    static inline engine::Ref<RemoteConfig> instance;

    bool inter_ad_play_Btn = false;        // the main menu's Play shows an interstitial
    bool inter_ad_character_next = false;  // the character shop shows one after a selection
    bool audio_ad = false;                 // the audio icon advert may show

    void Awake() override { instance = this; }
};

}  // namespace services
