#pragma once
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace world {

// Groups the listed scenery by sector at scene start and shows only what lies in the grid's
// active sectors: shown objects are switched on, then initialised; hidden ones are released,
// then switched off. Objects outside the grid keep the state they get at start.
class EnvironmentStashManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ObjectsToManage;  // released after start
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> objectsMap;

    template <class F> void Fields(F& f) { f("ObjectsToManage", ObjectsToManage); }

    void Start() override;
    void OnDestroy() override;

    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);

private:
    std::uint64_t activateToken_ = 0;
    std::uint64_t deactivateToken_ = 0;
};

}  // namespace world
