#include "combat/core/qor_freeze_position.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_FreezePosition);

}  // namespace QORToolkit
