#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace com::quillon::games {

enum class ForceTargetType { CenterOfMass, Pivot, RendererBoundsCenter };

// Marks an object the wind may push, and where the push takes hold.
class tqWindForceTarget : public engine::Behaviour {
public:
    ForceTargetType windStormApplyTarget = ForceTargetType::CenterOfMass;

    template <class F> void Fields(F& f) { f("windStormApplyTarget", windStormApplyTarget); }

    void Start() override;

    engine::Rigidbody* rigidbody() const { return rigidbody_.get(); }
    engine::Vector3 Position() const;
    // Pushes the body by `direction` × `power` at the point `origin`.
    void WindStorm(const engine::Vector3& origin, const engine::Vector3& direction, float power);

private:
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<engine::Renderer> renderer_;
};

}  // namespace com::quillon::games

ENGINE_ENUM_NAMES(com::quillon::games::ForceTargetType, "CenterOfMass", "Pivot", "RendererBoundsCenter");
