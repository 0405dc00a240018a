#include "services/alt_initlization_manager.h"

#include "engine/core/register_type.h"
#include "engine/engine.h"
#include "engine/engine_module.h"

namespace services {

namespace {

// Belongs to the run, so listeners may subscribe before any manager exists.
struct AltInitlizationEvents : engine::EngineModule {
    engine::Event<> altSdkInitializationAddition;
};

}  // namespace

engine::Event<>& AltInitlizationManager::altSdkInitializationAddition() {
    return engine::Engine::Current().Module<AltInitlizationEvents>().altSdkInitializationAddition;
}

ENGINE_COMPONENT(AltInitlizationManager);

}  // namespace services
