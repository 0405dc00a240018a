/*
 * Looks a value up by exact graph name, scanning in list order, so the first of two graphs with
 * the same name wins.
 */
#include "gameplay/xp_manager.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"

namespace gameplay {

ENGINE_COMPONENT(XpManager);

float XpManager::GetXPValue(const std::string& _graphName, int _level) const {
    for (const XPGroup& group : XPGroupList) {
        if (group.GraphName != _graphName) continue;
        // The list's length sets the limit, not levelMax; level 3 reads index 2.
        if (_level < 1 || _level > static_cast<int>(group.XPValueList.size())) return kNoSuchLevel;
        return group.XPValueList[static_cast<std::size_t>(_level - 1)];
    }
    engine::Debug::Log("GraphName is invalid!");
    return kUnknownGraph;
}

}  // namespace gameplay
