/*
 * Turns an object by fixed per-axis angles each physics step, after Start has optionally replaced
 * its own rates with the shared ones.
 */
#include "shell/nx_rotation_script.h"

#include "engine/core/transform.h"
#include "engine/debug.h"

#include "engine/core/register_type.h"

namespace shell {

void NX_RotationScript::Start() {
    if (!valueGetter) return;
    rotationValue_X = rotationValueX;
    rotationValue_Y = rotationValueY;
    rotationValue_Z = rotationValueZ;
}

void NX_RotationScript::FixedUpdate() {
    if (!rotateX && !rotateY && !rotateZ) {
        engine::Debug::Log("All rotations Are False");
        return;
    }
    // A switched-off axis adds 0 even when its rate is set.
    transform()->Rotate(engine::Vector3(rotateX ? rotationValue_X : 0.0f, rotateY ? rotationValue_Y : 0.0f,
                                        rotateZ ? rotationValue_Z : 0.0f));
}

ENGINE_COMPONENT(NX_RotationScript);

}  // namespace shell
