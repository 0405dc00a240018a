#include "engine/ui/text.h"

namespace engine {

ENGINE_COMPONENT(Text);

}  // namespace engine
