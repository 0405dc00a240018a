/*
 * Adapts an ability's stored settings to a game type, and reads out its details, recast time and
 * trigger. Conversion rewrites the settings in place: a filter lets some travel types through
 * unchanged, and the rest go to a melee or a ranged table, so the result depends on the values
 * found at the time. The recast reading takes the cooldown adjustment from the originator and also
 * stores it in the ability. A new trigger is written to the ability's own fields first and then
 * sent by id, through the originator, to the linked abilities.
 */
#include "combat/abilities/qor_ability.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/core/qor_ientity.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace QORToolkit {

namespace {

using GameType = QOR_GlobalPortal::GameType;

// Target heights that the conversions recognise exactly as the editor stores them.
constexpr float kTargetChestHeight = 1.21f;

// Replaces a height of exactly 0 and keeps any other value, so an offset set by hand survives
// conversion. A height of 0 becomes 1.21.
void RaiseWhenZero(float& y) {
    if (y == 0.0f) y = kTargetChestHeight;
}

// The reverse of RaiseWhenZero: 1.21 goes back to 0, while 1.5 stays. It relies on both using the
// same constant, as the comparison is exact.
void DropWhenChestHeight(float& y) {
    if (y == kTargetChestHeight) y = 0.0f;
}

// "2" for 2, "1.5" for 1.5: the shortest text that reads back as the same float.
std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace

// The graphic's size, half the diagonal of its bounds, replaces the collider radius; the splash
// radii can only enlarge the result. Without a pooled object or a renderer the collider radius
// stands. A radius of 2 with an explosion radius of 5 gives a scale of 10, the diameter.
engine::Vector3 QOR_Ability::effectRangeLocalScale() const {
    float r = colliderRadius;
    if (useGraphicRadius && !abilityPool.empty() && abilityPool.front()) {
        if (auto* renderer = abilityPool.front()->GetComponent<engine::Renderer>())
            r = glm::length(renderer->bounds().extents());
    }
    if (destroySplashExplosion) r = std::max(r, destroySplashExplosionRadius);
    if (useDestroySplashEffect) r = std::max(r, destroySplashRadius);
    return engine::Vector3(2.0f * r);
}

// ---------------------------------------------------------------- game-type conversion

void QOR_Ability::ConvertToGameType(GameType Type) {
    // Rejects numbers cast to the enum from outside its range. TopDownAction is taken as the
    // highest value, so a type added after it would be ignored here.
    if (static_cast<int>(Type) < 0 || static_cast<int>(Type) > static_cast<int>(GameType::TopDownAction)) return;
    if (travelType == TravelType::Forward || travelType == TravelType::Self || travelType == TravelType::CustomScript ||
        travelType == TravelType::NearestTag)
        return;
    // Of the abilities that do not travel, the melee ones go on to be converted.
    if (travelType == TravelType::NoTravel && abilityType != AbilityType::Melee) return;
    if (travelType == TravelType::ToWorld) {
        abilityBeforeTarget = true;
        return;
    }
    if (abilityType == AbilityType::Melee) {
        ConvertMelee(Type);
    } else {
        ConvertRanged(Type);
    }
}

void QOR_Ability::ConvertMelee(GameType Type) {
    switch (Type) {
        case GameType::Action:
            // With a range in use, noTargetStillTravel keeps the value it had.
            if (!useRange) noTargetStillTravel = true;
            auxiliarySoftTarget = rotateToSelectedTarget = true;
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::CurrentDirection;
            return;
        case GameType::FPS:
            rotateToSelectedTarget = false;
            noTargetStillTravel = auxiliarySoftTarget = true;
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::CameraCenter;
            return;
        case GameType::TPS:
            noTargetStillTravel = auxiliarySoftTarget = rotateToSelectedTarget = true;
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::CameraCenter;
            return;
        case GameType::RPGMMO:
            RaiseWhenZero(selectedTargetOffset.y);
            noTargetStillTravel = false;
            auxiliarySoftTarget = true;
            // The ability stops being melee here. Its next conversion therefore takes the ranged
            // path, and converting it to Action afterwards does not bring the melee type back.
            abilityType = AbilityType::Projectile;
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::CurrentDirection;
            travelType = TravelType::SelectedTarget;
            affectOnlyTarget = rotateToSelectedTarget = continuouslyTurnToDestination = true;
            targetTravel = false;
            useRange = true;
            selectedTargetRangeGreaterThan = 0.0f;
            selectedTargetRangeLessThan = 7.0f;
            selectedTargetRestrictTargets = true;
            // The tag is looked up first, so converting the same ability twice does not list Enemy
            // twice.
            if (std::find(selectedTargetOnlyCastOnTag.begin(), selectedTargetOnlyCastOnTag.end(), "Enemy") ==
                selectedTargetOnlyCastOnTag.end())
                selectedTargetOnlyCastOnTag.push_back("Enemy");
            return;
        case GameType::MOBA:
        case GameType::TopDownAction:
            noTargetStillTravel = auxiliarySoftTarget = rotateToSelectedTarget = true;
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::MousePosition;
            return;
    }
}

void QOR_Ability::ConvertRanged(GameType Type) {
    switch (Type) {
        case GameType::Action:
            travelType = TravelType::SelectedTarget;
            noTargetStillTravel = auxiliarySoftTarget = rotateToSelectedTarget = true;
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::CurrentDirection;
            abilityBeforeTarget = false;
            RaiseWhenZero(selectedTargetOffset.y);
            return;
        case GameType::FPS:
            rotateToSelectedTarget = false;
            travelType = TravelType::Crosshair;
            continuouslyTurnToDestination = abilityBeforeTarget = requireCrossHairOverride = false;
            DropWhenChestHeight(selectedTargetOffset.y);
            return;
        case GameType::TPS:
            travelType = TravelType::Crosshair;
            continuouslyTurnToDestination = abilityBeforeTarget = false;
            // Copies the setting as it stands, so the previous conversion counts: after Action it
            // is true, after RPGMMO false.
            crossHairRaycastReturnDistancePointOnly = noTargetStillTravel;
            DropWhenChestHeight(selectedTargetOffset.y);
            return;
        case GameType::RPGMMO:
            RaiseWhenZero(selectedTargetOffset.y);
            noTargetRotateBehaviour = AbilityNoTargetRotateBehaviour::CurrentDirection;
            travelType = TravelType::SelectedTarget;
            noTargetStillTravel = false;
            auxiliarySoftTarget = true;
            affectOnlyTarget = rotateToSelectedTarget = continuouslyTurnToDestination = true;
            abilityBeforeTarget = false;
            return;
        case GameType::MOBA:
        case GameType::TopDownAction:
            travelType = TravelType::MouseTarget;
            rotateToSelectedTarget = mouseForwardLockY = true;
            continuouslyTurnToDestination = false;
            // The two mouse-aimed types share every other setting; this flag is true for MOBA and
            // false for TopDownAction.
            abilityBeforeTarget = Type == GameType::MOBA;
            RaiseWhenZero(selectedTargetOffset.y);
            return;
    }
}

// ---------------------------------------------------------------- details and readings

DetailMap QOR_Ability::GetAbilityDetails(EntityPtr Originator) {
    // Mana is cut towards zero, so 12.9 shows as 12, while the recast keeps its decimals. The
    // originator must not be null, as GetAbilityRecast reads from it.
    DetailMap details;
    details["Name"] = name;
    details["Description"] = description;
    details["Mana"] = std::to_string(static_cast<long long>(std::trunc(manaCost)));
    details["Recast"] = FloatText(GetAbilityRecast(Originator));
    return details;
}

// The adjustment is a percentage: a recast of 8 gives 8 at 100 and 4 at 50. It is also kept in the
// ability, so the call changes state.
float QOR_Ability::GetAbilityRecast(EntityPtr Originator) {
    abilityCurrentCooldownAdjustment = Originator->GetAbilityGlobalCooldownAdjustment();
    return abilityCurrentCooldownAdjustment * (abilityRecast / 100.0f);
}

bool QOR_Ability::isPrimed() const { return abilityEnabled && !abilityOnCooldown && !isToggled(); }

// Compares the objects themselves, not their ids. For an ability that is not a scroll ability the
// originator is not touched.
bool QOR_Ability::IsCurrentScrollAbilityFor(EntityPtr Originator) {
    return scrollAbility && Originator->currentScrollAbility().get() == this;
}

// ---------------------------------------------------------------- trigger keys and links

void QOR_Ability::SetKey(Key NewKey, EntityPtr Originator) {
    // The fields are set before the links are served because PropagateTriggerLinks reads the new
    // key from them. With a null originator the key still changes here but goes no further.
    keyInputType = InputType::Key;
    key = NewKey;
    PropagateTriggerLinks(std::move(Originator), false);
}

void QOR_Ability::SetKey(const std::string& KeyButton, EntityPtr Originator) {
    keyInputType = InputType::Button;
    keyButton = KeyButton;
    PropagateTriggerLinks(std::move(Originator), true);
}

// Sends out the trigger the ability already has, as a key or a button according to its input type.
void QOR_Ability::AbilityTriggerLinkSetup(EntityPtr Originator) {
    PropagateTriggerLinks(std::move(Originator), keyInputType == InputType::Button);
}

// Links that loop back reach this ability again while it is still passing its trigger on;
// the flag ends the loop there instead of recursing without end.
void QOR_Ability::PropagateTriggerLinks(EntityPtr Originator, bool AsButton) {
    if (!Originator || !enableAbilityTriggerLinks || propagatingTriggerLinks) return;
    propagatingTriggerLinks = true;
    // The loop runs over a copy, so a call that changes the link list on its way does not upset
    // the iteration.
    const Ints links = triggerLinkAbilityIDs;
    for (const int id : links) {
        if (id == abilityID) continue;
        if (AsButton) {
            Originator->SetAbilityKey(id, keyButton);
        } else {
            Originator->SetAbilityKey(id, key);
        }
    }
    propagatingTriggerLinks = false;
}

// A combo is given as its key names with single spaces between them, and an empty combo as empty
// text. For the other trigger types the input type decides between button name and key name.
std::string QOR_Ability::GetKey() const {
    if (triggerType == TriggerType::InputCombo) {
        std::string text;
        for (std::size_t i = 0; i < keyInputCombo.size(); ++i) {
            if (i > 0) text += ' ';
            text += platform::KeyCodeName(keyInputCombo[i]);
        }
        return text;
    }
    if (keyInputType == InputType::Button) return keyButton;
    return platform::KeyCodeName(key);
}

QOR_Ability::Keys QOR_Ability::GetKeyInputCombo() const {
    return triggerType == TriggerType::InputCombo ? keyInputCombo : Keys{};
}

}  // namespace QORToolkit
