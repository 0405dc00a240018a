#include "gameplay/ads_game_play.h"

#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(AdsGamePlay);

}  // namespace gameplay
