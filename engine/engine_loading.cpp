// The engine's scene switching and resource loading.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/asset.h"
#include "engine/core/fields_json.h"
#include "engine/core/game_object.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/scene/json_nesting.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

// Nesting is measured on the raw text, so a document nested too deeply is refused before
// json::parse runs. On either failure the result is empty and `error` holds a message that starts
// with the file; on success `error` is left untouched.
std::optional<json> ParseDocument(const std::string& text, const std::string& file, std::string& error) {
    if (NestsTooDeeply(text)) {
        error = fmt::format("{}: nested deeper than {} levels", file, kMostJsonNesting);
        return std::nullopt;
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        error = fmt::format("{}: malformed JSON: {}", file, e.what());
        return std::nullopt;
    }
}

// Shared by BuildTemplateFile, which starts its message with it, and LoadTemplate, which tests for
// that start to tell "not there" from "there but refused". Both have to keep using this one
// constant.
constexpr std::string_view kNoTemplate = "there is no template ";

// A refusal deep in templates names every link ("template 'A' could not be loaded: ... template
// 'B' could not be loaded: ..."): past a few links, only the first and last few are kept.
std::string ShortTemplateChain(const std::string& error) {
    constexpr std::string_view kLink = " could not be loaded: ";
    constexpr std::size_t kKept = 3;
    std::vector<std::size_t> links;
    for (std::size_t at = error.find(kLink); at != std::string::npos; at = error.find(kLink, at + 1))
        links.push_back(at);
    // Up to six links the text is returned whole. With eight, the text up to the end of the third
    // link is kept, then "2 more templates", then everything from the template named before the
    // sixth link.
    if (links.size() <= 2 * kKept) return error;
    const std::size_t cutFrom = links[kKept - 1] + kLink.size();
    const std::size_t cutTo = error.rfind(": ", links[links.size() - kKept]);
    const std::size_t resumeAt = error.rfind("template '", links[links.size() - kKept]);
    // If the text does not have the expected shape, or the tail would start inside the kept head,
    // the full error is returned rather than a garbled one.
    if (cutTo == std::string::npos || resumeAt == std::string::npos || resumeAt < cutFrom) return error;
    return fmt::format("{}... {} more templates ...: {}", error.substr(0, cutFrom), links.size() - 2 * kKept,
                       error.substr(resumeAt));
}

}  // namespace

// The common exit for refused scene loads. The shortened text is what gets logged, remembered and
// returned, and later refusals do not replace the first one remembered.
LoadResult Engine::RefuseScene(const std::string& error) {
    const std::string text = ShortTemplateChain(error);
    Debug::LogError(text);
    if (!firstSceneLoadFailure_) firstSceneLoadFailure_ = text;
    return LoadResult::Failed(text);
}

// The position of a name in this list is its build index. A "scenes" array in the project data
// decides the order, and is used even when empty; entries that are not strings are skipped and
// take up no index.
std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    const auto listed = project_->find("scenes");
    if (listed != project_->end() && listed->is_array()) {
        for (const json& name : *listed)
            if (name.is_string()) names.push_back(name.get<std::string>());
        return names;
    }
    // With no list, each .json file directly in the scenes folder counts. Directory iteration has
    // no fixed order, so the names are sorted to keep build indexes stable. The error code makes a
    // missing folder give an empty list instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(options_.assets / "scenes", ignored))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& LoadResult::error() const {
    // The function returns a reference, so a successful result needs a string that outlives the
    // call.
    static const std::string none;
    return error_ ? *error_ : none;
}

LoadResult Engine::LoadSceneNow(const std::string& name) { return LoadSceneNow(name, LoadSceneMode::Single); }

LoadResult Engine::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    const std::string file = "scenes/" + name + ".json";
    const auto text = ReadDataFile(file);
    if (!text) return RefuseScene(fmt::format("Scene '{}' couldn't be loaded: there is no {}", name, file));
    std::string error;
    const auto document = ParseDocument(*text, file, error);
    if (!document) return RefuseScene(error);
    return LoadSceneFromJson(*document, file, mode);
}

