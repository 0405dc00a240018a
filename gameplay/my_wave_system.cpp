/*
 * Counts a mission down wave by wave until it is won. Enabling loads the totals; AllEnemiesDied
 * then moves to the next wave, and UpdateInfo loads that wave's size or calls Win.
 * EnemyInCurretnWave must already be down to 0 when AllEnemiesDied is called, otherwise the call
 * does nothing.
 */
#include "gameplay/my_wave_system.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/trace.h"
#include "engine/core/singleton_claim.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {

namespace {

constexpr float kCompleteScreenShown = 4.0f;

// On the hub: the last enemy's object goes back to its pool before the end comes.
engine::Routine WaveDelayComplete(engine::Ref<MyWaveSystem> waves, float wait) {
    co_await engine::WaitForSeconds{wait};
    // Hub and wave system are both checked after the wait, as either can be gone by then.
    if (GameplayScript_Handler* hub = GameplayScript_Handler::instance.get()) hub->EndWonMission();
    if (waves) waves->On_AllWavesClearDelay.Invoke();
}

}  // namespace

ENGINE_COMPONENT(MyWaveSystem);

void MyWaveSystem::Awake() { engine::ClaimSingleton(_Instance, this, engine::SingletonClaim::FirstWins); }

void MyWaveSystem::OnDestroy() {
    // Only the holder clears the reference, so destroying a second wave system leaves the first in
    // place.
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
    engine::Trace::Emit("enemies left " + std::to_string(totalEnemies));
}

void MyWaveSystem::AllEnemiesDied() {
    if (EnemyInCurretnWave != 0) return;
    // The event fires before CurrentWave moves on, so its listeners still see the index of the
    // cleared wave.
    if (CurrentWave >= 0 && CurrentWave < static_cast<int>(Waves.size()))
        Waves[static_cast<std::size_t>(CurrentWave)].On_WaveClear.Invoke();
    engine::Debug::Log("All Enemies Died in current wave");
    ++CurrentWave;
    UpdateInfo();
}

void MyWaveSystem::UpdateInfo() {
    // With two waves, clearing the first gives index 1 and loads its size; clearing the second
    // gives 2, which is past the end and wins.
    if (CurrentWave < static_cast<int>(Waves.size())) {
        EnemyInCurretnWave = static_cast<int>(Waves[static_cast<std::size_t>(CurrentWave)].Enemies.size());
        return;
    }
    Win();
}

// The same win rule as a win by targets; the end goes through the once-per-mission end.
void MyWaveSystem::Win() {
    engine::Debug::Log("All Waves Cleared");
    engine::Trace::Emit("all waves cleared");
    On_AllWavesClear.Invoke();
    GameplayScript_Handler* hub = GameplayScript_Handler::instance.get();
    if (!hub) return;
    // The win is counted at once; only the end of the mission waits the 4 s in which the complete
    // screen shows.
    hub->CountMissionWin();
    if (hub->MissionDesTask) hub->MissionDesTask->SetActive(false);
    if (hub->missionCompleteScreen) hub->missionCompleteScreen->SetActive(true);
    hub->StartCoroutine(WaveDelayComplete(this, kCompleteScreenShown));
}

}  // namespace gameplay
