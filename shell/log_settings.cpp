/*
 * Applies the scene's on/off switch to the event log, then creates its file.
 */
#include "shell/log_settings.h"

#include "shell/logger.h"

#include "engine/core/register_type.h"

namespace UM_Logger {

void LogSettings::Awake() {
    Logger::SetActivated(isActive);
    Logger::CreateFileIfAbsent();
}

ENGINE_COMPONENT(LogSettings);

}  // namespace UM_Logger
