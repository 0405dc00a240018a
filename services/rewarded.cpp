/*
 * Adds 1000 to the stored cash for each reward, counting from 0 when nothing is stored. The
 * component that wins the singleton claim in Start also keeps its game object across scene loads;
 * a losing copy does not.
 */
#include "services/rewarded.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/singleton_claim.h"
#include "engine/store/player_prefs.h"

namespace services {

namespace {

constexpr int kCashPerVideo = 1000;

}  // namespace

void rewarded::Start() {
    if (engine::ClaimSingleton(Instance, this, engine::SingletonClaim::FirstWinsDestroyCopy))
        engine::DontDestroyOnLoad(gameObject());
}

void rewarded::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void rewarded::rewarded_main() {
    engine::PlayerPrefs::SetInt(cashKey, engine::PlayerPrefs::GetInt(cashKey, 0) + kCashPerVideo);
}

ENGINE_COMPONENT(rewarded);

}  // namespace services
