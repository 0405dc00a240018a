#pragma once
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace engine {

// Single replaces every loaded scene; Additive loads beside them.
enum class LoadSceneMode { Single, Additive };

// A scene load or unload in progress. Progress stops at 0.9 until activation is allowed.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    Event<> completed;
};

struct SceneManager {
    // Switches at the end of this frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name, LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the end of this frame. Null, with the reason logged, when no
    // loaded scene has the name or it is the only one loaded (that one is kept).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // The loaded scene with the name, or null.
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    static Event<Scene&>& sceneLoaded();
};

}  // namespace engine
