#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/qor_animator_clip_runner_override.h"
#include "combat/controller/qor_weapon_enums.h"
#include "combat/controller/qor_weapon_obj.h"
#include "combat/controller/qor_weapon_settings.h"
#include "combat/core/qor_animator_parameter.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_global_element.h"
#include "combat/core/qor_forward.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
}  // namespace engine

namespace QORToolkit {

class QOR_AnimationsRunner;
class QOR_Controller;
class QOR_IEntity;

// One weapon of a character, a plain record: which abilities, groups and objects follow its
// equip state, its models in hand and at rest, hand IK, its nine animation situations,
// ammunition, parry, block and drop. It owns its model instances, its drop object and three
// effect pools of its own, all parked in the toolkit pool when not shown.
class Weapon : public std::enable_shared_from_this<Weapon> {
public:
    using Strings = std::vector<std::string>;
    using Ints = std::vector<int>;
    using WeaponObj = QORToolkit::WeaponObj;
    using WeaponDropAction = QORToolkit::WeaponDropAction;
    using WeaponPositionType = QORToolkit::WeaponPositionType;
    using WeaponIKTargetType = QORToolkit::WeaponIKTargetType;
    using WeaponButtonPressState = QORToolkit::WeaponButtonPressState;
    using WeaponGraphicType = QORToolkit::WeaponGraphicType;
    using WeaponAnimationType = QORToolkit::WeaponAnimationType;

    // One stat change while blocking; the amount applied is kept so unblocking undoes it.
    struct BlockStatModifications {
        QORIntegrationType statIntegrationType = QORIntegrationType::QOR;
        ArithmeticIncrDecrOperators arithmeticOperator = ArithmeticIncrDecrOperators::Increase;
        std::string statName;
        float modificationValue = 0.0f;
        PercentOrBase modifyByPercentOrBaseValue = PercentOrBase::Percent;
        float finalStatValueModification = 0.0f;

        template <class F> void Fields(F& f) {
            f("statIntegrationType", statIntegrationType);
            f("arithmeticOperator", arithmeticOperator);
            f("statName", statName);
            f("modificationValue", modificationValue);
            f("modifyByPercentOrBaseValue", modifyByPercentOrBaseValue);
        }
    };

    QOR_WEAPON_SETTINGS(QOR_WEAPON_DECLARE_SETTING)

    // Run-time state.
    engine::Ref<engine::GameObject> weaponDropObjectPool;
    std::vector<engine::Ref<engine::GameObject>> weaponReloadPool;
    std::vector<engine::Ref<engine::GameObject>> weaponParryEffectPool;
    std::vector<engine::Ref<engine::GameObject>> weaponBlockEffectPool;
    bool isWeaponParrying = false;
    bool isWeaponBlocking = false;
    engine::Ref<engine::GameObject> currentActiveWeaponReloadGraphic;
    int currentWeaponAmmoClipCount = -1;
    bool weaponReloadRequired = false;
    bool weaponIsReloading = false;
    bool weaponReloadInterrupted = false;

    template <class F> void Fields(F& f) { QOR_WEAPON_SETTINGS(QOR_WEAPON_VISIT_SETTING) }

    // ---------------------------------------------------------------- record, pools, look-ups
    bool IsEnabled() const { return weaponEnabled; }
    bool IsCurrentlyEquippedBy(const EntityPtr& Originator);
    bool ButtonPressed(WeaponButtonPressState State) const;
    // An editor request is consumed here, but only by an enabled weapon.
    bool EquipWeaponTriggered();
    std::string GetEquipKey() const;
    DetailMap GetWeaponDetails(const EntityPtr& Originator) const;

    void CreateObjectPools();
    void ClearObjectPools();
    // The model instances and the three effect pools; the drop object is left alone.
    void ClearGraphicsAndEffectPools();
    void DisableWeaponGraphics();
    // Without CreateOne: a free pooled object, or the pool's first three when it is empty.
    // With it: one more object in the pool.
    engine::GameObject* CreateWeaponReloadingObjects(bool CreateOne);
    engine::GameObject* CreateWeaponParryEffectObjects(bool CreateOne);
    engine::GameObject* CreateWeaponBlockEffectObjects(bool CreateOne);
    engine::GameObject* CreateWeaponDropObject(bool CreateOne);
    void ClearWeaponDropObject();
    // One entry per model, none for a model without an instance.
    std::vector<engine::GameObject*> GetWeaponGraphics() const;
    std::vector<QOR_AnimationsRunner*> GetWeaponAnimationRunners();
    std::vector<engine::Animator*> GetWeaponAnimators();

    // ---------------------------------------------------------------- animations and graphics
    void StartAndStopAnimationRunner(WeaponState ToggleType, QOR_AnimationsRunner* AnimationRunner,
                                     WeaponAnimationType AnimationType);
    // Start it on the routine host; each animator target gets its own.
    engine::Routine StartAndStopAnimation(WeaponState ToggleType, engine::Animator* Animator,
                                          WeaponAnimationType AnimationType);
    engine::Routine ActivateGraphic(EntityPtr Originator, WeaponGraphicType GraphicType);
    const AnimatorClipRunnerOverride* ConvertClipIntoOverrideClip(const engine::AnimationClip* AnimationClip) const;
    void ToggleCrosshairOverrideAnimation(const EntityPtr& Originator, bool Enabled);
    void ActivateWeaponTrail(float Duration, float Delay, int GraphicIteration, AbilityPtr ActivatedAbility);
    void InterruptAllWeaponTrails();

