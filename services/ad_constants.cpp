#include "services/ad_constants.h"

#include "engine/engine.h"
#include "engine/store/player_prefs.h"

namespace services {

using engine::PlayerPrefs;

AdConstants& AdConstants::Current() { return engine::Engine::Current().Module<AdConstants>(); }

bool AdConstants::shouldDisplayAds() { return PlayerPrefs::GetInt("ADS_KEY", 1) == 1; }

void AdConstants::CountGameSession() { PlayerPrefs::SetInt("GameSession", PlayerPrefs::GetInt("GameSession", 0) + 1); }

}  // namespace services
