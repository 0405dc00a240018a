/*
 * Declares a component whose stored settings, listed in Fields, are kept apart from its run-time
 * state, which is rebuilt while it lives. Awake calls Setup, which applies the collider and
 * graphic settings once; changing those later needs another Setup call. The remaining settings are
 * read when used, in Update or in the hand-over routine, so they can be changed while the object
 * is alive. Contact callbacks fill collidingEntities, PickUpHandler turns it into a PickUpWeapon
 * routine, and UIHandler turns it into a prompt.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/core/qor_animator_parameter.h"
#include "combat/core/qor_forward.h"
#include "combat/core/qor_global_element.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_toolkit_enums.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/schedule/routine.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace QORToolkit {

class QOR_AnimationsRunner;

// A world object that hands a character a weapon on contact (or on a key press while in
// contact): it enables a weapon the character owns, by ID or name, or imports one from a global
// element. It adds its own trigger sphere and body, shows a copy of a graphic and a prompt that
// several pick-ups may share. A dropped weapon's pick-up carries the ammunition the weapon had.
class QOR_WeaponPickUp : public engine::Behaviour {
public:
    // Enable uses weaponLinkID or weaponLinkName and needs a character that can enable that
    // weapon; Import uses GlobalElementToImport.
    enum class EnableOrImport { Enable = 0, Import = 1 };
    enum class WeaponPickUpState { PickUpWeapon = 0 };
    using GameType = QOR_GlobalPortal::GameType;

    EnableOrImport pickUpMode = EnableOrImport::Enable;
    bool enableWeaponUsingName = false;
    // Seconds between the start of the pick-up animations and the hand-over, counted for each
    // character in turn: two characters at 0.5 take at least one second. Zero is raised to 0.1.
    float enableOrImportWeaponDelay = 0.5f;
    std::string weaponLinkName;
    // Must be above zero to enable by ID. It also selects the weapon whose ammunition is set.
    int weaponLinkID = 0;
    GlobalElementPtr GlobalElementToImport;
    // This and the game type below are passed on with an import and have no effect in Enable mode.
    bool importGlobalElementEnableGameTypeModification = false;
    GameType importGlobalElementGameTypeModification = GameType::Action;
    bool equipWeaponOnPickup = true;
    // When set, equipWeaponOnPickup and unequipCurrentWeaponBeforePickUp no longer decide what
    // happens to the weapon in hand.
    bool dropCurrentWeaponOnPickUp = false;
    bool unequipCurrentWeaponBeforePickUp = false;
    // Parks the object only after a hand-over that set weaponPickedUp; a failed attempt leaves it
    // in the world.
    bool disableOnPickUp = true;
    bool updateAmmoOnPickup = false;
    // Applied only while updateAmmoOnPickup is on.
    int ammoAmount = 200;
    // Switches both tag lists on. While it is off, any character with a controller qualifies.
    bool pickUpTagRequired = false;
    std::vector<std::string> pickUpTags;
    std::vector<std::string> pickUpRestrictedTags;
    // When off, contact alone starts the hand-over and the key settings below serve only the
    // prompt text.
    bool triggerRequiredToPickUp = true;
    InputType pickUpInputType = InputType::Key;
    std::string keyButton;
    platform::KeyCode key = platform::KeyCode::None;
    bool usePickUpGraphic = true;
    QOR_GameObjectReference pickUpGraphic;
    bool addPickupCollider = true;
    // Also shapes the body this pick-up adds: kinematic without gravity when true, falling under
    // gravity when false.
    bool isTrigger = true;
    float colliderRadius = 1.5f;
    engine::Vector3 colliderOffset{0.0f};
    // Governs the clip and the animator parameter alike, as well as switching IK off and on around
    // the delay. The two animations are independent: an empty clip or an empty parameter name
    // skips just that one.
    bool usePickUpAnimations = false;
    QOR_AnimationClipReference weaponPickUpAnimationRunnerClip;
    QOR_AvatarMaskReference weaponPickUpAnimationRunnerMask;
    float weaponPickUpAnimationRunnerClipSpeed = 1.0f;
    float weaponPickUpAnimationRunnerClipDelay = 0.0f;
    float weaponPickUpAnimationRunnerClipDuration = 1.0f;
    std::string weaponPickUpAnimatorParameter;
    AnimatorParameterType weaponPickUpAnimatorParameterType = AnimatorParameterType::Float;
    // On and off values are held as text whatever the parameter's type;
    // weaponPickUpAnimatorParameterType goes with them to QOR_AnimatorParameter.
    std::string weaponPickUpAnimatorOnValue;
    std::string weaponPickUpAnimatorOffValue;
    // Seconds between the on and the off value, running separately from the hand-over delay.
    float weaponPickUpAnimatorDuration = 3.0f;
    bool displayPickUpText = false;
    // Without a text object here, no prompt is handled, whatever displayPickUpText says.
    QOR_TextReference displayTextObject;
    // Each occurrence of #Key# is replaced by the button or key name; text without it is shown
    // unchanged.
    std::string textToDisplay = "Press #Key# to pick up weapon";
    bool onlyDisplayWhenColliding = true;
    // Has an effect only together with pickUpTagRequired, and only while someone is in contact.
    bool onlyDisplayForPickUpTags = true;
    bool alwaysFaceCamera = false;
    // Editor data, kept so stored pick-ups load whole.
    bool disableWeaponOnPickup = false;
    bool weaponPickUpAnimationRunnerOnEntity = true;
    bool weaponPickUpAnimationRunnerOnScrollGraphic = false;
    bool weaponPickUpAnimationRunnerOnWeapon = false;
    bool showHelpInformation = true;
    bool updateEditorAtRunTime = false;
    int qorLinkWeaponListChoice = 0;

    // Run-time state.
    bool pickUpWeaponInProgress = false;
    // Cleared at the start of each PickUpWeapon run and set by EnableWeapon or ImportWeapon; it
    // decides whether the object is parked.
    bool weaponPickedUp = false;
    engine::Ref<engine::Transform> meTransform;
    // Set only if this pick-up added the body itself; a body found on the object or its children
    // is not recorded.
    engine::Ref<engine::Rigidbody> meRigidbody;
    // Holds no duplicates and only characters with a QOR controller. Those that are gone are
    // removed at the start of each PickUpHandler call.
    std::vector<EntityPtr> collidingEntities;
    engine::Ref<engine::GameObject> graphicPool;
    // The prompt's name as found in Awake, put behind the mark when this pick-up takes the prompt
    // over.
    std::string displayTextObjectStartName;

    // Each setting is paired with the name it is stored under, so renaming a string here cuts off
    // values stored under the old one. Run-time state is left out on purpose.
    template <class F> void Fields(F& f) {
        f("pickUpMode", pickUpMode);
        f("enableWeaponUsingName", enableWeaponUsingName);
        f("enableOrImportWeaponDelay", enableOrImportWeaponDelay);
        f("weaponLinkName", weaponLinkName);
        f("weaponLinkID", weaponLinkID);
        f("GlobalElementToImport", GlobalElementToImport);
        f("importGlobalElementEnableGameTypeModification", importGlobalElementEnableGameTypeModification);
        f("importGlobalElementGameTypeModification", importGlobalElementGameTypeModification);
        f("equipWeaponOnPickup", equipWeaponOnPickup);
        f("dropCurrentWeaponOnPickUp", dropCurrentWeaponOnPickUp);
        f("unequipCurrentWeaponBeforePickUp", unequipCurrentWeaponBeforePickUp);
        f("disableOnPickUp", disableOnPickUp);
        f("updateAmmoOnPickup", updateAmmoOnPickup);
        f("ammoAmount", ammoAmount);
        f("pickUpTagRequired", pickUpTagRequired);
        f("pickUpTags", pickUpTags);
        f("pickUpRestrictedTags", pickUpRestrictedTags);
        f("triggerRequiredToPickUp", triggerRequiredToPickUp);
        f("pickUpInputType", pickUpInputType);
        f("keyButton", keyButton);
        f("key", key);
        f("usePickUpGraphic", usePickUpGraphic);
        f("pickUpGraphic", pickUpGraphic);
        f("addPickupCollider", addPickupCollider);
        f("isTrigger", isTrigger);
        f("colliderRadius", colliderRadius);
        f("colliderOffset", colliderOffset);
        f("usePickUpAnimations", usePickUpAnimations);
        f("weaponPickUpAnimationRunnerClip", weaponPickUpAnimationRunnerClip);
        f("weaponPickUpAnimationRunnerMask", weaponPickUpAnimationRunnerMask);
        f("weaponPickUpAnimationRunnerClipSpeed", weaponPickUpAnimationRunnerClipSpeed);
        f("weaponPickUpAnimationRunnerClipDelay", weaponPickUpAnimationRunnerClipDelay);
        f("weaponPickUpAnimationRunnerClipDuration", weaponPickUpAnimationRunnerClipDuration);
        f("weaponPickUpAnimatorParameter", weaponPickUpAnimatorParameter);
        f("weaponPickUpAnimatorParameterType", weaponPickUpAnimatorParameterType);
        f("weaponPickUpAnimatorOnValue", weaponPickUpAnimatorOnValue);
        f("weaponPickUpAnimatorOffValue", weaponPickUpAnimatorOffValue);
        f("weaponPickUpAnimatorDuration", weaponPickUpAnimatorDuration);
        f("displayPickUpText", displayPickUpText);
        f("displayTextObject", displayTextObject);
        f("textToDisplay", textToDisplay);
        f("onlyDisplayWhenColliding", onlyDisplayWhenColliding);
        f("onlyDisplayForPickUpTags", onlyDisplayForPickUpTags);
        f("alwaysFaceCamera", alwaysFaceCamera);
        f("disableWeaponOnPickup", disableWeaponOnPickup);
        f("weaponPickUpAnimationRunnerOnEntity", weaponPickUpAnimationRunnerOnEntity);
        f("weaponPickUpAnimationRunnerOnScrollGraphic", weaponPickUpAnimationRunnerOnScrollGraphic);
        f("weaponPickUpAnimationRunnerOnWeapon", weaponPickUpAnimationRunnerOnWeapon);
        f("showHelpInformation", showHelpInformation);
        f("updateEditorAtRunTime", updateEditorAtRunTime);
        f("qorLinkWeaponListChoice", qorLinkWeaponListChoice);
    }

    void Setup();
    void SetupCollison();
    // Keeps a copy made from the current template; a copy of another template is destroyed.
    void CreateGraphic();
    // Stores the count only; it reaches a character at the next hand-over, and only with
    // updateAmmoOnPickup on.
    void SetAmmo(int Value) { ammoAmount = Value; }
    void ImportGlobalWeapon(GlobalElementPtr GlobalElement);
    void AddCollidingEntity(engine::GameObject* Obj);
    void RemoveCollidingEntity(engine::GameObject* Obj);
    void EnableWeapon(const EntityPtr& Entity, bool EquipWeapon, bool UseWeaponName);
    // Takes the entity by value, so the routine keeps its own pointer across the wait.
    engine::Routine ImportWeapon(EntityPtr Entity, bool EquipWeapon);
    // Hands the weapon to every qualifying character in contact, one after the other.
    engine::Routine PickUpWeapon();
    engine::Routine StartAndStopAnimation(WeaponPickUpState State, engine::Animator* Animator);
    void StartAndStopAnimationRunner(WeaponPickUpState State, QOR_AnimationsRunner* AnimationRunner);
    // Expected once per frame, since ButtonPressed sees a key only in the frame it goes down.
    void PickUpHandler();
    void UIHandler();
    bool ButtonPressed(WeaponPickUpState State) const;
    // The mark a prompt's name carries while this pick-up owns it.
    std::string PromptMark() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& Other) override;
    void OnTriggerExit(engine::Collider& Other) override;
    void OnCollisionEnter(const engine::Collision& Contact) override;
    void OnCollisionExit(const engine::Collision& Contact) override;

private:
    // Decides for one character whether it gets the weapon, whereas PromptWanted judges all
    // contacts together, so a prompt can show while one of them is refused.
    bool Qualifies(QOR_IEntity& Entity) const;
    bool PromptWanted() const;
    void DropGoneEntities();

    // The template the held graphic copy was made from.
    engine::Ref<engine::GameObject> graphicTemplate_;
};

}  // namespace QORToolkit

// The names stand in the order of the enum values, Enable for 0 and Import for 1, and must be kept
// in step with them.
ENGINE_ENUM_NAMES(QORToolkit::QOR_WeaponPickUp::EnableOrImport, "Enable", "Import");
ENGINE_ENUM_NAMES(QORToolkit::QOR_WeaponPickUp::WeaponPickUpState, "PickUpWeapon");
