/*
 * Builds a surface's tiled Detour mesh, with its query and crowd, and keeps it matching the
 * scenery. Bake throws everything away, collects the pieces, lays a tile grid over their bounds
 * and builds each tile from the pieces that reach it. Watch then looks for pieces that moved or
 * vanished and rebuilds only the tiles they touched, before and after. The grid stays as the last
 * Bake laid it, and the query and crowd refer to the mesh, so they are released before it.
 */
#include "engine/navigation/detail/surface_mesh.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/game_object.h"
#include "engine/core/play_changes.h"
#include "engine/debug.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine::navigation_detail {

namespace {

// Poly references hold a tile and a polygon index in 22 bits between them.
constexpr int kReferenceBits = 22;
// At most 16384 tiles, which still leaves 8 bits, or 256 polygons, for each tile.
constexpr int kMaxTileBits = 14;
// The search nodes one query may use; a path search that runs out ends with the best route it has
// so far.
constexpr int kQueryNodes = 4096;
constexpr std::size_t kLookAhead = 8;

// The smallest number of bits that can number `count` things: 5 needs 3, and 1 needs none.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

struct TileRange {
    int x0, y0, x1, y1;
};

}  // namespace

void SurfaceMesh::MeshFree::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void SurfaceMesh::MeshFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

SurfaceMesh::SurfaceMesh(NavMeshSurface& owner) : owner_(&owner) {}

// The crowd was built on references to the mesh and the query, so it goes before them.
SurfaceMesh::~SurfaceMesh() { crowd_.reset(); }

BakeSettings SurfaceMesh::SettingsOf(const NavMeshSurface& surface) const {
    BakeSettings s;
    s.agentRadius = surface.agentRadius;
    s.agentHeight = surface.agentHeight;
    s.agentClimb = surface.agentClimb;
    s.agentSlope = surface.agentSlope;
    // Without a voxel size of its own the surface uses a third of the agent's radius: 0.6 gives
    // cells 0.2 wide and 0.1 high.
    s.cellSize = surface.voxelSize > 0.0f ? surface.voxelSize : surface.agentRadius / 3.0f;
    s.cellHeight = s.cellSize * 0.5f;
    s.tileVoxels = surface.tileSize;
    s.minRegionArea = surface.minRegionArea;
    return s;
}

void SurfaceMesh::Bake() {
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    // Set before any early return, so a surface with no scenery or too many tiles is not baked
    // again every frame.
    baked_ = true;
    NavMeshSurface& surface = *owner_;
    settings_ = SettingsOf(surface);
    pieces_ = Scenery::Collect(surface, settings_.agentSlope);
    watched_.Clear();
    // Forgetting the last change count makes the next Watch go through all pieces once.
    lookedAt_.reset();
    for (const SceneryPiece& piece : pieces_) watched_.Mark(piece.transform);
    if (pieces_.empty()) return;
    Bounds all = pieces_.front().soup.bounds;
    for (const SceneryPiece& piece : pieces_) all.Encapsulate(piece.soup.bounds);
    if (!MakeMesh(all)) return;

    // Scenery just outside a tile still shapes its edge. A radius of 0.6 with cells of 0.25 gives
    // 3 + 3 cells, a border of 1.5.
    const float border =
        static_cast<float>(std::ceil(settings_.agentRadius / settings_.cellSize) + 3) * settings_.cellSize;
    const float tile = settings_.tileWorldSize();
    const auto cell = [&](float at, float from, int count) {
        // The border can push a piece past the grid, so it is clamped: with 4 tiles of 10, -1.5
        // falls in tile 0 and 41.5 in tile 3.
        return std::clamp(static_cast<int>(std::floor((at - from) / tile)), 0, count - 1);
    };
    // These point into `pieces_`, which must not change until the tiles are built.
    std::vector<std::vector<const TriangleSoup*>> reaching(static_cast<std::size_t>(tilesX_ * tilesY_));
    for (const SceneryPiece& piece : pieces_) {
        const Vector3 low = piece.soup.bounds.min();
        const Vector3 high = piece.soup.bounds.max();
        const TileRange r{cell(low.x - border, origin_.x, tilesX_), cell(low.z - border, origin_.z, tilesY_),
                          cell(high.x + border, origin_.x, tilesX_), cell(high.z + border, origin_.z, tilesY_)};
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                reaching[static_cast<std::size_t>(x + y * tilesX_)].push_back(&piece.soup);
    }
    const TileBuilder builder(settings_);
    for (int y = 0; y < tilesY_; ++y)
        for (int x = 0; x < tilesX_; ++x) {
            const TileData data =
                builder.Build(x, y, origin_, heightRange_, reaching[static_cast<std::size_t>(x + y * tilesX_)]);
            if (!data.data) continue;
            // The mesh owns the data only once the tile has been added; after a failure it is
            // still ours to free.
            if (dtStatusFailed(mesh_->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data.data);
                continue;
            }
            ++tilesBuilt_;
        }
    crowd_ = std::make_unique<AgentCrowd>(*mesh_, *query_, settings_.agentRadius);
}

