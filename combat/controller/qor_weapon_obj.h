#pragma once
#include <string>
#include <vector>

#include "combat/controller/qor_weapon_enums.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_forward.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace QORToolkit {

class QOR_AnimationsRunner;
class QOR_WeaponTrail;

// One visible model of a weapon: its templates, where it sits in hand and at rest, and its
// trail. Its one instance lives for as long as the weapon's pools, moved, never remade.
class WeaponObj {
public:
    bool foldOut = false;
    QOR_GameObjectReference weaponObjMainGraphic;
    QOR_GameObjectReference weaponObjSubGraphic;
    float equipDelay = 0.0f;
    float unequipDelay = 0.0f;
    WeaponPositionType weaponObjEnabledPositionType = WeaponPositionType::OnObject;
    WeaponPositionType weaponObjDisabledPositionType = WeaponPositionType::OnObject;
    QOR_GameObjectReference weaponEnabledPositionOnObject;
    QOR_GameObjectReference weaponDisabledPositionOnObject;
    std::string weaponEnabledPositionOnTag;
    std::string weaponDisabledPositionOnTag;
    engine::Vector3 weaponEnabledPositionOffset{0.0f};
    engine::Vector3 weaponDisabledPositionOffset{0.0f};
    engine::Vector3 weaponEnabledStartingRotation{0.0f};
    engine::Vector3 weaponDisabledStartingRotation{0.0f};
    bool weaponEnabledSetEulerRotation = false;
    bool weaponDisabledSetEulerRotation = false;
    bool showWeaponWhenDisabled = false;
    bool useWeaponTrail = false;
    QOR_MaterialReference weaponTrailMaterial;
    std::string weaponTrailBaseTag = "QOR/WeaponBase";
    std::string weaponTrailTipTag = "QOR/WeaponTip";
    std::vector<engine::Color> weaponTrailColors;

    // Run-time.
    engine::Ref<engine::GameObject> weaponPool;
    engine::Ref<engine::Animator> weaponObjAnimator;
    engine::Ref<QOR_AnimationsRunner> weaponObjAnimationRunner;
    engine::Ref<QOR_WeaponTrail> weaponTrail;

    template <class F> void Fields(F& f) {
        f("foldOut", foldOut);
        f("weaponObjMainGraphic", weaponObjMainGraphic);
        f("weaponObjSubGraphic", weaponObjSubGraphic);
        f("equipDelay", equipDelay);
        f("unequipDelay", unequipDelay);
        f("weaponObjEnabledPositionType", weaponObjEnabledPositionType);
        f("weaponObjDisabledPositionType", weaponObjDisabledPositionType);
        f("weaponEnabledPositionOnObject", weaponEnabledPositionOnObject);
        f("weaponDisabledPositionOnObject", weaponDisabledPositionOnObject);
        f("weaponEnabledPositionOnTag", weaponEnabledPositionOnTag);
        f("weaponDisabledPositionOnTag", weaponDisabledPositionOnTag);
        f("weaponEnabledPositionOffset", weaponEnabledPositionOffset);
        f("weaponDisabledPositionOffset", weaponDisabledPositionOffset);
        f("weaponEnabledStartingRotation", weaponEnabledStartingRotation);
        f("weaponDisabledStartingRotation", weaponDisabledStartingRotation);
        f("weaponEnabledSetEulerRotation", weaponEnabledSetEulerRotation);
        f("weaponDisabledSetEulerRotation", weaponDisabledSetEulerRotation);
        f("showWeaponWhenDisabled", showWeaponWhenDisabled);
        f("useWeaponTrail", useWeaponTrail);
        f("weaponTrailMaterial", weaponTrailMaterial);
        f("weaponTrailBaseTag", weaponTrailBaseTag);
        f("weaponTrailTipTag", weaponTrailTipTag);
        f("weaponTrailColors", weaponTrailColors);
    }

    // The instance; with CreateOne, a further instance that is neither parked nor kept.
    engine::GameObject* CreateGraphicObject(bool CreateOne);
    void ClearGraphicObject();
    void DisableGraphicObject();
    engine::GameObject* GetWeaponPoolObject() const;
    QOR_WeaponTrail* GetWeaponTrail() const;
    // Found on the instance and cached; a model with an animator and no runner gets one.
    engine::Animator* GetAnimator();
    QOR_AnimationsRunner* GetAnimationRunner();
    // Moves the model to its place in hand (Equip) or at rest (UnEquip) after its delay.
    engine::Routine ToggleGraphic(EntityPtr Originator, WeaponState WeaponToggleType, bool QuickToggle);

private:
    struct Placement;
    static engine::Routine PlaceAfter(engine::Ref<engine::GameObject> Instance, EntityPtr Originator,
                                      Placement Where, float Delay);
};

}  // namespace QORToolkit
