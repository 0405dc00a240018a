#include "engine/core/singleton_claim.h"

#include "engine/core/component.h"
#include "engine/core/object_api.h"

namespace engine {

void DestroySingletonCopy(Component& copy) { Destroy(copy.gameObject()); }

}  // namespace engine
