#include "gameplay/player_custom_mesh.h"

#include <fmt/format.h>

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/store/player_prefs.h"
#include "gameplay/main_texture.h"
#include "shell/selection_store_handler.h"

namespace gameplay {

ENGINE_COMPONENT(PlayerCustomMesh);

void PlayerCustomMesh::Start() {
    const int stored = engine::PlayerPrefs::GetInt(shell::SelectionStoreHandler::currentSelectedPlayerKey, 0);
    engine::Debug::Log(fmt::format("Selected Character: {}", stored));
    if (carTextures.empty()) return;
    int t = stored;
    // A shop with more characters than this hero has skins must not read past the list.
    if (t < 0 || t >= static_cast<int>(carTextures.size())) {
        engine::Debug::LogWarning(fmt::format("No skin for character {}: skin 0 used", stored));
        t = 0;
    }
    PaintMainTexture(carRenderer, carTextures[static_cast<std::size_t>(t)]);
}

}  // namespace gameplay
