#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_animator_parameter.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The group's stored settings in declaration order: X(type, name, default).
// clang-format off
#define QOR_ABILITY_GROUP_SETTINGS(X) \
X(std::string, groupName, {}) \
X(int, groupID, 0) \
X(bool, toggleGroup, false) \
X(bool, groupEnabled, false) \
X(float, groupEnableTime, 0.0f) \
X(bool, enableGroupOnStart, false) \
X(bool, disableGroupOnStart, false) \
X(bool, enableOnScrollAbilitiesEnabled, false) \
X(bool, disableOnScrollAbilitiesDisabled, false) \
X(std::vector<int>, enableOnScrollAbilityIDsActivated, {}) \
X(bool, enableGroupedAbilitiesOnInput, false) \
X(bool, enableOnInputGroupPointsLimitRequired, false) \
X(InputType, abilityGroupEnableInputType, InputType::Key) \
X(std::string, abilityGroupEnableButton, {}) \
X(platform::KeyCode, abilityGroupEnableKey, platform::KeyCode::None) \
X(bool, enableGroupViaPoints, false) \
X(float, groupPointLimit, 100.0f) \
X(float, currentPointCount, 0.0f) \
X(bool, adjustPointsOverTime, false) \
X(float, pointAdjustmentValue, -1.0f) \
X(float, pointAdjustmentInterval, 1.0f) \
X(QOR_SliderReference, groupPointSlider, {}) \
X(QOR_TextReference, groupPointText, {}) \
X(bool, sliderShowing, false) \
X(bool, textShowing, false) \
X(bool, onlyShowSliderWhenSelected, false) \
X(bool, onlyShowTextWhenSelected, false) \
X(float, abilityGroupEnableDelay, 0.0f) \
X(float, abilityGroupEnableDuration, 0.0f) \
X(QOR_SliderReference, groupEnableDurationSlider, {}) \
X(QOR_TextReference, groupEnableDurationText, {}) \
X(bool, durationSliderShowing, false) \
X(bool, durationTextShowing, false) \
X(bool, onlyShowDurationSliderWhenSelected, false) \
X(bool, onlyShowDurationTextWhenSelected, false) \
X(bool, enableNewGroupOnDisable, false) \
X(std::vector<int>, enableGroupOnDisableIDs, {}) \
X(bool, disableNewGroupOnEnable, false) \
X(std::vector<int>, disableGroupOnEnableIDs, {}) \
X(bool, useAbilityGroupEnableAesthetics, false) \
X(engine::Vector3, abilityGroupEnableAestheticsPositionOffset, engine::Vector3(0.0f)) \
X(float, abilityGroupEnableAestheticsPositionForwardOffset, 0.0f) \
X(float, abilityGroupEnableAestheticsPositionRightOffset, 0.0f) \
X(StartingPosition, abilityGroupEnableStartPosition, StartingPosition::Self) \
X(bool, abilityGroupEnablePositionAuxiliarySoftTarget, false) \
X(QOR_GameObjectReference, abilityGroupEnablePositionOnObject, {}) \
X(std::string, abilityGroupEnablePositionOnTag, {}) \
X(QOR_GameObjectReference, abilityGroupEnableGraphic, {}) \
X(QOR_GameObjectReference, abilityGroupEnableSubGraphic, {}) \
X(float, abilityGroupEnableAestheticDuration, 0.0f) \
X(float, abilityGroupEnableAestheticDelay, 0.0f) \
X(QOR_AnimationClipReference, abilityGroupEnableAnimationRunnerClip, {}) \
X(QOR_AvatarMaskReference, abilityGroupEnableAnimationRunnerMask, {}) \
X(float, abilityGroupEnableAnimationRunnerClipSpeed, 1.0f) \
X(float, abilityGroupEnableAnimationRunnerClipDelay, 0.0f) \
X(float, abilityGroupEnableAnimationRunnerClipDuration, 1.0f) \
X(std::string, abilityGroupEnableAnimatorParameter, {}) \
X(AnimatorParameterType, abilityGroupEnableAnimatorParameterType, AnimatorParameterType::Float) \
X(std::string, abilityGroupEnableAnimatorOnValue, {}) \
X(std::string, abilityGroupEnableAnimatorOffValue, {}) \
X(float, abilityGroupEnableAnimatorDuration, 3.0f) \
X(bool, equipWeaponOnEnable, false) \
X(int, equipWeaponOnEnableID, 0) \
X(bool, equipWeaponOnEnableQuickToggle, true) \
X(bool, equipWeaponOnDisable, false) \
X(int, equipWeaponOnDisableID, 0) \
X(bool, equipWeaponOnDisableQuickToggle, true) \
X(int, abilityGroupListChoice, 0) \
X(int, weaponEquipListChoice, -1)
// clang-format on