LoadResult Engine::LoadSceneFromJson(const json& document, const std::string& file) {
    return LoadSceneFromJson(document, file, LoadSceneMode::Single);
}

// Builds the scene completely before touching the loaded ones, then unloads, installs, activates
// and announces, in that order. A refusal during the build returns while active_ and additive_ are
// still unchanged.
LoadResult Engine::LoadSceneFromJson(const json& document, const std::string& file, LoadSceneMode mode) {
    // "scenes/Level1.json" gives the name "Level1", unless the document has a "name" string of its
    // own.
    std::string name = std::filesystem::path(file).stem().string();
    if (document.is_object() && document.contains("name") && document["name"].is_string())
        name = document["name"].get<std::string>();
    auto scene = std::make_unique<Scene>(name, Scene::Kind::Regular);
    scene->path = file;
    try {
        SceneBuilder::BuildScene(document, *scene, file);
    } catch (const LoadError& e) {
        return RefuseScene(e.what());
    } catch (const json::exception& e) {
        return RefuseScene(fmt::format("{}: {}", file, e.what()));
    }
    // The old scenes go only once the new one is known to be good. std::exchange empties additive_
    // first, so anything that looks at the list during unloading finds no scene that is on its way
    // out.
    if (mode == LoadSceneMode::Single) {
        UnloadScene(*active_);
        for (auto& added : std::exchange(additive_, {})) UnloadScene(*added);
    }
    // Only parentless objects are collected, after the unload has finished. The pointers are
    // copied out so that the activation loop below does not walk objects_ itself, which may change
    // while objects wake.
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (object && object->scene() == scene.get() && !object->transform()->parent()) roots.push_back(object.get());
    const auto names = sceneNames();
    const auto listed = std::find(names.begin(), names.end(), scene->name);
    // With the names Menu and Level1, a scene called Level1 gets index 1; a scene that is not
    // listed gets -1.
    scene->buildIndex = listed == names.end() ? -1 : static_cast<int>(listed - names.begin());
    scene->isLoaded = true;
    // Moving the unique_ptr leaves the Scene at the same address, so this reference still holds
    // after `scene` has been given away.
    Scene& loaded = *scene;
    if (mode == LoadSceneMode::Single)
        active_ = std::move(scene);
    else
        additive_.push_back(std::move(scene));
    // Activation waits until the scene is installed, so code it runs finds this scene through
    // activeScene or FindLoadedScene. The id look-up skips a root that an earlier activation
    // removed. Listeners of sceneLoaded come last and see the activated objects.
    for (GameObject* root : roots)
        if (ObjectTable::Find(root->id())) root->RefreshActive(true);
    sceneLoaded.Invoke(loaded);
    return LoadResult::Ok();
}

// The active scene is tried first, then the additive ones in load order, so the earliest wins when
// names repeat. The isLoaded test matters during a Single load, when active_ still points to a
// scene that has just been unloaded.
Scene* Engine::FindLoadedScene(const std::string& name) {
    if (active_->isLoaded && active_->name == name) return active_.get();
    for (const auto& scene : additive_)
        if (scene->name == name) return scene.get();
    return nullptr;
}

