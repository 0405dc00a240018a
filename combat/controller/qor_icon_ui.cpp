/*
 * Keeps a slot's picture, shade, tooltip, key label and cooldown fill in step with the ability or
 * weapon it links to, and turns clicks and trigger keys into calls on the owning character.
 * Initialise sets the link in currentUILinkedID, finds or adds the UI components and binds the
 * controller; the other methods read that link and look the owner up through a weak pointer on
 * each call. EnableHandler and CloneTypeSettings run Initialise again when the link has to change.
 */
#include "combat/controller/qor_icon_ui.h"

#include <utility>

#include "combat/controller/qor_icon_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace QORToolkit {

namespace {

const engine::Color kEnabledShade{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kDisabledShadeColour{QOR_IconUI::kDisabledShade, QOR_IconUI::kDisabledShade,
                                         QOR_IconUI::kDisabledShade, 1.0f};

template <class T> T* FindOrAdd(engine::GameObject& Object) {
    if (T* found = Object.GetComponent<T>()) return found;
    return Object.AddComponent<T>();
}

// A detail the character does not supply clears its text, so nothing from a previously linked
// ability stays in that field; a reference without a text is skipped.
void SetText(const QOR_TextReference& Reference, const DetailMap& Details, const char* Key) {
    engine::Text* text = Reference.Text();
    if (!text) return;
    const auto found = Details.find(Key);
    text->text = found == Details.end() ? std::string() : found->second;
}

}  // namespace

// The owner is stored before the slot check, so a record without a screen object still belongs to
// its character but gets no link, picture or controller.
void QOR_IconUI::Initialise(const EntityPtr& NewOriginator, int NewLinkID) {
    Originator = NewOriginator;
    engine::GameObject* slot = iconObject.GameObject();
    if (!slot) return;
    if (iconType == IconType::WeaponEquip) currentUILinkedID = iconUIWeaponID;
    // A weapon slot ignores NewLinkID; an ability slot takes it unless it is -1. With
    // iconUIAbilityID 1, passing 2 links substitute 2 and leaves the authored 1 untouched, so
    // LinkAbility can return to it later.
    if (iconType == IconType::AbilityActivation) currentUILinkedID = NewLinkID == -1 ? iconUIAbilityID : NewLinkID;
    engine::Button* button = FindOrAdd<engine::Button>(*slot);
    button->enabled = true;
    iconButton = button;
    switch (iconType) {
        case IconType::EmptyIcon:
            // This runs first because it sets iconTexture and paints the image opaque;
            // ConvertToEmptyIcon then turns that image's alpha to 0. In the other order the empty
            // slot would be visible.
            AddTextureToIcon({});
            ConvertToEmptyIcon(false);
            break;
        case IconType::AbilityActivation:
            AddTextureToIcon(NewOriginator ? NewOriginator->GetAbilityIcon(currentUILinkedID) : std::string());
            UpdateToggleTipText();
            break;
        case IconType::ScrollAbilityActivation: {
            const engine::Texture2D* texture = ScrollAbilityActivationTexture.Texture2D();
            AddTextureToIcon(texture ? texture->name : std::string());
            break;
        }
        case IconType::WeaponEquip:
            AddTextureToIcon(NewOriginator ? NewOriginator->GetWeaponIcon(currentUILinkedID) : std::string());
            UpdateToggleTipText();
            break;
    }
    FindOrAdd<QOR_IconController>(*slot)->Bind(weak_from_this().lock());
}

// An empty name keeps the picture already shown. The colour goes back to full shade either way,
// but isEnabled is not touched, so the handlers that relink a greyed slot follow up with
// EnableIcon.
void QOR_IconUI::AddTextureToIcon(const std::string& Texture) {
    engine::GameObject* slot = iconObject.GameObject();
    if (!slot) return;
    engine::RawImage* image = FindOrAdd<engine::RawImage>(*slot);
    iconTexture = image;
    if (!Texture.empty()) image->texture = Texture;
    image->color = kEnabledShade;
}

void QOR_IconUI::EnableIcon() {
    isEnabled = true;
    SetShade(kEnabledShade);
}

void QOR_IconUI::DisableIcon() {
    isEnabled = false;
    SetShade(kDisabledShadeColour);
}

void QOR_IconUI::SetShade(const engine::Color& Colour) {
    if (engine::RawImage* image = iconTexture.get()) image->color = Colour;
}

// The authored ability and weapon IDs survive emptying; a Source or Static slot becomes Dynamic.
void QOR_IconUI::ConvertToEmptyIcon(bool RemoveFromEntity) {
    if (RemoveFromEntity) RemoveFromCurrentEntity();
    if (engine::Button* button = iconButton.get()) button->enabled = false;
    iconType = IconType::EmptyIcon;
    actionType = ActionType::Dynamic;
    if (engine::RawImage* image = iconTexture.get()) image->color.a = 0.0f;
}

void QOR_IconUI::UpdateToggleTipText() {
    const EntityPtr entity = Owner();
    if (!entity) return;
    if (iconType == IconType::WeaponEquip) {
        const DetailMap details = entity->GetWeaponDetails(currentUILinkedID);
        if (details.empty()) return;
        SetText(toolTipNameText, details, "Name");
        SetText(toolTipDescriptionText, details, "Description");
        return;
    }
    if (iconType != IconType::AbilityActivation) return;
    const DetailMap details = entity->GetAbilityDetails(currentUILinkedID);
    if (details.empty()) return;
    SetText(toolTipNameText, details, "Name");
    SetText(toolTipDescriptionText, details, "Description");
    SetText(toolTipManaText, details, "Mana");
    SetText(toolTipRecastText, details, "Recast");
}

void QOR_IconUI::ToggleToolTip(bool Enabled) {
    if (iconType != IconType::AbilityActivation && iconType != IconType::WeaponEquip) return;
    if (!toolTipShowOnHover) return;
    engine::GameObject* tip = toolTip.GameObject();
    if (!tip) return;
    tip->SetActive(Enabled);
    if (Enabled) UpdateToggleTipText();
}

// A weapon slot returns to its authored weapon once that is enabled. Until then it greys only if
// the weapon it currently links to is off too and disableWithWeapon allows it.
void QOR_IconUI::EnableHandler() {
    const EntityPtr entity = Owner();
    if (iconType == IconType::EmptyIcon || !entity) return;
    if (iconType == IconType::AbilityActivation) return LinkAbility(entity);
    if (iconType != IconType::WeaponEquip) return;
    if (!entity->IsWeaponEnabled(iconUIWeaponID)) {
        if (isEnabled && disableWithWeapon && !entity->IsWeaponEnabled(currentUILinkedID)) DisableIcon();
        return;
    }
    if (currentUILinkedID != iconUIWeaponID) Initialise(entity, -1);
    if (!isEnabled) EnableIcon();
}

// Tries the authored ability, then a substitute, then grey. With ability 1 off and substitutes 0
// and 2, an enabled 2 becomes the link; if 2 goes off as well, the slot stays linked to 2 and is
// greyed; once 1 is back, the first branch relinks it.
void QOR_IconUI::LinkAbility(const EntityPtr& Entity) {
    if (Entity->IsAbilityEnabled(iconUIAbilityID)) {
        if (currentUILinkedID != iconUIAbilityID) Initialise(Entity, iconUIAbilityID);
        if (!isEnabled) EnableIcon();
        return;
    }
    if (substituteAbilityWhenDisabled) {
        if (const int substitute = EnabledSubstitute(Entity); substitute != 0) {
            if (substitute != currentUILinkedID) Initialise(Entity, substitute);
            if (!isEnabled) EnableIcon();
            return;
        }
    }
    if (isEnabled && disableWithAbility && !Entity->IsAbilityEnabled(currentUILinkedID)) DisableIcon();
}

int QOR_IconUI::EnabledSubstitute(const EntityPtr& Entity) const {
    for (int id : *iconUISubstituteAbilityIDs)
        if (Entity->IsAbilityEnabled(id)) return id;
    return 0;
}

void QOR_IconUI::CountDownHandler() {
    engine::Image* overlay = countdownFillOverlay.get();
    const EntityPtr entity = Owner();
    if (!overlay || !entity) return;
    // The remaining cooldown arrives in percent and the fill takes a fraction: 50 becomes 0.5.
    overlay->SetFillAmount(entity->GetAbilityRemainingCooldown(currentUILinkedID, true) / 100.0f);
}

// OverrideClickableChecks lifts only the isClickable test. A greyed slot refuses even then, so a
// trigger key cannot start what the slot shows as off.
void QOR_IconUI::Click(bool OverrideClickableChecks) {
    if ((!isClickable && !OverrideClickableChecks) || !isEnabled) return;
    const EntityPtr entity = Owner();
    if (!entity) return;
    switch (iconType) {
        case IconType::AbilityActivation:
            entity->TriggerAbility(currentUILinkedID);
            break;
        case IconType::ScrollAbilityActivation:
            entity->TriggerCurrentScrollAbility();
            break;
        case IconType::WeaponEquip:
            entity->EquipWeapon(currentUILinkedID, weaponQuickEquip);
            break;
        case IconType::EmptyIcon:
            break;
    }
}

void QOR_IconUI::KeyDisplayHandler() {
    engine::Text* text = keyText.Text();
    if (!text) return;
    const bool hidden = actionType == ActionType::Source || (iconType == IconType::EmptyIcon && !clickFromTrigger);
    text->enabled = !hidden;
    if (hidden) return;
    text->text = KeyToShow(Owner());
}

// Precedence runs from the override text to the slot's own trigger to the character's key for the
// linked item, so the first two work without an owner.
std::string QOR_IconUI::KeyToShow(const EntityPtr& Entity) const {
    if (overrideKeyText) return keyTextOverride;
    if (clickFromTrigger)
        return clickFromTriggerInputType == InputType::Button ? clickTriggerButton
                                                              : platform::KeyCodeName(clickTriggerKey);
    if (!Entity) return {};
    switch (iconType) {
        case IconType::AbilityActivation:
            return Entity->GetAbilityKey(currentUILinkedID);
        case IconType::ScrollAbilityActivation:
            return Entity->GetScrollAbilityActivationKey();
        case IconType::WeaponEquip:
            return Entity->GetWeaponEquipKey(currentUILinkedID);
        case IconType::EmptyIcon:
            break;
    }
    return {};
}

void QOR_IconUI::TriggerWatcher() {
    if (!clickFromTrigger || actionType == ActionType::Source || iconType == IconType::EmptyIcon) return;
    const bool button = clickFromTriggerInputType == InputType::Button;
    // Press mode wins when both flags are set and clicks once per press; held mode clicks on each
    // call while the key is down. Both pass true, so keys work even where isClickable is false.
    if (clickFromTriggerOnKeyPress) {
        if (button ? QOR_InputManager::GetButtonDown(clickTriggerButton)
                   : QOR_InputManager::GetKeyDown(clickTriggerKey))
            Click(true);
        return;
    }
    if (clickFromTriggerKeyDown &&
        (button ? QOR_InputManager::GetButton(clickTriggerButton) : QOR_InputManager::GetKey(clickTriggerKey)))
        Click(true);
}

void QOR_IconUI::RemoveFromCurrentEntity() {
    const EntityPtr entity = Owner();
    if (!entity) return;
    if (IconPtr self = weak_from_this().lock()) entity->RemoveIconUI(self);
}

void QOR_IconUI::AddIconToOriginator(const IconPtr& Icon) {
    const EntityPtr entity = Owner();
    if (!Icon || !entity) return;
    Icon->Originator = entity;
    entity->AddIconUI(Icon);
}

void QOR_IconUI::CloneTypeSettings(const QOR_IconUI& Icon) {
    iconType = Icon.iconType;
    iconUIAbilityID = Icon.iconUIAbilityID;
    substituteAbilityWhenDisabled = Icon.substituteAbilityWhenDisabled;
    iconUISubstituteAbilityIDs = Icon.iconUISubstituteAbilityIDs;
    iconTexture = Icon.iconTexture;
    iconUIWeaponID = Icon.iconUIWeaponID;
    IconUIAbilityListChoice = Icon.IconUIAbilityListChoice;
    IconUISubstituteAbilityListChoice = Icon.IconUISubstituteAbilityListChoice;
    IconUIWeaponListChoice = Icon.IconUIWeaponListChoice;
    weaponQuickEquip = Icon.weaponQuickEquip;
    // Runs last, since it reads the fields copied above. Passing -1 links the authored ability,
    // not a substitute the other slot happens to show, and Owner keeps this slot with its own
    // character. If the slot has an object, iconTexture also returns to its own image.
    Initialise(Owner(), -1);
}

// CloneTypeSettings leaves these fields alone, so moving a slot's key along with its content needs
// this call as well.
void QOR_IconUI::SwapKeyAssignmentSettings(QOR_IconUI& Icon) {
    std::swap(clickFromTrigger, Icon.clickFromTrigger);
    std::swap(clickFromTriggerInputType, Icon.clickFromTriggerInputType);
    std::swap(clickTriggerKey, Icon.clickTriggerKey);
    std::swap(clickTriggerButton, Icon.clickTriggerButton);
    std::swap(overrideKeyText, Icon.overrideKeyText);
    std::swap(keyTextOverride, Icon.keyTextOverride);
}

}  // namespace QORToolkit
