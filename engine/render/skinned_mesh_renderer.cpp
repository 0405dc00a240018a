/*
 * Computes a skinned mesh's world box from its local bounds, or the mesh's when those have zero
 * size, placed by the root bone if set.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(SkinnedMeshRenderer);

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* root = rootBone ? rootBone.get() : transform();
    const bool hasLocal = localBounds.size != Vector3(0.0f);
    if (!hasLocal && !sharedMesh) return Renderer::bounds();
    return WorldBounds(hasLocal ? localBounds : sharedMesh->bounds(), root->localToWorldMatrix());
}

}  // namespace engine