// Only queues the unload; AdvanceAsyncLoads carries it out. Callers get null when the name is not
// loaded or when it is the only scene, because one scene has to stay active.
std::shared_ptr<AsyncOperation> Engine::RequestSceneUnload(const std::string& name) {
    if (!FindLoadedScene(name)) {
        Debug::LogError(fmt::format("Scene '{}' can't be unloaded: no loaded scene has that name", name));
        return nullptr;
    }
    if (additive_.empty()) {
        Debug::LogWarning(fmt::format("Scene '{}' is the only loaded scene and is kept", name));
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    operation->unload = true;
    asyncLoads_.push_back(operation);
    return operation;
}

// The first scene loaded beside an unloaded active one becomes active.
void Engine::UnloadLoadedScene(const std::string& name) {
    // The checks made at request time are repeated because earlier operations in the queue may
    // have changed the scenes since. If the name has gone in the meantime, nothing happens.
    const auto added = std::find_if(additive_.begin(), additive_.end(), [&](const auto& s) { return s->name == name; });
    if (active_->name != name && added == additive_.end()) return;
    if (additive_.empty()) {
        Debug::LogWarning(fmt::format("Scene '{}' is the only loaded scene and is kept", name));
        return;
    }
    std::unique_ptr<Scene> gone;
    // An additive scene is preferred when it shares its name with the active one. Either way the
    // scene is taken out of the engine's members before UnloadScene runs, and is freed when `gone`
    // leaves scope.
    if (added != additive_.end()) {
        gone = std::move(*added);
        additive_.erase(added);
    } else {
        // With A active and B, C beside it, unloading A makes B active and leaves only C in the
        // list. The moved-from first slot is null until the erase below removes it.
        gone = std::exchange(active_, std::move(additive_.front()));
        additive_.erase(additive_.begin());
    }
    UnloadScene(*gone);
}

void Engine::UnloadScene(Scene& scene) {
    // Modules are told while the scene's objects still exist. The loop goes by index because a
    // module made on first use during a call is appended to modules_, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < modules_.size(); ++i) modules_[i]->SceneUnloading(scene);
    // Destroying one root can take others with it, so each is looked up again before its turn.
    for (GameObject* root : scene.GetRootGameObjects())
        if (ObjectTable::Find(root->id())) DestroyObjectNow(root);
    scene.isLoaded = false;
}

void Engine::RequestSceneLoad(const std::string& name) { RequestSceneLoad(name, LoadSceneMode::Single); }

// There is a single slot, so a second request before the load happens replaces the first, mode
// included. Nothing is read or checked here.
void Engine::RequestSceneLoad(const std::string& name, LoadSceneMode mode) { pendingLoad_ = {name, mode}; }

// The name is not checked at this point; a bad one comes to light when AdvanceAsyncLoads calls
// LoadSceneNow.
std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    operation->mode = mode;
    asyncLoads_.push_back(operation);
    return operation;
}

// Async loads take two frames to reach 0.9, then switch at the end of the first frame
// in which activation is allowed. Unloads finish at the end of the frame that asked.
void Engine::AdvanceAsyncLoads() {
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    // The queue is swapped out because scene code and completed handlers may request more
    // operations. Those land in the fresh asyncLoads_ and wait for the next call instead of
    // disturbing this loop.
    loads.swap(asyncLoads_);
    for (auto& operation : loads) {
        if (operation->unload) {
            UnloadLoadedScene(operation->sceneName);
            operation->progress = 1.0f;
            operation->isDone = true;
            operation->completed.Invoke();
            continue;
        }
        // From zero, progress goes to 0.45 and then 0.9; 0.45f doubled is exactly 0.9f, so the
        // second call passes the test below. While activation is held back, the cap keeps it at
        // 0.9 and the operation is queued again.
        operation->progress = std::min(0.9f, operation->progress + 0.45f);
        if (operation->progress < 0.9f || !operation->allowSceneActivation) {
            asyncLoads_.push_back(operation);
            continue;
        }
        // The result is not passed on: a refused load also ends with isDone set, and its reason is
        // found in the log and in firstSceneLoadFailure.
        LoadSceneNow(operation->sceneName, operation->mode);
        operation->progress = 1.0f;
        operation->isDone = true;
        operation->completed.Invoke();
    }
}

// Asked for by code: a template that is there but refused is logged here, once (one that is not
// there is only none, as a resource look-up expects). Templates loaded for a scene or another
// template leave it to the load that asked, which names the whole chain.
GameObject* Engine::LoadTemplate(const std::string& name) {
    GameObject* root = nullptr;
    const LoadResult loaded = LoadTemplate(name, root);
    // Only the start of the message is compared. A missing template mentioned further inside
    // another template's failure is therefore still logged.
    if (!loaded && !loaded.error().starts_with(kNoTemplate)) Debug::LogError(ShortTemplateChain(loaded.error()));
    return root;
}

