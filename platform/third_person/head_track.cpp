/*
 * Moves a look-at weight gradually toward its goal and hands it to the animator, with a point
 * ahead of the look target; without an animator nothing is updated.
 */
#include "platform/third_person/head_track.h"

#include "engine/animation/animator.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/schedule/time.h"
#include "platform/third_person/third_person_camera.h"

namespace third_person {

ENGINE_COMPONENT(HeadTrack);

void HeadTrack::Start() { animator_ = GetComponent<engine::Animator>(); }

void HeadTrack::LateUpdate() {
    if (!updateByExternal) UpdateHeadTrack();
}

void HeadTrack::UpdateHeadTrack() {
    engine::Animator* anim = animator_.get();
    if (!anim) return;
    if (!lookTarget) {
        if (auto* camera = engine::FindObjectOfType<ThirdPersonCamera>()) lookTarget = camera->transform();
    }
    const float target = lookTarget ? headWeight : 0.0f;
    // The clamp keeps a long frame from overshooting: with smooth 8, a 0.05 s frame covers 0.4 of
    // the gap, a 0.2 s frame all of it.
    weight_ = engine::Mathf::Lerp(weight_, target, engine::Mathf::Clamp01(smooth * engine::Time::deltaTime));
    if (lookTarget) anim->SetLookAtPosition(lookTarget->position() + lookTarget->forward() * lookDistance);
    anim->SetLookAtWeight(weight_, bodyWeight);
}

}  // namespace third_person
