#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace gameplay {
class GameplayScript_Handler;
}

namespace world {

// What a spawned stunt object or enemy group holds of its spawn point: the point's sphere is
// off while it holds it, and comes back on a while after the object is switched off.
class PointHolder : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> reservedPos;

    template <class F> void Fields(F& f) { f("reservedPos", reservedPos); }
    template <class M> static void Methods(M& m) {
        m("DeReservedPos", &PointHolder::DeReservedPos);
        m("myDeath", &PointHolder::myDeath);
    }

    void OnEnable() override;
    void OnDisable() override;

    // A point still held is let go first.
    void ReservePoint(engine::Transform* point);
    void DeReservedPos();
    // Back under its pool root, switched off.
    void myDeath();

protected:
    PointHolder(float releaseAfter, engine::Ref<engine::Transform> gameplay::GameplayScript_Handler::*pool,
                bool saysWhenNone);

private:
    float releaseAfter_;
    engine::Ref<engine::Transform> gameplay::GameplayScript_Handler::*pool_;
    bool saysWhenNone_;
};

}  // namespace world
