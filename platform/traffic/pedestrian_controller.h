#pragma once
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/navigation/nav_mesh.h"

namespace platform {

// Walks a pedestrian along the navigation mesh to the point it is sent to, each frame on
// scaled time, facing where it goes. It moves its own object (the pedestrian's navigation
// agent stays free for other uses). While disabled it stands where it is and keeps its
// walk for when it is enabled again.
class PedestrianController : public engine::Behaviour {
public:
    float walkSpeed = 1.4f;
    int areaMask = engine::NavMesh::AllAreas;

    template <class F> void Fields(F& f) {
        f("walkSpeed", walkSpeed);
        f("areaMask", areaMask);
        if constexpr (std::is_same_v<F, engine::FieldReader>)
            if (!std::isfinite(walkSpeed) || walkSpeed < 0.0f) f.Fail("walkSpeed", "must be finite and zero or more");
    }

    void Update() override;

    // False, and nothing changes, when no walk on the mesh leads from here toward `target`.
    bool WalkTo(const engine::Vector3& target);
    void Stop();
    bool walking() const { return next_ < corners_.size(); }
    const std::vector<engine::Vector3>& corners() const { return corners_; }

private:
    std::vector<engine::Vector3> corners_;
    std::size_t next_ = 0;
};

}  // namespace platform
