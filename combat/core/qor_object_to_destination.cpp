#include "combat/core/qor_object_to_destination.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"

namespace QORToolkit {

void QOR_ObjectToDestination::DisableScript() {
    enabled = false;
    if (removeScript) engine::Destroy(this);
}

ENGINE_COMPONENT(QOR_ObjectToDestination);

}  // namespace QORToolkit
