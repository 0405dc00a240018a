/*
 * Registers AnalyticsManager so that scene data can name it.
 */
#include "services/analytics_manager.h"

#include "engine/core/register_type.h"

namespace services {

ENGINE_COMPONENT(AnalyticsManager);

}  // namespace services
