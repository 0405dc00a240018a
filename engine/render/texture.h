#pragma once
#include "engine/core/asset.h"

namespace engine {

// An image asset known by name. Headless, nothing is drawn: only the name matters.
class Texture : public Asset {};

}  // namespace engine
