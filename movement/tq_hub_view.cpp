/*
 * Finds the current hub through the shell's link and switches its objects, doing nothing when the
 * hub or the object is null.
 */
#include "movement/tq_hub_view.h"

#include "engine/core/game_object.h"
#include "shell/gameplay_hub_link.h"

namespace com::quillon::games {

const tqHubView* tqHubView::Current() { return shell::GameplayHubLink::HubAs<tqHubView>(); }

void tqHubView::Show(tqHubObject which, bool shown) {
    const tqHubView* hub = Current();
    if (engine::GameObject* object = hub ? hub->HubObject(which) : nullptr) object->SetActive(shown);
}

}  // namespace com::quillon::games
