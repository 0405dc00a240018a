/*
 * Answers questions about one scene by filtering the engine's single object list, since a scene
 * holds no list of its own. Each call walks that list afresh, skipping empty slots and keeping its
 * order.
 */
#include "engine/scene/scene.h"

#include "engine/core/game_object.h"
#include "engine/engine.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : Engine::Current().objects())
        if (object && object->scene() == this && !object->transform()->parent()) roots.push_back(object.get());
    return roots;
}

GameObject* Scene::FindIncludingInactive(const std::string& objectName) const {
    for (const auto& object : Engine::Current().objects())
        if (object && object->scene() == this && object->name == objectName) return object.get();
    return nullptr;
}

}  // namespace engine
