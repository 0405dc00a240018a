/*
 * Finds the event set in the running engine, so subscriptions last as long as that run.
 */
#include "services/ad_controller_events.h"

#include "engine/engine.h"

namespace services {

AdControllerEvents& AdControllerEvents::Current() { return engine::Engine::Current().Module<AdControllerEvents>(); }

}  // namespace services
