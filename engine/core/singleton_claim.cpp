/*
 * Holds the steps of a singleton claim that need the full engine types, so the header manages with
 * forward declarations.
 */
#include "engine/core/singleton_claim.h"

#include "engine/core/component.h"
#include "engine/core/object_api.h"
#include "engine/core/type_registry.h"
#include "engine/engine.h"

namespace engine {

void DestroySingletonCopy(Component& copy) { Destroy(copy.gameObject()); }

GameObject* CreateSingletonObject(const std::type_info& type) {
    return Engine::Current().CreateGameObject(ShortTypeName(type));
}

}  // namespace engine
