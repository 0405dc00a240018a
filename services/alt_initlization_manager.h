#pragma once
#include "engine/core/event.h"
#include "engine/core/generic_singleton_class.h"

namespace services {

// The second advert network's start-up slot; nothing raises its event yet.
class AltInitlizationManager : public engine::GenericSingletonClass<AltInitlizationManager> {
public:
    static engine::Event<>& altSdkInitializationAddition();
};

}  // namespace services