namespace QORToolkit {

class QOR_AnimationsRunner;

// A named set of one character's abilities and weapons switched on and off together. The
// members name the group themselves; the group decides when it comes on, for how long, what
// it switches off or on with it and what it shows meanwhile.
class AbilityGroup : public std::enable_shared_from_this<AbilityGroup> {
public:
    enum class AbilityGroupButtonPressState { AbilityGroupEnable = 0 };
    enum class AbilityGroupAnimationState { AbilityGroupEnable = 0 };
    enum class AbilityGroupGraphicType { AbilityGroupEnable = 0 };
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    // Copies made at start-up at most; more are made when all show.
    static constexpr int kMaxStartingGraphicCopies = 10;

#define QOR_ABILITY_GROUP_DECLARE(T, name, value) T name = value;
    QOR_ABILITY_GROUP_SETTINGS(QOR_ABILITY_GROUP_DECLARE)
#undef QOR_ABILITY_GROUP_DECLARE

    // Run-time: the pooled copies of the enable graphic and the one shown last.
    ObjectList abilityGroupEnablePool;
    engine::Ref<engine::GameObject> activeEnableAbilitiesGraphic;

    template <class F> void Fields(F& f) {
#define QOR_ABILITY_GROUP_FIELD(T, name, value) f(#name, name);
        QOR_ABILITY_GROUP_SETTINGS(QOR_ABILITY_GROUP_FIELD)
#undef QOR_ABILITY_GROUP_FIELD
    }

    bool enableGroupPointsLimitReached() const { return groupPointLimit <= currentPointCount; }
    bool ButtonPressed(AbilityGroupButtonPressState State) const;

    // Each frame.
    void GroupHandler(EntityPtr Originator);
    void ToggleOnOff(EntityPtr Originator);
    void ToggleOnOff(EntityPtr Originator, bool Enabled);

    engine::Routine EnableAllAbilitiesAndWeapons(EntityPtr Originator, bool IgnorePointReset);
    engine::Routine DisableAllAbilitiesAndWeapons(EntityPtr Originator, float delay);

    // Points move only while the group is off; they never go below 0.
    void AdjustEnableGroupPoints(float AdjustmentValue);
    // One per group: starting it again replaces the running one.
    engine::Routine AdjustGroupPointsOverTime(EntityPtr Originator);

    void UpdateAbilityGroupGUI();
    void ShowAbilityGroupGUI(bool Enabled);

    AbilityList GetOriginatorsAbilitiesAssignedToMyGroup(const EntityPtr& Originator) const;
    std::vector<WeaponPtr> GetOriginatorsWeaponsAssignedToMyGroup(const EntityPtr& Originator) const;

    void CreateObjectPools() { CreateAbilityGroupEnableObjects(false); }
    void ClearObjectPools();
    engine::GameObject* CreateAbilityGroupEnableObjects(bool CreateOne);
    engine::Routine ActivateGraphic(EntityPtr Originator, AbilityGroupGraphicType GraphicType);

    void StartAnimationRunner(AbilityGroupAnimationState State, QOR_AnimationsRunner* AnimationRunner);
    void EndAnimationRunner(AbilityGroupAnimationState State, QOR_AnimationsRunner* AnimationRunner, float Delay);
    void StartAnimation(AbilityGroupAnimationState State, engine::Animator* Animator);
    void EndAnimation(AbilityGroupAnimationState State, engine::Animator* Animator);

private:
    std::shared_ptr<AbilityGroup> Self() { return shared_from_this(); }
    // The disable body, after any wait.
    void SwitchOff(const EntityPtr& Originator);
    engine::Routine TimedDisable(EntityPtr Originator, float Delay, int Serial);
    engine::Routine EnableAesthetics(EntityPtr Originator);
    engine::Routine ReturnGraphicAfter(engine::Ref<engine::GameObject> Graphic, float Delay);
    // Counts enables, so a timed disable knows whether the enable that set it still holds.
    int enableSerial = 0;
    // Counts point routines started, so only the newest keeps running.
    int pointsRoutineSerial = 0;
    // The hand-IK request of the last aesthetic enable, handed back by the disable.
    float aestheticRequestTime = 0.0f;
    bool handIKHeld = false;
    // What the points text shows, whole points and limit, and its text.
    engine::Vector2 pointsShown{-1.0f};
    std::string pointsText;
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::AbilityGroup::AbilityGroupButtonPressState, "AbilityGroupEnable");
ENGINE_ENUM_NAMES(QORToolkit::AbilityGroup::AbilityGroupAnimationState, "AbilityGroupEnable");
ENGINE_ENUM_NAMES(QORToolkit::AbilityGroup::AbilityGroupGraphicType, "AbilityGroupEnable");
