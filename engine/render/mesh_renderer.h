#pragma once
#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Renderer {
public:
    template <class F> void Fields(F& f) { Renderer::Fields(f); }

    // The mesh's box moved into the world; a point at the object without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
