#include "gameplay/my_wave_system.h"

#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

ENGINE_COMPONENT(MyWaveSystem);

void MyWaveSystem::Awake() { engine::ClaimSingleton(_Instance, this, engine::SingletonClaim::FirstWins); }

void MyWaveSystem::OnDestroy() {
    if (_Instance.get() == this) _Instance = nullptr;
}

void MyWaveSystem::OnEnable() {
    UpdateEnemeies(static_cast<int>(All_Enemy.size()));
    CurrentWave = 0;
    TotalWaves = static_cast<int>(Waves.size());
    EnemyInCurretnWave = Waves.empty() ? 0 : static_cast<int>(Waves.front().Enemies.size());
}

void MyWaveSystem::UpdateEnemeies(int value) {
    totalEnemies = value;
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (hub && hub->EnemyCountText) hub->EnemyCountText->text = std::to_string(totalEnemies);
}

}  // namespace gameplay
