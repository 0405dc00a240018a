/*
 * Groups scenery by the grid sector it stands in at start, then switches whole groups on and off
 * as the grid announces sector changes. Start fills the map once and subscribes to both events;
 * from then on the two listeners feed ToggleSectorsObjects, which looks up the group of each
 * sector. Nothing here regroups an object, so one that moves later still follows the sector it
 * started in.
 */
#include "world/environment_stash_manager.h"

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "world/grid_area_manager.h"
#include "world/i_initable.h"

namespace world {

ENGINE_COMPONENT(EnvironmentStashManager);

namespace {

void Show(engine::GameObject& object) {
    object.SetActive(true);
    if (auto* initable = object.GetComponent<IInitable>()) initable->Init();
}

void Hide(engine::GameObject& object) {
    if (auto* initable = object.GetComponent<IInitable>()) initable->DeInit();
    object.SetActive(false);
}

}  // namespace

// What starts hidden is released like anything hidden later, so a respawner that took a pooled
// object while the scene loaded gives it back.
void EnvironmentStashManager::Start() {
    // Instance throws when no grid has claimed its place, so a grid must have gone through Awake
    // before this runs.
    GridAreaManager& grid = GridAreaManager::Instance();
    const std::vector<int> all = grid.GetAllActiveSectors();
    const std::set<int> active(all.begin(), all.end());
    for (const auto& entry : ObjectsToManage) {
        engine::GameObject* object = entry.get();
        if (!object) continue;
        const int key = grid.GetSector(object->transform()->position());
        // Key -1 gathers the objects outside the grid. The grid never announces that sector, so no
        // later toggle reaches them.
        objectsMap[key].push_back(object);
        if (active.contains(key)) {
            object->SetActive(true);
        } else {
            Hide(*object);
        }
    }
    activateToken_ = grid.AddOnActivateListener([this](const std::vector<int>& s) { SectorsToUnstash(s); });
    deactivateToken_ = grid.AddOnDeactivateListener([this](const std::vector<int>& s) { SectorsToStash(s); });
    ObjectsToManage.clear();
}

void EnvironmentStashManager::OnDestroy() {
    GridAreaManager* grid = GridAreaManager::instance.get();
    // The grid may be gone first, and Instance would throw then. While it lives, both listeners
    // must be removed, since they capture this object.
    if (!grid) return;
    grid->activateSectors.Unsubscribe(activateToken_);
    grid->deactivateSectors.Unsubscribe(deactivateToken_);
}

void EnvironmentStashManager::ToggleSectorsObjects(const std::vector<int>& sectors, bool on) {
    for (int sector : sectors) {
        const auto found = objectsMap.find(sector);
        if (found == objectsMap.end()) continue;
        for (const auto& entry : found->second) {
            engine::GameObject* object = entry.get();
            if (!object) continue;
            if (on) {
                Show(*object);
            } else {
                Hide(*object);
            }
        }
    }
}

}  // namespace world
