/*
 * Draws red, green and blue separately between 0.1 and 1.0 in Awake and sets that one opaque
 * colour on each material found, passing over empty slots.
 */
#include "world/car_color_mesh.h"

#include "engine/core/register_type.h"
#include "engine/random.h"
#include "engine/render/mesh_renderer.h"

namespace world {

ENGINE_COMPONENT(CarColorMesh);

void CarColorMesh::Awake() {
    const float r = engine::Random::Range(0.1f, 1.0f);
    const float g = engine::Random::Range(0.1f, 1.0f);
    const float b = engine::Random::Range(0.1f, 1.0f);
    const engine::Color paint(r, g, b, 1.0f);
    for (const auto& renderer : carRenderer)
        if (renderer)
            if (engine::Material* material = renderer->material()) material->SetColor(paint);
}

}  // namespace world