    // ---------------------------------------------------------------- equipping and dropping
    engine::Routine ToggleWeapon(EntityPtr Originator, WeaponState WeaponToggleType, bool QuickToggle);
    engine::Routine Enable(float delay, EntityPtr Originator, bool RunSetup, bool EquipWeapon);
    void Disable(const EntityPtr& Originator, bool RunSetup);
    void AbilitiesToggleHandler(const EntityPtr& Originator, WeaponState WeaponToggleType);
    void AbilityGroupToggleHandler(const EntityPtr& Originator, WeaponState WeaponToggleType);
    void UIToggleHandler(const EntityPtr& Originator, WeaponState WeaponToggleType);
    // The drop's duration, 0 when the weapon cannot be dropped.
    float DropWeapon(const EntityPtr& Originator);
    // A group is listed by its ID, or by its name trimmed and upper-cased against the names.
    static bool GroupListed(int GroupID, const std::string& GroupName, const Ints& IDs, const Strings& Names);

    // ---------------------------------------------------------------- blocking and parrying
    bool IsWeaponBlocking() const { return isWeaponBlocking; }
    bool IsWeaponParrying() const { return isWeaponParrying; }
    // Mitigation, prevention and stat changes on Block, undone exactly on UnBlock; a refresh
    // only replays the block animation.
    void ToggleWeaponBlock(const EntityPtr& Originator, WeaponState State, bool Refresh);
    // The reaction time of a blocked hit, or -1 when the block broke.
    float ActivateBlockHandler(const EntityPtr& Originator, const EntityPtr& BlockedEntity, AbilityType Type,
                               engine::Vector3 AbilityHitPoint, bool InterruptWeaponBlock,
                               bool ReduceWeaponBlockDurability);
    engine::Routine ActivateWeaponParry(EntityPtr Originator);
    bool ActivateParryHandler(const EntityPtr& Originator, const EntityPtr& ParriedEntity, AbilityType Type,
                              engine::Vector3 AbilityHitPoint, bool IgnoreWeaponParry);
    void ActivateMeleeAttackReflectedReaction(const EntityPtr& Originator);

    // ---------------------------------------------------------------- ammunition and reloading
    // With reloading the reserve refills the clip, which abilities spend; without, all the
    // ammo is the reserve.
    bool HasAmmo() const;
    // A fill-clip reload with rounds in the clip is asked to stop instead.
    bool ReloadRequired();
    bool IsReloading() const { return weaponIsReloading; }
    void SetWeaponAmmoClipCount();
    // A clip pushed over its size gives the whole surplus to the reserve.
    void AdjustWeaponAmmo(int Value, const EntityPtr& Originator, bool AdjustAmmoOnly);
    void SetWeaponAmmo(int Value, const EntityPtr& Originator);
    engine::Routine ReloadWeaponAmmo(EntityPtr Originator);
    void DisplayAmmoOnGUI(const EntityPtr& Originator, bool Enabled);
    // The wielder's controller went off mid-way: its routines were stopped, so a reload or a
    // parry window under way ends here.
    void EndRoutinesOfDisabledWielder(const EntityPtr& Originator);

private:
    struct AnimationSet;
    struct GraphicPlacement;
    // IDs and names of an ID list and a list of entries that are IDs or names.
    struct AbilityRefs {
        Ints ids;
        Strings names;
        bool Lists(int ID, const std::string& Name) const;
    };
    static AbilityRefs ParseAbilityRefs(const Ints& IDs, const Strings& Entries);

    std::shared_ptr<Weapon> Self() { return shared_from_this(); }
    static QOR_Controller* ControllerOf(QOR_IEntity& Originator);
    void RefreshDisplayFor(const EntityPtr& Originator);
    // Counts reload routines, so one left behind by a disabled wielder ends at its next step.
    int reloadRuns = 0;
    AnimationSet AnimationSetOf(WeaponState State) const;
    engine::GameObject* PickEffectObject(WeaponGraphicType GraphicType);
    GraphicPlacement PlacementOf(WeaponGraphicType GraphicType) const;
    engine::GameObject* CreateEffectObjects(std::vector<engine::Ref<engine::GameObject>>& Pool, bool Enabled,
                                            const QOR_GameObjectReference& Graphic,
                                            const QOR_GameObjectReference& SubGraphic, bool CreateOne);
    void AddClipOverrides(const EntityPtr& Originator, WeaponState WeaponToggleType);
    void AnimateSituation(const EntityPtr& Originator, WeaponState State, WeaponAnimationType Type, bool PlayClip);
    void Unblock(const EntityPtr& Originator);
    // A block broken with a lock of this many seconds: -1, the hit is not blocked.
    float BreakBlock(QOR_IEntity& Originator, float Lock);    void SetHandIK(const EntityPtr& Originator, WeaponState WeaponToggleType);
    bool LinksAbility(int AbilityID, const std::string& AbilityName) const;
};

}  // namespace QORToolkit
