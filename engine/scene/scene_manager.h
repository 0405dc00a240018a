#pragma once
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace engine {

// A scene load in progress. Progress stops at 0.9 until activation is allowed.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    Event<> completed;
};

struct SceneManager {
    // Switches at the end of this frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    static Event<Scene&>& sceneLoaded();
};

}  // namespace engine
