/*
 * Registers the modifier and refuses an out-of-range area as its fields are read, even while
 * overrideArea is off.
 */
#include "engine/navigation/nav_mesh_modifier.h"

#include "engine/navigation/detail/areas.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_COMPONENT(NavMeshModifier);

void NavMeshModifier::Validate(const FieldReader& f) const {
    if (area < 0 || area >= navigation_detail::kAreaCount) f.Fail("area", "must be from 0 to 15");
}

}  // namespace engine
