#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/engine_module.h"
#include "engine/random_generator.h"
#include "engine/scene/scene.h"
#include "engine/schedule/invoke_scheduler.h"
#include "engine/schedule/routine_scheduler.h"
#include "engine/store/pref_store.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Transform;
struct AsyncOperation;
struct ResourceRequest;
enum class LoadSceneMode;

// The outcome of a load: ok, or why not (the reason is logged as well).
class LoadResult {
public:
    static LoadResult Ok() { return LoadResult(); }
    static LoadResult Failed(std::string error) { return LoadResult(std::move(error)); }
    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const;

private:
    LoadResult() = default;
    explicit LoadResult(std::string error) : error_(std::move(error)) {}
    std::optional<std::string> error_;
};

// One running game: its objects, scenes, clock, routines, store and modules. Exactly one
// engine is current at a time; the static facades (Time, SceneManager, PlayerPrefs...) act on it.
//
// Per process, shared by every engine the process makes one after another: the registered
// component and asset types, the table behind object ids and references, the debug log and its
// listeners, the trace channel, and the values the Time facade shows (each new engine resets them).
// Per engine, made with it and gone with it: objects and scenes, the clock, routines and named
// calls, the preference store, the seeded random numbers, loaded assets and templates, and the
// modules (input, physics, audio, the game's own).
class Engine {
public:
    struct Options {
        std::filesystem::path assets;   // scenes/, templates/, resources/, project.json
        std::filesystem::path saveDir;  // preference store and files
        int seed = 0;
        float frameStep = 1.0f / 60.0f;
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static Engine* TryCurrent() { return current_; }

    // One frame of `dt` seconds of real time (the configured frame step by default).
    void Step();
    void Step(float dt);
    float frameStep() const { return options_.frameStep; }
    std::uint64_t frame() const { return frame_; }

    const Options& options() const { return options_; }
    const json& project() const { return *project_; }
    PrefStore& prefs() { return prefs_; }
    RandomGenerator& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    // Objects and their lifecycle.
    GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr);
    void Destroy(Object* target, float delay = 0.0f);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Live objects in creation order; slots of destroyed objects read null.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    Scene& templateScene() { return templates_; }
    std::vector<std::string> sceneNames() const;
    // Regular scenes loaded beside the active one, in load order.
    const std::vector<std::unique_ptr<Scene>>& additiveScenes() const { return additive_; }
    Scene* FindLoadedScene(const std::string& name);
    // Builds and switches to a scene now (or adds it beside the loaded ones); on bad data the
    // scenes stay as they were.
    LoadResult LoadSceneNow(const std::string& name);
    LoadResult LoadSceneNow(const std::string& name, LoadSceneMode mode);
    LoadResult LoadSceneFromJson(const json& document, const std::string& file);
    LoadResult LoadSceneFromJson(const json& document, const std::string& file, LoadSceneMode mode);
    // The first scene load this engine refused, for the program's exit code; none while all loaded.
    const std::optional<std::string>& firstSceneLoadFailure() const { return firstSceneLoadFailure_; }
    void RequestSceneLoad(const std::string& name);
    void RequestSceneLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestSceneUnload(const std::string& name);
    Event<Scene&> sceneLoaded;

    // Resources: assets and templates loaded from data, kept for the engine's life; null (and
    // the reason logged) when they cannot be loaded.
    Object* LoadAsset(const std::string& path, const std::type_info& type);
    GameObject* LoadTemplate(const std::string& name);
    // The same, with the reason when it cannot be loaded.
    LoadResult LoadTemplate(const std::string& name, GameObject*& root);
    std::shared_ptr<ResourceRequest> LoadAssetAsync(const std::string& path, const std::type_info& type);
    std::optional<std::string> ReadDataFile(const std::filesystem::path& relative) const;
    bool DataFileExists(const std::filesystem::path& relative) const;

