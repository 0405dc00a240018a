/*
 * Creates the consent module on first use and fills it from the settings just once, so later calls
 * return it without overwriting changes made since.
 */
#include "services/consent_settings.h"

#include "engine/engine.h"
#include "platform/service_clock/service_settings.h"

namespace services {

ConsentSettings& ConsentSettings::Current() {
    engine::Engine& engine = engine::Engine::Current();
    if (ConsentSettings* made = engine.FindModule<ConsentSettings>()) return *made;
    ConsentSettings& consent = engine.Module<ConsentSettings>();
    platform::ReadServiceSettings("consent", consent);
    return consent;
}

}  // namespace services
