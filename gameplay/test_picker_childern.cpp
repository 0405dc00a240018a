/*
 * Lists the parent's direct children in child order, replacing any earlier list; with no parent
 * the list ends up empty. Grandchildren are not visited.
 */
#include "gameplay/test_picker_childern.h"

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"

namespace gameplay {

ENGINE_COMPONENT(TestPickerChildern);

void TestPickerChildern::GetChildren() {
    myArray.clear();
    if (!parent) return;
    engine::Transform* at = parent->transform();
    for (int i = 0; i < at->childCount(); ++i) myArray.emplace_back(at->GetChild(i)->gameObject());
}

}  // namespace gameplay
