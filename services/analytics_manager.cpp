#include "services/analytics_manager.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/engine.h"

namespace services {

AnalyticsManager* AnalyticsManager::Instance() {
    if (AnalyticsManager* live = instance.get()) return live;
    instance = engine::FindObjectOfType<AnalyticsManager>();
    if (instance) return instance.get();
    AnalyticsManager* made =
        engine::Engine::Current().CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    if (!instance) instance = made;
    return instance.get();
}

void AnalyticsManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

ENGINE_COMPONENT(AnalyticsManager);

}  // namespace services
