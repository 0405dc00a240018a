/*
 * Registers the component and, as it wakes, exempts its object from scene unloading.
 */
#include "combat/core/qor_mb_surrogate.h"

#include "engine/core/object_api.h"
#include "engine/core/register_type.h"

namespace QORToolkit {

void QOR_MbSurrogate::Awake() { engine::DontDestroyOnLoad(gameObject()); }

ENGINE_COMPONENT(QOR_MbSurrogate);

}  // namespace QORToolkit
