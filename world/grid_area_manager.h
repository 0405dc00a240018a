#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "world/slow_update_proc.h"

namespace engine {
class Transform;
}

namespace world {

// Listeners of sector changes take the indices of the sectors that changed.
using SectorStatusChange = engine::Event<const std::vector<int>&>;

// A square grid of sectors centred on this object, following the viewer (the object named
// "MainCamera"). When the viewer changes sector it announces the sectors that became active
// and inactive: the 3 x 3 neighbourhood around the viewer, widened at speed by the
// neighbourhood one sector ahead. It re-evaluates on a slow timer whose period shrinks with
// the viewer's speed. Sector index = column + row * SectorLineCount, x along columns, z along
// rows; y plays no part.
class GridAreaManager : public engine::Behaviour {
public:
    static inline engine::Ref<GridAreaManager> instance;
    // The manager; throws when there is none.
    static GridAreaManager& Instance();

    float SectorSize = 100.0f;
    int SectorLineCount = 10;
    float SectorUpdateTime = 2.0f;
    float SectorUpdateTimeSpeedFactor = 0.2f;
    bool IsDebug = false;

    template <class F> void Fields(F& f) {
        f("SectorSize", SectorSize);
        f("SectorLineCount", SectorLineCount);
        f("SectorUpdateTime", SectorUpdateTime);
        f("SectorUpdateTimeSpeedFactor", SectorUpdateTimeSpeedFactor);
        f("IsDebug", IsDebug);
        if constexpr (std::is_same_v<F, engine::FieldReader>) {
            if (!(SectorSize > 0.0f)) f.Fail("SectorSize", "must be above zero");
            if (SectorLineCount < 1) f.Fail("SectorLineCount", "must be 1 or more");
            if (!(SectorUpdateTime > 0.0f)) f.Fail("SectorUpdateTime", "must be above zero");
        }
    }

    engine::Ref<engine::Transform> CameraGame;
    SectorStatusChange activateSectors;
    SectorStatusChange deactivateSectors;
    SlowUpdateProc sectorUpdateProc;
    engine::Ref<engine::Transform> dynamicWorldCenter;
    int viewerSector = -1;
    std::vector<int> activeSectors;  // the active neighbourhood
    engine::Vector3 dynamicCenterVelocity{0.0f};
    engine::Vector3 dynamicWorldCenterOld{0.0f};
    std::vector<int> debugActiveSectors;  // the last changes, kept with IsDebug
    std::vector<int> debugDeactiveSectors;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // -1 outside the grid, with an error when the point lies beyond its edges; a point on the
    // far edge, or one that is not finite, is outside too.
    int GetSector(float x, float y, float z) const;
    int GetSector(const engine::Vector3& at) const { return GetSector(at.x, at.y, at.z); }
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    engine::Vector3 GetSectorCenter(int sector) const;
    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;

    // The sector's neighbours inside the grid, columns outer and rows inner, then the sector
    // itself; empty for an index outside the grid.
    std::vector<int> GetAroundSectors(int centerSector) const;
    // The active sectors followed by the viewer's (listed twice).
    std::vector<int> GetAllActiveSectors() const;
    // Faster than 15: the neighbourhood ahead is active too.
    bool IsExtraSectors() const;

    SectorStatusChange::Token AddOnActivateListener(SectorStatusChange::Handler listener);
    SectorStatusChange::Token AddOnDeactivateListener(SectorStatusChange::Handler listener);

    engine::Vector3 DynamicWorldCenter();

    // The slow timer's callback.
    void SectorStatusUpdate();

private:
    int AheadSector(int centre) const;
};

}  // namespace world
