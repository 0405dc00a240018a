#include "combat/core/qor_hover.h"

namespace QORToolkit {

ENGINE_COMPONENT(QOR_Hover);

}  // namespace QORToolkit
