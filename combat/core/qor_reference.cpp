/*
 * Carries out the by-name search behind QOR_Reference: Find walks live objects through Visit, adds
 * loaded assets unless the search is limited to scenes, and stops at the first exact match. The
 * search kind picks the passes, so a scene-first reference pays for the wider walk only after the
 * scenes gave nothing. The template body lives here, which is why each pair of type and search is
 * instantiated by hand below.
 */
#include "combat/core/qor_reference.h"

#include <chrono>

#include <fmt/chrono.h>

#include "engine/core/object_api.h"
#include "engine/scene/resources.h"

namespace QORToolkit {

namespace {

// Visits candidates of type T in the engine's listing order until `visit` returns true.
template <class T, class V> void Visit(bool sceneOnly, V visit) {
    if constexpr (std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject> ||
                  std::is_same_v<T, engine::Object>) {
        const auto scope = sceneOnly ? engine::ObjectScope::LoadedScenes : engine::ObjectScope::Everything;
        for (engine::GameObject* object : engine::AllObjects(scope, engine::MarkedForDestroy::Keep)) {
            if constexpr (std::is_base_of_v<engine::Component, T>) {
                for (T* component : object->template GetComponents<T>())
                    if (visit(component)) return;
            } else if (visit(object)) {
                return;
            }
        }
    }
    // Assets belong to no scene, so a scene-only walk ends here.
    if (sceneOnly) return;
    // A search for engine::Object lists game objects first and assets after them, but no
    // components.
    if constexpr (std::is_base_of_v<engine::Asset, T> || std::is_same_v<T, engine::Object>) {
        using AssetType = std::conditional_t<std::is_same_v<T, engine::Object>, engine::Asset, T>;
        for (AssetType* asset : engine::Resources::LoadAll<AssetType>(""))
            if (visit(asset)) return;
    }
}

}  // namespace

template <class T, QOR_ReferenceSearch Search> T* QOR_Reference<T, Search>::Find(const std::string& name) {
    const auto findIn = [&name](bool sceneOnly) {
        T* found = nullptr;
        Visit<T>(sceneOnly, [&](T* candidate) {
            const std::string& candidateName = NameOf(*candidate);
            if (Search == QOR_ReferenceSearch::AnyNamed && candidateName.empty()) return false;
            if (candidateName != name) return false;
            found = candidate;
            return true;
        });
        return found;
    };
    switch (Search) {
        case QOR_ReferenceSearch::SceneFirst:
            if (T* inScene = findIn(true)) return inScene;
            return findIn(false);
        case QOR_ReferenceSearch::SceneOnly:
            return findIn(true);
        default:
            return findIn(false);
    }
}

// A record added to the header without its line here still compiles, but fails to link once its
// Get is used.
#define QOR_REFERENCE_SEARCH(Type, Where) \
    template Type* QOR_Reference<Type, QOR_ReferenceSearch::Where>::Find(const std::string&)
QOR_REFERENCE_SEARCH(engine::GameObject, SceneFirst);
QOR_REFERENCE_SEARCH(engine::Object, Any);
QOR_REFERENCE_SEARCH(engine::Camera, SceneOnly);
QOR_REFERENCE_SEARCH(engine::Slider, SceneFirst);
QOR_REFERENCE_SEARCH(engine::Text, SceneFirst);
QOR_REFERENCE_SEARCH(engine::Texture, Any);
QOR_REFERENCE_SEARCH(engine::Material, Any);
QOR_REFERENCE_SEARCH(engine::RawImage, SceneFirst);
QOR_REFERENCE_SEARCH(engine::Image, SceneFirst);
QOR_REFERENCE_SEARCH(engine::Texture2D, Any);
QOR_REFERENCE_SEARCH(engine::Shader, Any);
QOR_REFERENCE_SEARCH(engine::AnimationClip, AnyNamed);
QOR_REFERENCE_SEARCH(engine::AvatarMask, AnyNamed);
#undef QOR_REFERENCE_SEARCH

// The editor's stamp of a reference's last refresh, in UTC.
std::string QOR_ReferenceTimeText() {
    // Cut to whole seconds because fmt prints fractions for finer clocks: 09:05:07.42 is to read
    // 09:05:07.
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", now);
}

}  // namespace QORToolkit
