#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace QORToolkit {

// The camera under the toolkit's follow rig: it keeps a distance chosen with the wheel and pulls
// in when scenery blocks the line from the rig.
class QOR_Camera : public engine::Behaviour {
public:
    // Where the camera sits along a blocked line, as a share of the hit distance.
    static constexpr float kPullInShare = 0.57f;
    // Toolkit objects carry this in their names and never block the view.
    static constexpr const char* kToolkitMark = "QOR*_";

    float desiredDistance = 5.0f;
    float minCameraDistance = 3.0f;
    float maxCameraDistance = 6.0f;
    float smooth = 5.0f;
    std::vector<std::string> IgnoreCollisionTags;
    engine::Vector3 cameraDirection{0.0f};
    float currentDistance = 2.9f;

    template <class F> void Fields(F& f) {
        f("desiredDistance", desiredDistance);
        f("minCameraDistance", minCameraDistance);
        f("maxCameraDistance", maxCameraDistance);
        f("smooth", smooth);
        f("IgnoreCollisionTags", IgnoreCollisionTags);
    }

    void DesiredDistanceHandler();
    void SetCurrentDistance();
    void MoveCamera();

    void Awake() override;
    void Update() override;

private:
    bool BlocksView(const engine::GameObject& Hit) const;
};

}  // namespace QORToolkit