bool SurfaceMesh::MakeMesh(const Bounds& area) {
    const float tile = settings_.tileWorldSize();
    origin_ = area.min();
    // The margin of one unit each way gives even a flat floor some height to build in.
    heightRange_ = Vector2(area.min().y - 1.0f, area.max().y + 1.0f);
    // Counted in 64 bits: a fine voxel size over a wide floor gives more tiles than an int holds.
    const auto tilesAlong = [tile](float length) { return std::max(1.0, std::ceil(double(length) / tile)); };
    const double tilesX = tilesAlong(area.size.x);
    const double tilesY = tilesAlong(area.size.z);
    // Compared before the cast to int: 200 x 100 tiles make 20000 and are refused.
    if (tilesX * tilesY > double(1 << kMaxTileBits)) {
        Debug::LogError(fmt::format("NavMeshSurface on '{}': {:.0f} x {:.0f} tiles are too many; raise tileSize or "
                                    "voxelSize",
                                    owner_->gameObject()->name, tilesX, tilesY));
        return false;
    }
    tilesX_ = static_cast<int>(tilesX);
    tilesY_ = static_cast<int>(tilesY);
    const int tileBits = BitsFor(tilesX_ * tilesY_);
    dtNavMeshParams params{};
    params.orig[0] = origin_.x;
    params.orig[1] = origin_.y;
    params.orig[2] = origin_.z;
    params.tileWidth = tile;
    params.tileHeight = tile;
    // Tiles and polygons share the 22 bits: a 5 x 5 grid needs 5 bits, so there is room for 32
    // tiles of up to 131072 polygons each.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kReferenceBits - tileBits);
    mesh_.reset(dtAllocNavMesh());
    query_.reset(dtAllocNavMeshQuery());
    if (!mesh_ || dtStatusFailed(mesh_->init(&params)) || !query_ ||
        dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        // Both go together, so a null query or a null mesh means the same to callers.
        query_.reset();
        mesh_.reset();
        return false;
    }
    return true;
}

// Covers whole tiles, not just the scenery: 25 units of floor with tiles of 10 give a box 30 long.
Bounds SurfaceMesh::extent() const {
    const float tile = settings_.tileWorldSize();
    Bounds box;
    box.SetMinMax(Vector3(origin_.x, heightRange_.x, origin_.z),
                  Vector3(origin_.x + static_cast<float>(tilesX_) * tile, heightRange_.y,
                          origin_.z + static_cast<float>(tilesY_) * tile));
    return box;
}

