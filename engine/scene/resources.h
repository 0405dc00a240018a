#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class GameObject;
class Object;

// An asset load that answers on a later frame.
struct ResourceRequest {
    std::string path;
    Object* asset = nullptr;
    float progress = 0.0f;
    bool isDone = false;
    Event<> completed;
};

// Assets and templates under the data folder's resources/, by path without extension.
struct Resources {
    template <class T> static T* Load(const std::string& path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(path);
        } else {
            return dynamic_cast<T*>(LoadAsset(path, typeid(T)));
        }
    }
    template <class T> static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> found;
        for (const std::string& path : ListFolder(folder))
            if (T* asset = Load<T>(path)) found.push_back(asset);
        return found;
    }
    template <class T> static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
        return LoadAssetAsync(path, typeid(T));
    }
    // Resource paths below a folder, sorted.
    static std::vector<std::string> ListFolder(const std::string& folder);

private:
    static Object* LoadAsset(const std::string& path, const std::type_info& type);
    static GameObject* LoadTemplate(const std::string& path);
    static std::shared_ptr<ResourceRequest> LoadAssetAsync(const std::string& path, const std::type_info& type);
};

}  // namespace engine
