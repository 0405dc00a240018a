/*
 * Turns the viewer's position into a set of active sectors and tells listeners what changed. Awake
 * claims the instance, finds the camera and fills the first set without announcing it, so
 * listeners that join later must read the current set themselves. FixedUpdate drives a slow timer
 * that calls SectorStatusUpdate. That measures the viewer's velocity, sets the timer's next period
 * and, when the viewer has changed sector, compares the old and new sets and announces the
 * difference.
 */
#include "world/grid_area_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/vec.h"
#include "engine/trace.h"

namespace world {

ENGINE_COMPONENT(GridAreaManager);

namespace {

constexpr float kExtraSectorsSpeed = 15.0f;
constexpr float kRestSpeed = 0.1f;       // slower counts as standing still
constexpr float kAheadComponent = 0.3f;  // a smaller share of the travel direction shifts nothing

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The members of `a` not in `b`, in `a`'s order.
std::vector<int> Without(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    for (int sector : a)
        if (!Contains(b, sector)) out.push_back(sector);
    return out;
}

// A diagonal heading of (0.71, 0.71) steps on both axes; (0.97, 0.24) steps only on the first.
int AheadStep(float component) {
    if (std::fabs(component) <= kAheadComponent) return 0;
    return component > 0.0f ? 1 : -1;
}

}  // namespace

GridAreaManager& GridAreaManager::Instance() {
    if (!instance) throw std::logic_error("GridAreaManager is not initialized");
    return *instance;
}

void GridAreaManager::Awake() {
    if (instance) return;
    engine::ClaimSingleton(instance, this, engine::SingletonClaim::FirstWins);
    // Looked up only here, so the camera has to exist before this object wakes.
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    if (!camera) {
        engine::Debug::LogError("GridAreaManager: no object named \"MainCamera\" to follow; sectors stay as they are");
        return;
    }
    CameraGame = camera->transform();
    sectorUpdateProc = SlowUpdateProc([this] { SectorStatusUpdate(); }, SectorUpdateTime);
    // DynamicWorldCenter also adopts the camera and records its position, which gives the first
    // velocity measurement its starting point.
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
}

// Only the claiming manager with a viewer evaluates; any other stays idle.
void GridAreaManager::FixedUpdate() {
    if (instance.get() != this || !CameraGame) return;
    sectorUpdateProc.ProceedOnFixedUpdate();
}

void GridAreaManager::OnDestroy() {
    // A second manager never held the claim, so its end must not clear the first one's.
    if (instance.get() == this) instance = nullptr;
}

engine::Vector3 GridAreaManager::StartPoint() const {
    const float half = SectorSize * static_cast<float>(SectorLineCount) / 2.0f;
    return transform()->position() - engine::Vector3(half, 0.0f, half);
}

engine::Vector3 GridAreaManager::EndPoint() const {
    const float half = SectorSize * static_cast<float>(SectorLineCount) / 2.0f;
    return transform()->position() + engine::Vector3(half, 0.0f, half);
}

int GridAreaManager::GetSector(float x, float /*y*/, float z) const {
    const engine::Vector3 start = StartPoint();
    const engine::Vector3 end = EndPoint();
    // Written as a negated test because every comparison with NaN is false: such a point lands in
    // this branch instead of slipping through.
    if (!(x >= start.x && x <= end.x && z >= start.z && z <= end.z)) {
        engine::Debug::LogError("Out of sector net");
        return -1;
    }
    // With the default grid at the origin, x = 50 gives floor((50 + 500) / 100) = 5. A point
    // exactly on the far edge gives 10, which SectorByCoords turns into -1 without a log entry.
    const int column = static_cast<int>(std::floor((x - start.x) / SectorSize));
    const int row = static_cast<int>(std::floor((z - start.z) / SectorSize));
    return SectorByCoords(column, row);
}

int GridAreaManager::SectorByCoords(int x, int z) const {
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;
    return x + z * SectorLineCount;
}

// Expects a valid index. With the default ten columns, -1 would give column -1 and row 0, so
// GetAroundSectors and AheadSector turn negative indices away first.
void GridAreaManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

engine::Vector3 GridAreaManager::GetSectorCenter(int sector) const {
    int column = 0;
    int row = 0;
    GetSectorCoords(sector, column, row);
    // The added 0.5 moves from the sector's corner to its middle. By default, sector 43 is column
    // 3, row 4, so with the grid at the origin x = -500 + 3.5 * 100 = -150 and z = -50.
    return StartPoint() + engine::Vector3((static_cast<float>(column) + 0.5f) * SectorSize, 0.0f,
                                          (static_cast<float>(row) + 0.5f) * SectorSize);
}

std::vector<int> GridAreaManager::GetAroundSectors(int centerSector) const {
    const int n = SectorLineCount;
    if (centerSector < 0 || centerSector > n * n - 1) return {};
    int column = 0;
    int row = 0;
    GetSectorCoords(centerSector, column, row);
    std::vector<int> around;
    around.reserve(9);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx == 0 && dz == 0) continue;
            // Gives -1 past an edge, which stops a neighbour from wrapping into the next row. In
            // the default grid, corner sector 0 keeps only 10, 1 and 11.
            const int sector = SectorByCoords(column + dx, row + dz);
            if (sector >= 0) around.push_back(sector);
        }
    }
    around.push_back(centerSector);
    return around;
}

