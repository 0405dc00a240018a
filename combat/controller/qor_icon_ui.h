#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_forward.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Button;
class Image;
class RawImage;
}  // namespace engine

namespace QORToolkit {

// One on-screen slot of a character: the icon of an ability, of the current scroll ability or
// of a weapon, greyed while that is off, with a cooldown fill, a tooltip and a click that
// triggers it. The controller's list and the slot's `QOR_IconController` share the record.
class QOR_IconUI : public std::enable_shared_from_this<QOR_IconUI> {
public:
    enum class IconType { EmptyIcon = 0, AbilityActivation = 1, ScrollAbilityActivation = 2, WeaponEquip = 3 };
    // Dynamic slots swap and empty, Source slots are copied from, Static slots take no part.
    enum class ActionType { Dynamic = 0, Source = 1, Static = 2 };

    static constexpr float kDisabledShade = 0.454f;

    std::string iconName;
    int iconID = 0;
    IconType iconType = IconType::EmptyIcon;
    int iconUIAbilityID = -1;
    bool disableWithAbility = true;
    bool substituteAbilityWhenDisabled = false;
    // Shared, not copied, when a slot takes another's settings.
    std::shared_ptr<std::vector<int>> iconUISubstituteAbilityIDs = std::make_shared<std::vector<int>>();
    bool displayCountdown = true;
    QOR_TextReference countdownText;
    std::vector<std::string> iconTags;
    engine::Ref<engine::Image> countdownFillOverlay;
    QOR_Texture2DReference ScrollAbilityActivationTexture;
    int iconUIWeaponID = -1;
    bool disableWithWeapon = true;
    bool weaponQuickEquip = false;
    QOR_GameObjectReference iconObject;
    ActionType actionType = ActionType::Dynamic;
    bool isClickable = true;
    bool removeOnEmptyDrag = false;
    QOR_TextReference keyText;
    bool overrideKeyText = false;
    std::string keyTextOverride;
    bool clickFromTrigger = false;
    InputType clickFromTriggerInputType = InputType::Key;
    bool clickFromTriggerOnKeyPress = true;
    bool clickFromTriggerKeyDown = false;
    platform::KeyCode clickTriggerKey = platform::KeyCode::None;
    std::string clickTriggerButton;
    QOR_GameObjectReference toolTip;
    bool toolTipShowOnHover = true;
    QOR_TextReference toolTipNameText;
    QOR_TextReference toolTipDescriptionText;
    QOR_TextReference toolTipManaText;
    QOR_TextReference toolTipRecastText;
    int IconUIAbilityListChoice = 0;
    int IconUISubstituteAbilityListChoice = 0;
    int IconUIWeaponListChoice = 0;

    // Run-time state.
    std::weak_ptr<QOR_IEntity> Originator;
    int currentUILinkedID = -1;
    engine::Ref<engine::RawImage> iconTexture;
    engine::Ref<engine::Button> iconButton;
    bool isEnabled = true;

    template <class F> void Fields(F& f) {
        f("iconName", iconName);
        f("iconID", iconID);
        f("iconType", iconType);
        f("iconUIAbilityID", iconUIAbilityID);
        f("disableWithAbility", disableWithAbility);
        f("substituteAbilityWhenDisabled", substituteAbilityWhenDisabled);
        f("iconUISubstituteAbilityIDs", *iconUISubstituteAbilityIDs);
        f("displayCountdown", displayCountdown);
        f("countdownText", countdownText);
        f("iconTags", iconTags);
        f("countdownFillOverlay", countdownFillOverlay);
        f("ScrollAbilityActivationTexture", ScrollAbilityActivationTexture);
        f("iconUIWeaponID", iconUIWeaponID);
        f("disableWithWeapon", disableWithWeapon);
        f("weaponQuickEquip", weaponQuickEquip);
        f("iconObject", iconObject);
        f("actionType", actionType);
        f("isClickable", isClickable);
        f("removeOnEmptyDrag", removeOnEmptyDrag);
        f("keyText", keyText);
        f("overrideKeyText", overrideKeyText);
        f("keyTextOverride", keyTextOverride);
        f("clickFromTrigger", clickFromTrigger);
        f("clickFromTriggerInputType", clickFromTriggerInputType);
        f("clickFromTriggerOnKeyPress", clickFromTriggerOnKeyPress);
        f("clickFromTriggerKeyDown", clickFromTriggerKeyDown);
        f("clickTriggerKey", clickTriggerKey);
        f("clickTriggerButton", clickTriggerButton);
        f("toolTip", toolTip);
        f("toolTipShowOnHover", toolTipShowOnHover);
        f("toolTipNameText", toolTipNameText);
        f("toolTipDescriptionText", toolTipDescriptionText);
        f("toolTipManaText", toolTipManaText);
        f("toolTipRecastText", toolTipRecastText);
        f("IconUIAbilityListChoice", IconUIAbilityListChoice);
        f("IconUISubstituteAbilityListChoice", IconUISubstituteAbilityListChoice);
        f("IconUIWeaponListChoice", IconUIWeaponListChoice);
    }

    // Links the slot to the character and shows what it links to; -1 keeps the authored link.
    void Initialise(const EntityPtr& NewOriginator, int NewLinkID);
    void AddTextureToIcon(const std::string& Texture);
    void EnableIcon();
    void DisableIcon();
    void ConvertToEmptyIcon(bool RemoveFromEntity);
    void UpdateToggleTipText();
    void ToggleToolTip(bool Enabled);
    // Re-links a substitute and the grey state; run when the slot's object is enabled.
    void EnableHandler();
    void CountDownHandler();
    void KeyDisplayHandler();
    void TriggerWatcher();
    void Click(bool OverrideClickableChecks);
    void RemoveFromCurrentEntity();
    void AddIconToOriginator(const IconPtr& Icon);
    void CloneTypeSettings(const QOR_IconUI& Icon);
    void SwapKeyAssignmentSettings(QOR_IconUI& Icon);

private:
    EntityPtr Owner() const { return Originator.lock(); }
    void SetShade(const engine::Color& Colour);
    void LinkAbility(const EntityPtr& Entity);
    // The first listed substitute that is on; 0 counts as none found.
    int EnabledSubstitute(const EntityPtr& Entity) const;
    std::string KeyToShow(const EntityPtr& Entity) const;
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::QOR_IconUI::IconType, "EmptyIcon", "AbilityActivation", "ScrollAbilityActivation",
                  "WeaponEquip");
ENGINE_ENUM_NAMES(QORToolkit::QOR_IconUI::ActionType, "Dynamic", "Source", "Static");
