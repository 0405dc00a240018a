#pragma once

namespace engine {
class Collider;
}

namespace com::quillon::games {

// Decides which colliders a filtered cast or overlap keeps.
class IEPHColliderFilter {
public:
    // True keeps the collider.
    virtual bool FilterCollider(engine::Collider* collider) = 0;

protected:
    ~IEPHColliderFilter() = default;
};

}  // namespace com::quillon::games
