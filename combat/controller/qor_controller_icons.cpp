// The controller's icon slots: look-ups, set-up, adding and removing.
#include <algorithm>

#include "combat/controller/qor_controller.h"
#include "combat/controller/qor_icon_ui.h"

namespace QORToolkit {

IconPtr QOR_Controller::FindIconUI(int IconID) {
    for (const IconPtr& icon : IconUIs)
        if (icon && icon->iconID == IconID) return icon;
    return nullptr;
}

IconPtr QOR_Controller::FindIconUI(const std::string& IconName) {
    for (const IconPtr& icon : IconUIs)
        if (icon && icon->iconName == IconName) return icon;
    return nullptr;
}

void QOR_Controller::SetupUIIcons() {
    // A slot may add or remove slots as it initialises, so the walk is over a copy.
    const std::vector<IconPtr> icons = IconUIs;
    for (const IconPtr& icon : icons)
        if (icon) icon->Initialise(meEntity, -1);
}

void QOR_Controller::AddIconUI(IconPtr Icon) {
    if (!Icon) return;
    IconUIs.push_back(Icon);
    Icon->Initialise(meEntity, -1);
}

void QOR_Controller::RemoveIconUI(IconPtr Icon) { std::erase(IconUIs, Icon); }

void QOR_Controller::DeleteIconUI(const std::string& IconName) {
    if (IconPtr icon = FindIconUI(IconName)) RemoveIconUI(icon);
}

void QOR_Controller::DeleteIconUI(int IconID) {
    if (IconPtr icon = FindIconUI(IconID)) RemoveIconUI(icon);
}

std::vector<int> QOR_Controller::FindIconsLinkedToWeapon(int WeaponID) {
    std::vector<int> ids;
    for (const IconPtr& icon : IconUIs)
        if (icon && icon->iconUIWeaponID == WeaponID) ids.push_back(icon->iconID);
    return ids;
}

}  // namespace QORToolkit
