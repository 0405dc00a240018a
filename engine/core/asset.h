#pragma once
#include <string>

#include "engine/core/object.h"

namespace engine {

// Shared data loaded from the resources folder (clips, controllers, materials...).
class Asset : public Object {
public:
    std::string name;
};

}  // namespace engine
