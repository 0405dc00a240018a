#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace services {

// The remote switches of advert placements. Every switch is off until a fetched and
// activated configuration is read; a key the configuration lacks reads as its default
// (interval 60, flags off), and a value that does not fit its kind is logged and reads the
// same. Nothing is read at scene start: scene data starts the fetch.
class RemoteConfig : public engine::Behaviour {
public:
    // Stands for "no advert break" where the interval is 0 or negative.
    static constexpr float kNoBreak = 99999.0f;

    static inline engine::Ref<RemoteConfig> instance;

    bool inter_ad_play_Btn = false;        // the main menu's Play shows an interstitial
    float gameplay_TimerAd = 0.0f;         // seconds of play between gameplay advert breaks
    bool inter_ad_character_next = false;  // the character shop shows one after a selection
    bool audio_ad = false;                 // the audio icon advert may show

    template <class M> static void Methods(M& m) {
        m("FetchCloud", &RemoteConfig::FetchCloud);
        m("FetchKeysFromCloud", &RemoteConfig::FetchKeysFromCloud);
        m("StartRefreshingValues", &RemoteConfig::StartRefreshingValues);
    }

    // The first live copy stays the instance; a later one removes itself.
    void Awake() override;
    void OnDestroy() override;

    void FetchCloud();
    void FetchKeysFromCloud();
    // Every 10 s of real time, reads the four keys again.
    engine::Routine RefreshValues();
    void StartRefreshingValues() { StartCoroutine(RefreshValues()); }

    // The gameplay break interval: 0 or less (or no value) means no break.
    float AdBreakInterval() const { return gameplay_TimerAd > 0.0f ? gameplay_TimerAd : kNoBreak; }

private:
    void ReadFlag(const char* key, bool& field);
    void ReadInterval();
};

}  // namespace services
