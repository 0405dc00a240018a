/*
 * Every enabling schedules a new switch-off, so a reused object hides itself again each time.
 */
#include "gameplay/on_enable_part_dis.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"

namespace gameplay {

ENGINE_COMPONENT(OnEnablePartDis);

void OnEnablePartDis::OnEnable() {
    Invoke("DestroyAfter3", shownSeconds, [this] { DestroyAfter3(); });
}

}  // namespace gameplay