    // Modules, made on first use; each type has its own slot, so a look-up is an index.
    template <class M> M& Module() {
        const std::size_t slot = ModuleSlot<M>();
        if (slot < moduleSlots_.size() && moduleSlots_[slot]) return static_cast<M&>(*moduleSlots_[slot]);
        auto module = std::make_unique<M>();
        M& raw = *module;
        modules_.push_back(std::move(module));
        if (moduleSlots_.size() <= slot) moduleSlots_.resize(slot + 1, nullptr);
        moduleSlots_[slot] = &raw;
        return raw;
    }
    template <class M> M* FindModule() {
        const std::size_t slot = ModuleSlot<M>();
        return slot < moduleSlots_.size() ? static_cast<M*>(moduleSlots_[slot]) : nullptr;
    }

    // Layers by name from the project data.
    int NameToLayer(const std::string& name) const;
    std::string LayerToName(int layer) const;

    // Application state: set through Application::Quit and Application::OpenURL, read by the
    // program and by tests.
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    void RecordOpenedURL(const std::string& url) { openedURLs_.push_back(url); }

private:
    bool quitRequested_ = false;
    std::vector<std::string> openedURLs_;

    // The lifecycle steps objects and the scene builder take on the engine.
    friend class Behaviour;
    friend class GameObject;
    friend class SceneBuilder;
    void ActivateBehaviour(Behaviour& behaviour);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void RegisterObject(std::unique_ptr<GameObject> object);
    void DiscardUnstarted(GameObject* object);

    friend class DispatchScope;
    struct Delayed {
        double due;
        ObjectId target;
    };

    void RunFixedSteps(double scaledDelta);
    void RunStarts();
    template <class Hook> void RunModules(Hook hook);
    template <class Fn> void RunList(std::vector<Behaviour*>& list, const char* what, Fn call);
    void EndOfFrame();
    void ProcessDestroys();
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void FreeObjects(const std::vector<GameObject*>& objects);
    void FreeRetired();
    void Unlist(Behaviour& behaviour);
    void CompactLists();
    void UnloadScene(Scene& scene);
    void UnloadLoadedScene(const std::string& name);
    void ActivateScene(Scene& scene);
    void AdvanceAsyncLoads();
    void CompleteResourceRequests();
    void LoadProject();
    LoadResult BuildTemplateFile(const std::string& name, GameObject*& root);
    // Logs the refusal of a scene once, with its template chain shortened, and keeps the first.
    LoadResult RefuseScene(const std::string& error);

    static inline Engine* current_ = nullptr;

    Options options_;
    std::unique_ptr<json> project_;  // project.json
    PrefStore prefs_;
    RandomGenerator random_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> updates_;
    std::vector<Behaviour*> fixedUpdates_;
    std::vector<Behaviour*> lateUpdates_;
    std::vector<Behaviour*> onGUIs_;
    std::vector<ObjectId> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Delayed> delayedDestroy_;
    bool listsDirty_ = false;
    int dispatchDepth_ = 0;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<std::unique_ptr<GameObject>> retiredObjects_;

    Scene persistent_{"DontDestroyOnLoad", Scene::Kind::Persistent};
    Scene templates_{"Templates", Scene::Kind::Templates};
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Scene>> additive_;
    std::optional<std::pair<std::string, LoadSceneMode>> pendingLoad_;
    std::optional<std::string> firstSceneLoadFailure_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;

    std::map<std::string, std::unique_ptr<Object>> assets_;
    std::map<std::string, GameObject*> templateRoots_;
    // Builds in progress: the templates being loaded, outermost first (a cycle names its chain),
    // and how deeply objects and template loads nest, which the builder bounds.
    std::vector<std::string> templatesLoading_;
    int buildDepth_ = 0;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<ResourceRequest>>> resourceRequests_;

    static std::size_t NextModuleSlot();
    template <class M> static std::size_t ModuleSlot() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }
    std::vector<std::unique_ptr<EngineModule>> modules_;  // in the order they were made
    std::vector<EngineModule*> moduleSlots_;

    std::uint64_t frame_ = 0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
};

}  // namespace engine