// `root` is written only on success. The order of checks is cache, cycle, depth, then build; a
// first-time template enters the cache only after its build, so meeting itself on the way reaches
// the cycle check.
LoadResult Engine::LoadTemplate(const std::string& name, GameObject*& root) {
    if (const auto cached = templateRoots_.find(name); cached != templateRoots_.end()) {
        // A cached root counts only while its id is still in the object table; otherwise the
        // template is built again and its entry replaced.
        if (ObjectTable::Find(cached->second->id())) {
            root = cached->second;
            return LoadResult::Ok();
        }
    }
    const auto loading = std::find(templatesLoading_.begin(), templatesLoading_.end(), name);
    if (loading != templatesLoading_.end()) {
        std::string chain;
        // The chain starts at the repeated name, not at the outermost template. With A, B, C
        // loading and B asked for again, it reads "template cycle: 'B' includes 'C' includes 'B'".
        for (auto it = loading; it != templatesLoading_.end(); ++it) chain += "'" + *it + "' includes ";
        return LoadResult::Failed(fmt::format("template cycle: {}'{}'", chain, name));
    }
    if (buildDepth_ >= SceneBuilder::kMaxBuildNesting)
        return LoadResult::Failed(fmt::format("template '{}': objects and templates nest deeper than {} levels", name,
                                              SceneBuilder::kMaxBuildNesting));
    // The name and the depth must be undone together after the build. BuildTemplateFile turns load
    // and JSON errors into a result, so bad data also reaches the lines that undo them.
    templatesLoading_.push_back(name);
    ++buildDepth_;
    const LoadResult result = BuildTemplateFile(name, root);
    --buildDepth_;
    templatesLoading_.pop_back();
    return result;
}

// The templates folder wins over resources when both have the name. A document with a "type" is an
// asset, as LoadAsset reads it, and is refused here.
LoadResult Engine::BuildTemplateFile(const std::string& name, GameObject*& root) {
    std::string file = "templates/" + name + ".json";
    auto text = ReadDataFile(file);
    if (!text) {
        file = "resources/" + name + ".json";
        text = ReadDataFile(file);
    }
    if (!text) return LoadResult::Failed(fmt::format("{}'{}'", kNoTemplate, name));
    std::string error;
    const auto document = ParseDocument(*text, file, error);
    if (!document || !document->is_object() || document->contains("type")) {
        // When parsing failed, `error` already holds the reason, so it is set here only for a
        // document that parsed but has the wrong shape.
        if (document) error = fmt::format("{}: not a template", file);
        return LoadResult::Failed(error);
    }
    try {
        root = SceneBuilder::BuildTemplate(*document, templates_, file);
        templateRoots_[name] = root;
        return LoadResult::Ok();
    } catch (const LoadError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = fmt::format("{}: {}", file, e.what());
    }
    return LoadResult::Failed(error);
}

