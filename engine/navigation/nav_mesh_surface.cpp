/*
 * Checks a surface's bake settings and ties its lifetime to the NavigationWorld, which holds the
 * meshes and does the baking. Enabling adds the surface there, disabling or destroying removes it,
 * and the queries look its mesh up by the surface itself.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/fields_json.h"
#include "engine/core/register_type.h"
#include "engine/engine.h"
#include "engine/navigation/detail/areas.h"
#include "engine/navigation/detail/navigation_world.h"

namespace engine {

ENGINE_COMPONENT(NavMeshSurface);

using navigation_detail::NavigationWorld;

namespace {

// Voxel grids finer than this per tile side, or coarser, bake poorly or not at all.
constexpr int kMinTileSize = 16;
constexpr int kMaxTileSize = 1024;

}  // namespace

// Sizes in metres. The bounds keep every voxel count the bake derives from them (agent sizes and
// areas over the voxel size) within an int.
constexpr float kMinAgentRadius = 0.01f;
constexpr float kMaxAgentSize = 100.0f;
constexpr float kMinVoxelSize = 0.01f;
constexpr float kMaxVoxelSize = 10.0f;
// Over the smallest voxel, 0.01 by 0.01, this area is 100,000,000 cells, still inside a 32-bit
// int.
constexpr float kMaxRegionArea = 10000.0f;

void NavMeshSurface::Validate(const FieldReader& f) const {
    const auto within = [&](const char* field, float value, float low, float high) {
        // NaN compares false with both bounds and would slip through without the isfinite test.
        if (!std::isfinite(value) || value < low || value > high)
            f.Fail(field, fmt::format("must be a finite number from {:g} to {:g}", low, high));
    };
    const auto positive = [&](const char* field, float value) {
        if (!std::isfinite(value) || value <= 0.0f || value > kMaxAgentSize)
            f.Fail(field, fmt::format("must be a finite number greater than zero, at most {:g}", kMaxAgentSize));
    };
    within("agentRadius", agentRadius, kMinAgentRadius, kMaxAgentSize);
    positive("agentHeight", agentHeight);
    within("agentClimb", agentClimb, 0.0f, kMaxAgentSize);
    // Zero is outside the range but legal: it asks for a third of the agent radius, about 0.167
    // for a radius of 0.5.
    if (voxelSize != 0.0f) within("voxelSize", voxelSize, kMinVoxelSize, kMaxVoxelSize);
    within("minRegionArea", minRegionArea, 0.0f, kMaxRegionArea);
    if (!std::isfinite(agentSlope) || agentSlope < 0.0f || agentSlope >= 90.0f)
        f.Fail("agentSlope", "must be from 0 up to, not including, 90 degrees");
    if (tileSize < kMinTileSize || tileSize > kMaxTileSize) f.Fail("tileSize", "must be from 16 to 1024 voxels");
    if (defaultArea < 0 || defaultArea >= navigation_detail::kAreaCount) f.Fail("defaultArea", "must be from 0 to 15");
}

NavMeshSurface::~NavMeshSurface() {
    // Destruction can come when no engine or navigation module is left, so both are looked up in
    // ways that may yield null.
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    if (auto* world = engine->FindModule<NavigationWorld>()) world->RemoveSurface(*this);
}

void NavMeshSurface::OnEnable() { NavigationWorld::Current().AddSurface(*this); }

void NavMeshSurface::OnDisable() { NavigationWorld::Current().RemoveSurface(*this); }

void NavMeshSurface::BuildNavMesh() {
    if (!isActiveAndEnabled()) return;
    NavigationWorld& world = NavigationWorld::Current();
    // Registers the surface before the rebake; one that OnEnable already added is passed in again
    // here.
    world.AddSurface(*this);
    world.Rebake(*this);
}

bool NavMeshSurface::hasNavMesh() const {
    NavigationWorld& world = NavigationWorld::Current();
    // Called for its effect, the result being dropped: a pending bake has to happen before the
    // mesh is looked up.
    world.Meshes();
    const auto* mesh = world.MeshOf(*this);
    return mesh && mesh->query();
}

// Unlike hasNavMesh this does not call Meshes first, so ask hasNavMesh beforehand when the count
// must include a pending bake.
int NavMeshSurface::tilesBuilt() const {
    const auto* mesh = NavigationWorld::Current().MeshOf(*this);
    return mesh ? mesh->tilesBuilt() : 0;
}

}  // namespace engine
