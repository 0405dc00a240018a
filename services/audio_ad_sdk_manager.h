#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace platform {
struct AudioAdPlacementEvents;
}

namespace services {

// Starts the audio-advert service with the player's consent and owns its one icon placement,
// top left, which the advert facade shows and removes. The service's callbacks are only logged.
class AudioAdSdkManager : public engine::Behaviour {
public:
    static inline engine::Ref<AudioAdSdkManager> instance;

    std::string appKey = "a7f3c2e1-audio-app";
    std::string iconPlacementKey = "icon_top_left";

    template <class F> void Fields(F& f) {
        f("appKey", appKey);
        f("iconPlacementKey", iconPlacementKey);
    }
    template <class M> static void Methods(M& m) {
        m("ShowIconAd", &AudioAdSdkManager::ShowIconAd);
        m("RemoveAudioAd", &AudioAdSdkManager::RemoveAudioAd);
        m("SetUserID", &AudioAdSdkManager::SetUserID);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowIconAd();
    void RemoveAudioAd();
    // The install-attribution id becomes the service's publisher user id.
    void SetUserID();

private:
    void OnInitializationFinished();
    void OnInitializationFailed(const std::string& error);
    void SubscribePlacement(platform::AudioAdPlacementEvents& events);
    void UnsubscribePlacement(platform::AudioAdPlacementEvents& events);
    void Unsubscribe();
};

}  // namespace services