// `type` only decides between template and asset; the class that gets made comes from the
// document's own "type". Results are cached by path. A missing file gives null without a log
// entry, while a file that is there but refused is logged.
Object* Engine::LoadAsset(const std::string& path, const std::type_info& type) {
    if (type == typeid(GameObject)) return LoadTemplate(path);
    if (const auto cached = assets_.find(path); cached != assets_.end()) return cached->second.get();
    const std::string file = "resources/" + path + ".json";
    const auto text = ReadDataFile(file);
    if (!text) return nullptr;
    std::string error;
    const auto document = ParseDocument(*text, file, error);
    try {
        // Rethrown as a LoadError so that parse failures take the same logging and clean-up path
        // as bad fields.
        if (!document) throw LoadError(error);
        FieldReader reader(*document, nullptr, true, file);  // data: no run-time ids
        if (!document->is_object() || !document->contains("type") || !(*document)["type"].is_string())
            reader.Fail("", "an asset needs a \"type\" name");
        const std::string typeName = (*document)["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        // The type must be registered, not be a component, and have a create function. The lines
        // below use `info` unchecked, so they depend on Fail not returning.
        if (!info || info->isComponent || !info->create) reader.Fail("type", "unknown asset type '" + typeName + "'");
        std::unique_ptr<Object> asset = info->create();
        if (auto* named = dynamic_cast<Asset*>(asset.get())) {
            // An asset is named after the last part of its path: "icons/hero/sword" becomes
            // "sword".
            const auto slash = path.rfind('/');
            named->name = slash == std::string::npos ? path : path.substr(slash + 1);
        }
        // Held before its fields are read, so assets that name each other load once each.
        Object* raw = asset.get();
        assets_[path] = std::move(asset);
        reader.Claim("type");
        if (info->readFields) info->readFields(*raw, reader);
        reader.Finish();
        return raw;
    } catch (const LoadError& e) {
        Debug::LogError(e.what());
    } catch (const json::exception& e) {
        Debug::LogError(fmt::format("{}: {}", file, e.what()));
    }
    // Removes the entry made before the fields were read, so a half-read asset is not served from
    // the cache and the next call tries again. If the failure came earlier, there is nothing to
    // erase.
    assets_.erase(path);
    return nullptr;
}

// The asset is loaded right here, within the call; only isDone and the completed event are put
// off. A failed load is queued too and completes with a null asset.
std::shared_ptr<ResourceRequest> Engine::LoadAssetAsync(const std::string& path, const std::type_info& type) {
    auto request = std::make_shared<ResourceRequest>();
    request->path = path;
    request->asset = LoadAsset(path, type);
    resourceRequests_.emplace_back(frame_, request);
    return request;
}

void Engine::CompleteResourceRequests() {
    // Finished requests are collected first and announced afterwards, because a completed handler
    // may call LoadAssetAsync and so append to the vector that erase_if is working on.
    std::vector<std::shared_ptr<ResourceRequest>> done;
    std::erase_if(resourceRequests_, [&](const auto& entry) {
        // A request made in frame 10 stays while frame_ is 10 and completes once it is 11, so
        // callers have time to attach a handler.
        if (entry.first >= frame_) return false;
        done.push_back(entry.second);
        return true;
    });
    for (auto& request : done) {
        request->progress = 1.0f;
        request->isDone = true;
        request->completed.Invoke();
    }
}

Object* Resources::LoadAsset(const std::string& path, const std::type_info& type) {
    return Engine::Current().LoadAsset(path, type);
}

GameObject* Resources::LoadTemplate(const std::string& path) { return Engine::Current().LoadTemplate(path); }

std::shared_ptr<ResourceRequest> Resources::LoadAssetAsync(const std::string& path, const std::type_info& type) {
    return Engine::Current().LoadAssetAsync(path, type);
}

std::vector<std::string> Resources::ListFolder(const std::string& folder) {
    std::vector<std::string> paths;
    const auto root = Engine::Current().options().assets / "resources";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, ignored)) {
        if (entry.path().extension() != ".json") continue;
        auto relative = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        paths.push_back(relative);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }

// The index refers to the order of sceneNames. One out of range is logged and leaves any load
// already requested in place.
void SceneManager::LoadScene(int buildIndex) {
    const auto names = Engine::Current().sceneNames();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
        Debug::LogError(
            fmt::format("Scene with build index {} couldn't be loaded: there are {} scenes", buildIndex, names.size()));
        return;
    }
    LoadScene(names[static_cast<std::size_t>(buildIndex)]);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Engine::Current().RequestSceneLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().RequestSceneLoadAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Engine::Current().RequestSceneUnload(name);
}

Scene* SceneManager::GetSceneByName(const std::string& name) { return Engine::Current().FindLoadedScene(name); }

// The active scene is not in additiveScenes, hence the extra one.
int SceneManager::sceneCount() { return 1 + static_cast<int>(Engine::Current().additiveScenes().size()); }

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().sceneNames().size()); }

// The event is a member of the engine, so listeners must be added again after a new engine is
// made.
Event<Scene&>& SceneManager::sceneLoaded() { return Engine::Current().sceneLoaded; }

}  // namespace engine
