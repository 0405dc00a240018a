#pragma once

namespace world {

// A component switched with its streamed object: set up after the object is shown, and
// released before it is hidden.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace world
