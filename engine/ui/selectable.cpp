/*
 * Decides whether a control is usable by walking from its own object up through its parents'
 * canvas groups.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* at = transform(); at; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            // Checked after the group's own lock, so ignoring parents never lifts that lock.
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
