/*
 * Answers questions about the application from the current engine's project data and options, and
 * passes quit and open requests on to that engine. Everything here but platform() goes through
 * Engine::Current().
 */
#include "engine/application.h"

#include "engine/core/fields_json.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace engine {

namespace {

// A key that is missing or holds something other than a string gives the fallback, so a numeric
// "version": 2 reads as "1.0".
std::string ProjectText(const char* key, const char* fallback) {
    const json& project = Engine::Current().project();
    const auto it = project.find(key);
    return it != project.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

std::string Application::persistentDataPath() { return Engine::Current().options().saveDir.string(); }
std::string Application::version() { return ProjectText("version", "1.0"); }
std::string Application::identifier() { return ProjectText("identifier", "com.example.game"); }
RuntimePlatform Application::platform() { return RuntimePlatform::Android; }

void Application::OpenURL(const std::string& url) {
    Engine::Current().RecordOpenedURL(url);
    Debug::Log("Application.OpenURL: " + url);
}

void Application::Quit() { Engine::Current().RequestQuit(); }

}  // namespace engine