void SurfaceMesh::BuildTile(int x, int y) {
    // Detour refuses a tile where one already stands, so the old one goes first. If nothing
    // walkable is left the place stays empty.
    mesh_->removeTile(mesh_->getTileRefAt(x, y, 0), nullptr, nullptr);
    const TileBuilder builder(settings_);
    const Bounds reach = builder.ReachOf(x, y, origin_, heightRange_);
    std::vector<const TriangleSoup*> soups;
    for (const SceneryPiece& piece : pieces_)
        if (piece.soup.bounds.Intersects(reach)) soups.push_back(&piece.soup);
    const TileData data = builder.Build(x, y, origin_, heightRange_, soups);
    if (!data.data) return;
    if (dtStatusFailed(mesh_->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.data);
        return;
    }
    ++tilesBuilt_;
}

void SurfaceMesh::Watch() {
    std::unordered_set<std::uint64_t> moved;
    for (const ObjectId id : moves_.Take())
        if (watched_.Marked(id)) moved.insert(Key(id));
    if (!mesh_) return;
    const std::uint64_t changes = PlayChanges::count();
    // Nothing reported as moved and an unchanged count mean no piece needs a look. When `moves_`
    // is blind, every piece is compared by pose instead.
    if (!moves_.blind() && moved.empty() && lookedAt_ == changes) return;
    lookedAt_ = changes;
    std::vector<Bounds> touched;
    std::erase_if(pieces_, [&](SceneryPiece& piece) {
        ReadAhead(static_cast<std::size_t>(&piece - pieces_.data()));
        const Collider* collider = piece.collider.get();
        const bool mayHaveMoved = moves_.blind() || (!moved.empty() && moved.contains(Key(piece.transform)));
        if (Scenery::Unchanged(piece, mayHaveMoved)) return false;
        // The old bounds are noted before Retake replaces them, so the tiles the piece left are
        // rebuilt along with those it now stands on.
        touched.push_back(piece.soup.bounds);
        // A collider that is gone, disabled or inactive drops out of the pieces; its old tiles are
        // rebuilt without it.
        if (!collider || !collider->enabled || !collider->gameObject()->activeInHierarchy()) return true;
        Scenery::Retake(piece, settings_.agentSlope);
        touched.push_back(piece.soup.bounds);
        return false;
    });
    if (touched.empty()) return;
    std::set<std::pair<int, int>> dirty;
    const TileBuilder builder(settings_);
    // The range must be widened before ReachOf uses it below, or a piece that rose above the old
    // range could miss its tiles. It only grows until the next Bake.
    for (const Bounds& box : touched) {
        heightRange_.x = std::min(heightRange_.x, box.min().y - 1.0f);
        heightRange_.y = std::max(heightRange_.y, box.max().y + 1.0f);
    }
    for (int y = 0; y < tilesY_; ++y)
        for (int x = 0; x < tilesX_; ++x)
            for (const Bounds& box : touched)
                if (builder.ReachOf(x, y, origin_, heightRange_).Intersects(box)) dirty.insert({y, x});
    // Runs after the pieces are settled, since BuildTile reads them all. The set has each tile
    // once, however many boxes touch it.
    for (const auto& [y, x] : dirty) BuildTile(x, y);
}

// The pieces' colliders are scattered: asks for one a few pieces early. The pieces from `at`
// on are still in place while the watch walks them.
void SurfaceMesh::ReadAhead(std::size_t at) const {
    // The last eight pieces have nothing that far ahead: with 20 pieces, position 11 asks for
    // piece 19 and position 12 for none.
    if (at + kLookAhead >= pieces_.size()) return;
    if (const Object* collider = ObjectTable::Find(pieces_[at + kLookAhead].collider.id()))
        __builtin_prefetch(collider);
}

// The index fills the upper 32 bits and the generation the lower, so ids that share an index but
// differ in generation get different keys.
std::uint64_t SurfaceMesh::Key(ObjectId id) { return std::uint64_t{id.index} << 32 | id.generation; }

}  // namespace engine::navigation_detail
