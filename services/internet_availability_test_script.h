#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace services {

// Checks the connection every frame while there is one; without one it keeps the native
// "No Internet Connection" alert up, checking again only once the player closes it.
class InternetAvailabilityTestScript : public engine::Behaviour {
public:
    static inline engine::Ref<InternetAvailabilityTestScript> instance;

    bool alert = false;  // the alert is on screen
    bool hasInternet = false;

    template <class M> static void Methods(M& m) {
        m("CheckConnection", &InternetAvailabilityTestScript::CheckConnection);
        m("Retry_Btn_Clicked", &InternetAvailabilityTestScript::Retry_Btn_Clicked);
        m("Internet", &InternetAvailabilityTestScript::Internet);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckConnection();
    void Retry_Btn_Clicked() { CheckConnection(); }
    void Internet() { CheckConnection(); }

private:
    void AlertClosed();
};

}  // namespace services
