#pragma once
#include <map>
#include <utility>

#include "engine/engine_module.h"

namespace QORToolkit {

class QOR_IEntity;

// Hit stops that overlap on one entity: the first freeze notes the animator speed to come
// back to, and only the last release gives it back, so no entity stays frozen.
class QOR_HitStopFreezes final : public engine::EngineModule {
public:
    static void Freeze(QOR_IEntity& Entity);
    static void Release(QOR_IEntity& Entity);
    static int Count(QOR_IEntity& Entity);

private:
    struct Hold {
        int count = 0;
        float baseSpeed = 1.0f;
    };
    static QOR_HitStopFreezes& Current();
    std::map<std::pair<unsigned, unsigned>, Hold> holds_;
};

}  // namespace QORToolkit
