/*
 * Registers MeshRenderer and finds its world box through the MeshFilter beside it, falling back to
 * the base box without a mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return WorldBounds(filter->sharedMesh->bounds(), transform()->localToWorldMatrix());
}

}  // namespace engine
