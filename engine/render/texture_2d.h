#pragma once
#include "engine/render/texture.h"

namespace engine {

// A flat image asset, the kind icons are.
class Texture2D final : public Texture {};

}  // namespace engine
