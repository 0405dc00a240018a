#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace engine {

// Hands a mesh to the renderer on the same object.
class MeshFilter final : public Component {
public:
    Ref<Mesh> sharedMesh;

    template <class F> void Fields(F& f) { f("sharedMesh", sharedMesh); }
};

}  // namespace engine
