#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_event.h"
#include "services/ad_controller.h"
#include "services/cloud_remote_data.h"

namespace services {

// Starts the analytics, crash-reporting and remote-configuration service with the player's
// consent, sends the advert-format, advert-revenue and named events of the monetisation code,
// and fills the named remote entries (the device advert settings among them) from fetched
// remote values.
class KZAnalysisManager : public engine::Behaviour {
public:
    enum class AnalyticsType { ENGINE, CLOUD, SOCIAL, NONE };
    using CloudRemoteData = services::CloudRemoteData;

    static inline engine::Ref<KZAnalysisManager> Instance;
    // The live manager; logs when there is none.
    static KZAnalysisManager* instance();

    AnalyticsType analyticsType = AnalyticsType::ENGINE;
    bool sendAnalytics = false;  // the service started; every send needs it
    engine::SceneEvent<> OnCloudInitialized;
    engine::SceneEvent<> OnRemoteConfigInitialized;
    std::vector<CloudRemoteData> remote_Data;
    CloudRemoteData remote_adsSettings;
    CloudRemoteData remote_LowEndDevices;

    template <class F> void Fields(F& f) {
        f("analyticsType", analyticsType);
        f("OnCloudInitialized", OnCloudInitialized);
        f("OnRemoteConfigInitialized", OnRemoteConfigInitialized);
        f("remote_Data", remote_Data);
    }
    template <class M> static void Methods(M& m) {
        m("FetchCloud", &KZAnalysisManager::FetchCloud);
        m("CustomEvent", &KZAnalysisManager::CustomEvent);
        m("SetupPluginRemoteData", &KZAnalysisManager::SetupPluginRemoteData);
    }

    void Awake() override;
    void Start() override;

    void AdAnalysis(AdController::BannerAdTypes adType);
    void AdAnalysis(AdController::AdType adType);
    void AdAnalysis(const std::string& adType);
    void PaidAdAnalytics(const std::string& adString, const platform::AdInfo& info);
    void CustomEvent(const std::string& eventName);
    void setAdValue(const std::string& str, const std::string& val);
    std::string getAdValue(const std::string& str);

    // Fetches the remote values; once they are active, fills the named entries and raises
    // OnRemoteConfigInitialized (a failed fetch raises it too, over the entries as they were).
    void FetchCloud();
    void SetupPluginRemoteData();

private:
    void StartService();
    void FillEntries();
    bool Fill(CloudRemoteData& entry, const std::string& value);
    void AddBuiltEntry(CloudRemoteData& entry, const std::string& json, const std::string& failure,
                       const std::string& listed);
};

}  // namespace services

ENGINE_ENUM_NAMES(services::KZAnalysisManager::AnalyticsType, "ENGINE", "CLOUD", "SOCIAL", "NONE");
