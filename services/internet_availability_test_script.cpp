#include "services/internet_availability_test_script.h"

#include "engine/application.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "platform/native_alert/native_alert.h"

namespace services {

namespace {

// One pending check at most, however often a retry is pressed.
void CheckSoon(InternetAvailabilityTestScript& script) {
    if (!script.IsInvoking("Internet")) script.Invoke("Internet", 0.0f, [&script] { script.Internet(); });
}

}  // namespace

void InternetAvailabilityTestScript::Awake() { instance = this; }

void InternetAvailabilityTestScript::Start() { CheckSoon(*this); }

void InternetAvailabilityTestScript::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// One alert at a time: a retry while it is up waits for it to close.
void InternetAvailabilityTestScript::CheckConnection() {
    if (engine::Application::internetReachability != engine::NetworkReachability::NotReachable) {
        CheckSoon(*this);
        return;
    }
    if (alert) return;
    engine::Debug::Log("No internet connection");
    alert = true;
    engine::Ref<InternetAvailabilityTestScript> self = this;
    platform::NativeAlert::Current().ShowAlert("No Internet Connection", "Check Your Internet Connection And Try Again.",
                                               "OK", [self] {
                                                   if (self) self->AlertClosed();
                                               });
}

void InternetAvailabilityTestScript::AlertClosed() {
    alert = false;
    CheckConnection();
}

ENGINE_COMPONENT(InternetAvailabilityTestScript);

}  // namespace services
