#pragma once
#include <string>

namespace engine {
class Transform;
}

namespace gameplay {

// What the quest list and the call manager ask of a quest.
class ILevelGetData {
public:
    virtual std::string GetMissionData() = 0;
    virtual int GetEnemyData() = 0;
    virtual void SpeedJumpPlayer() = 0;
    virtual void SetCallBackFunctoion(engine::Transform* CallBack) = 0;

protected:
    ~ILevelGetData() = default;
};

}  // namespace gameplay
