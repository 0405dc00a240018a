#include "world/car_color.h"

#include "engine/core/register_type.h"
#include "engine/random.h"
#include "engine/render/renderer.h"

namespace world {

ENGINE_COMPONENT(CarColor);

void CarColor::OnEnable() {
    if (carTextures.empty()) return;
    StartCoroutine(ChangeColor(engine::Random::Range(0, static_cast<int>(carTextures.size()))));
}

engine::Routine CarColor::ChangeColor(int tColor) {
    const std::string& texture = carTextures.at(static_cast<std::size_t>(tColor));
    for (const auto& renderer : carRenderer)
        if (renderer)
            if (engine::Material* material = renderer->material()) material->SetTexture("_MainTex", texture);
    co_return;
}

}  // namespace world
