#pragma once
#include <functional>
#include <unordered_set>
#include <vector>

#include "combat/core/qor_entity_cache.h"
#include "combat/core/qor_mb_surrogate.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/engine_module.h"

namespace QORToolkit {

// The toolkit utilities' state for one run of the engine: pool root, routine host, entity
// cache and its flush clock, the bones the bone search skips, and the ids handed out.
class QOR_UtilitiesState final : public engine::EngineModule {
public:
    engine::Ref<engine::GameObject> _qorPool;
    engine::Ref<QOR_MbSurrogate> _mbSurrogate;
    QOR_EntityCache StaticQOREntities;
    float timeOfLastStaticQOREntitiesClear = 0.0f;
    float clearStaticQOREntitiesInterval = 600.0f;
    // Hands, toes, the thirty finger bones and the end marker.
    std::vector<int> ignoredBones = {17, 18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                     38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 55};
    std::unordered_set<int> issuedIDs;

    // An entity's component was destroyed: sweep dead keys once this frame's destroys are done.
    void RequestSweep() { sweepRequested_ = true; }
    // A timed switch stopped before its end: its release runs at the end of this frame.
    void QueueRelease(std::function<void()> Release) { releases_.push_back(std::move(Release)); }
    void EndFrame() override;

private:
    bool sweepRequested_ = false;
    std::vector<std::function<void()>> releases_;
};

}  // namespace QORToolkit
