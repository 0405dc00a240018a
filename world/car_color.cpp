/*
 * Takes a random index into carTextures on each enable and starts a coroutine that paints
 * carRenderer and ends at once; an empty list changes nothing.
 */
#include "world/car_color.h"

#include "engine/core/register_type.h"
#include "engine/random.h"
#include "gameplay/main_texture.h"

namespace world {

ENGINE_COMPONENT(CarColor);

void CarColor::OnEnable() {
    if (carTextures.empty()) return;
    StartCoroutine(ChangeColor(engine::Random::Range(0, static_cast<int>(carTextures.size()))));
}

engine::Routine CarColor::ChangeColor(int tColor) {
    gameplay::PaintMainTexture(carRenderer, carTextures.at(static_cast<std::size_t>(tColor)));
    co_return;
}

}  // namespace world
