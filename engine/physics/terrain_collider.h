#pragma once
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/terrain_data.h"

namespace engine {

// Static ground over a grid of heights, from its corner at the object's position along +x
// and +z. The heights are a `TerrainData` resource when one is given, else the collider's
// own fields. Like a mesh collider it is scenery only: under a Rigidbody it is left out.
class TerrainCollider final : public Collider {
public:
    Ref<TerrainData> terrainData;
    TerrainHeights inlineData;  // read when there is no resource

    template <class F> void Fields(F& f) {
        Collider::Fields(f);
        f("terrainData", terrainData);
        f("heightmapResolution", inlineData.heightmapResolution);
        f("size", inlineData.size);
        f("heights", inlineData.heights);
        if constexpr (std::is_same_v<F, FieldReader>) {
            std::string_view field;
            if (!terrainData)
                if (const char* problem = inlineData.Problem(field)) f.Fail(field, problem);
        }
    }

    const TerrainHeights& data() const;
    // The ground's height under a world point, or the point's own height off the grid.
    float SampleHeight(const Vector3& worldPosition) const;

    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    const char* InvalidReason() const override;
};

}  // namespace engine
