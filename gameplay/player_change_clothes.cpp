/*
 * Paints random textures on a character's body parts once, when it wakes.
 */
#include "gameplay/player_change_clothes.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace gameplay {

ENGINE_COMPONENT(PlayerChangeClothes);

void PlayerChangeClothes::Awake() {
    const int textures = static_cast<int>(playerTextures.size());
    engine::Debug::Log(fmt::format("{}", textures));
    // One part per texture, as many as there are parts.
    const int parts = std::min(textures, static_cast<int>(mat.size()));
    // With three textures and two parts, both parts are painted; with two textures and three
    // parts, the third keeps its look.
    for (int i = 0; i < parts; ++i) {
        engine::SkinnedMeshRenderer* renderer = mat[static_cast<std::size_t>(i)].get();
        engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
        if (!material) continue;
        // Drawn from the whole list for each part, so two parts may match.
        material->SetTexture("_MainTex", playerTextures[static_cast<std::size_t>(engine::Random::Range(0, textures))]);
    }
}

}  // namespace gameplay
