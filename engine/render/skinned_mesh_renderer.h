#pragma once
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a mesh bent by bones. Its box is `localBounds` around the root bone (its own
// transform without one), or the mesh's box when `localBounds` is empty.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    Bounds localBounds;

    template <class F> void Fields(F& f) {
        Renderer::Fields(f);
        f("sharedMesh", sharedMesh);
        f("bones", bones);
        f("rootBone", rootBone);
        f("localBounds", localBounds);
    }

    Bounds bounds() const override;
};

}  // namespace engine
