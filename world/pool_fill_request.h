#pragma once
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace world {

struct PoolConfig;

// Copies still to be added to one pool's idle list.
struct PoolFillRequest {
    std::vector<engine::Ref<engine::GameObject>>* VacantObjects = nullptr;
    PoolConfig* Config = nullptr;
    int ToFillCount = 0;
};

}  // namespace world