std::vector<int> GridAreaManager::GetAllActiveSectors() const {
    std::vector<int> all = activeSectors;
    all.push_back(viewerSector);
    return all;
}

bool GridAreaManager::IsExtraSectors() const {
    return engine::Vec::Magnitude(dynamicCenterVelocity) > kExtraSectorsSpeed;
}

SectorStatusChange::Token GridAreaManager::AddOnActivateListener(SectorStatusChange::Handler listener) {
    return activateSectors.Subscribe(std::move(listener));
}

SectorStatusChange::Token GridAreaManager::AddOnDeactivateListener(SectorStatusChange::Handler listener) {
    return deactivateSectors.Subscribe(std::move(listener));
}

engine::Vector3 GridAreaManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter && CameraGame) {
        dynamicWorldCenter = CameraGame;
        dynamicWorldCenterOld = CameraGame->position();
    }
    return dynamicWorldCenter ? dynamicWorldCenter->position() : engine::Vector3(0.0f);
}

// The velocity points back along the motion, so the cell ahead lies against its sign. A viewer
// outside the grid has no cell ahead.
int GridAreaManager::AheadSector(int centre) const {
    if (centre < 0) return -1;
    const engine::Vector3 v = engine::Vec::Normalize(dynamicCenterVelocity);
    int column = 0;
    int row = 0;
    GetSectorCoords(centre, column, row);
    // Motion along +x gives v.x = -1, so the column goes up by one. At the border the result is
    // -1, and GetAroundSectors then adds nothing.
    return SectorByCoords(column - AheadStep(v.x), row - AheadStep(v.z));
}

void GridAreaManager::SectorStatusUpdate() {
    const engine::Vector3 now = DynamicWorldCenter();
    const float elapsed = sectorUpdateProc.DeltaTime();
    dynamicCenterVelocity =
        engine::Vector3((dynamicWorldCenterOld.x - now.x) / elapsed, 0.0f, (dynamicWorldCenterOld.z - now.z) / elapsed);
    const float speed = engine::Vec::Magnitude(dynamicCenterVelocity);
    // The negation also catches NaN, which arises when the old and new positions are both
    // infinite; that counts as standing still.
    if (!(speed >= kRestSpeed)) dynamicCenterVelocity = engine::Vector3(0.0f);
    // At a speed of 20 the default period is 2 / (20 * 0.2 + 1) = 0.4 s; at rest it is the full 2
    // s.
    sectorUpdateProc.SetUpdateTime(
        SectorUpdateTime / (engine::Vec::Magnitude(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1.0f));

    const int centre = GetSector(now);
    // The set changes only with the viewer's sector. One that speeds up inside a sector gets the
    // extra neighbourhood at its next crossing.
    if (centre != viewerSector) {
        std::vector<int> next = GetAroundSectors(centre);
        if (IsExtraSectors())
            for (int sector : GetAroundSectors(AheadSector(centre)))
                if (!Contains(next, sector)) next.push_back(sector);
        const std::vector<int> entered = Without(next, activeSectors);
        const std::vector<int> left = Without(activeSectors, next);
        // Listeners run before activeSectors and viewerSector are replaced, so one that asks the
        // grid for its state still sees the old one. Entered sectors are announced before those
        // left.
        if (!activateSectors.empty()) activateSectors.Invoke(entered);
        if (!deactivateSectors.empty()) deactivateSectors.Invoke(left);
        if (!engine::Trace::events().empty())
            engine::Trace::Emit(
                fmt::format("viewer in sector {}: {} sectors shown, {} hidden", centre, entered.size(), left.size()));
        if (IsDebug) {
            debugActiveSectors = entered;
            debugDeactiveSectors = left;
        }
        activeSectors = std::move(next);
        viewerSector = centre;
    }
    // Stored at each evaluation, crossing or not, so that the next velocity covers one period
    // only.
    dynamicWorldCenterOld = now;
}

}  // namespace world
