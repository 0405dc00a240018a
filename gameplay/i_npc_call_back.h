#pragma once

namespace gameplay {

// Told when a character of a quest dies or fails its part.
class INPCCallBack {
public:
    virtual void NPCDeadCall() = 0;
    virtual void NPCDeadCallFail() = 0;

protected:
    ~INPCCallBack() = default;
};

}  // namespace gameplay
