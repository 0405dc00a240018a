/*
 * Contacts, whether trigger or solid, keep a list of the characters touching the object, and each
 * frame that list decides both whether a hand-over starts and whether the prompt shows. The
 * hand-over is a routine that goes through a copy of the list, clears the character's hands, plays
 * the animations, waits, and then enables or imports the weapon. The flag pickUpWeaponInProgress
 * lets one such routine run at a time, and it is reset on enable and disable because a stopped
 * routine cannot reset it itself. Awake prepares the collider, body and graphic before any of
 * this.
 */
#include "combat/controller/qor_weapon_pick_up.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_weapon.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/debug.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/schedule/time.h"
#include "engine/ui/text.h"

namespace QORToolkit {

namespace {

// Seconds to wait when the configured hand-over delay is exactly zero.
constexpr float kLeastHandOverDelay = 0.1f;
constexpr const char* kKeyMark = "#Key#";

// Counts as gone when the entity or its object is null, when destruction has been requested but
// not yet carried out, or when the object or a parent of it is inactive.
bool Gone(const EntityPtr& Entity) {
    engine::GameObject* obj = Entity ? Entity->gameObject() : nullptr;
    return !obj || obj->destroyRequested() || !obj->activeInHierarchy();
}

std::string ReplaceAll(std::string Text, const std::string& Mark, const std::string& With) {
    // The search resumes behind the inserted text, so a replacement that itself contains the mark
    // is not replaced again and the loop ends. The mark must not be empty.
    for (std::size_t at = Text.find(Mark); at != std::string::npos; at = Text.find(Mark, at + With.size()))
        Text.replace(at, Mark.size(), With);
    return Text;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void QOR_WeaponPickUp::Awake() {
    meTransform = transform();
    if (engine::Text* prompt = displayTextObject.Text()) displayTextObjectStartName = prompt->gameObject()->name;
    const bool byName = pickUpMode == EnableOrImport::Enable && enableWeaponUsingName;
    // Import needs a global element, enabling by name needs a name, and enabling by ID needs an ID
    // above zero. A failed check only logs a warning; the set-up still goes on.
    const bool nothing = pickUpMode == EnableOrImport::Import ? !GlobalElementToImport
                         : byName                             ? weaponLinkName.empty()
                                                              : weaponLinkID <= 0;
    if (nothing)
        engine::Debug::LogWarning(fmt::format("The weapon pick-up {} names no weapon to hand over", gameObject()->name));
    Setup();
}

void QOR_WeaponPickUp::Setup() {
    SetupCollison();
    CreateGraphic();
}

void QOR_WeaponPickUp::SetupCollison() {
    if (!addPickupCollider) return;
    std::vector<engine::SphereCollider*> spheres = gameObject()->GetComponentsInChildren<engine::SphereCollider>(true);
    // A sphere is added only when neither this object nor a child has one. Spheres that already
    // exist are all given the configured size, centre and trigger setting.
    if (spheres.empty()) spheres.push_back(gameObject()->AddComponent<engine::SphereCollider>());
    for (engine::SphereCollider* sphere : spheres) {
        sphere->SetIsTrigger(isTrigger);
        sphere->SetRadius(colliderRadius);
        sphere->SetCenter(colliderOffset);
    }
    // A body already on this object or a child is left as it is. In that case meRigidbody stays
    // empty and FixedUpdate has nothing to wake.
    if (!gameObject()->GetComponentsInChildren<engine::Rigidbody>(true).empty()) return;
    engine::Rigidbody* body = gameObject()->AddComponent<engine::Rigidbody>();
    // A trigger pick-up hangs where it was put, unmoved by forces or gravity; a solid one falls
    // and collides.
    body->SetIsKinematic(isTrigger);
    body->SetUseGravity(!isTrigger);
    meRigidbody = body;
}

void QOR_WeaponPickUp::CreateGraphic() {
    if (!usePickUpGraphic) return;
    engine::GameObject* source = pickUpGraphic.GameObject();
    engine::GameObject* held = graphicPool.get();
    // The held graphic is kept only if it is a copy made from the present template. If graphicPool
    // refers to the template itself, that object is let go without being destroyed, and a copy is
    // made in its place.
    const bool current = held && held != source && graphicTemplate_.get() == source;
    if (held && held != source && !current) engine::Destroy(held);
    if (!current) graphicPool = nullptr;
    if (!source) return;
    if (!graphicPool) {
        engine::GameObject* copy = engine::Instantiate(*source);
        copy->name = source->name;
        graphicPool = copy;
        graphicTemplate_ = source;
    }
    engine::Transform* at = graphicPool->transform();
    // Keeping the world placement while changing parent preserves the copy's rotation and size;
    // only its position is then moved to the pick-up.
    at->SetParent(transform(), true);
    at->SetPosition(transform()->position());
    graphicPool->SetActive(true);
}

void QOR_WeaponPickUp::ImportGlobalWeapon(GlobalElementPtr GlobalElement) {
    GlobalElementToImport = GlobalElement;
    // Mode and element are set even if the element holds no weapon; the ID, name and graphic then
    // keep their former values.
    pickUpMode = EnableOrImport::Import;
    const QOR_GlobalElement* element = GlobalElement.get();
    const Weapon* weapon = element ? element->ElementWeapon.get() : nullptr;
    if (!weapon) return;
    weaponLinkID = weapon->weaponID;
    weaponLinkName = weapon->weaponName;
    // Only the reference changes here. The copy on show follows at the next CreateGraphic, so a
    // caller that wants the new look must run Setup or CreateGraphic afterwards.
    if (!weapon->weaponGraphics.empty()) pickUpGraphic = weapon->weaponGraphics.front().weaponObjMainGraphic;
}

// ---------------------------------------------------------------- contacts

void QOR_WeaponPickUp::AddCollidingEntity(engine::GameObject* Obj) {
    if (!Obj || !Obj->activeInHierarchy()) return;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Obj);
    if (!entity->HasQORController()) return;
    // A character with several colliders reports several contacts but is listed once, so it is not
    // handed the weapon twice in one pass.
    if (std::find(collidingEntities.begin(), collidingEntities.end(), entity) == collidingEntities.end())
        collidingEntities.push_back(entity);
}

void QOR_WeaponPickUp::RemoveCollidingEntity(engine::GameObject* Obj) {
    if (!Obj || !Obj->activeInHierarchy()) return;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Obj);
    if (!entity->HasQORController()) return;
    std::erase(collidingEntities, entity);
}

// A character deactivated or destroyed while in contact never leaves by a contact of its own.
void QOR_WeaponPickUp::DropGoneEntities() { std::erase_if(collidingEntities, Gone); }

void QOR_WeaponPickUp::OnTriggerEnter(engine::Collider& Other) { AddCollidingEntity(Other.gameObject()); }
void QOR_WeaponPickUp::OnTriggerExit(engine::Collider& Other) { RemoveCollidingEntity(Other.gameObject()); }
void QOR_WeaponPickUp::OnCollisionEnter(const engine::Collision& Contact) { AddCollidingEntity(Contact.gameObject); }
void QOR_WeaponPickUp::OnCollisionExit(const engine::Collision& Contact) { RemoveCollidingEntity(Contact.gameObject); }

// ---------------------------------------------------------------- frame

void QOR_WeaponPickUp::FixedUpdate() {
    // Physics stops simulating a body that has come to rest, so the pick-up's own body is woken
    // again at each physics step.
    if (engine::Rigidbody* body = meRigidbody.get(); body && body->IsSleeping()) body->WakeUp();
}

void QOR_WeaponPickUp::Update() {
    // This goes first because it removes characters that are gone, and the prompt check that
    // follows calls into each one still listed.
    PickUpHandler();
    UIHandler();
}

// A pick-up parked mid hand-over, or shown again from a pool, starts afresh.
void QOR_WeaponPickUp::OnEnable() { pickUpWeaponInProgress = false; }

void QOR_WeaponPickUp::OnDisable() {
    StopAllCoroutines();
    // The stopped routine never reaches its own reset. If the flag stayed set, PickUpHandler would
    // refuse each later hand-over.
    pickUpWeaponInProgress = false;
    UIHandler();
}

bool QOR_WeaponPickUp::ButtonPressed(WeaponPickUpState State) const {
    if (State != WeaponPickUpState::PickUpWeapon) return false;
    return pickUpInputType == InputType::Key ? QOR_InputManager::GetKeyDown(key)
                                             : QOR_InputManager::GetButtonDown(keyButton);
}

void QOR_WeaponPickUp::PickUpHandler() {
    DropGoneEntities();
    if (collidingEntities.empty() || pickUpWeaponInProgress) return;
    // Without a required key press, the hand-over starts in the first frame that finds a contact.
    // Characters that do not qualify remain listed, so the routine may be started for them again.
    if (!triggerRequiredToPickUp || ButtonPressed(WeaponPickUpState::PickUpWeapon)) StartCoroutine(PickUpWeapon());
}

bool QOR_WeaponPickUp::Qualifies(QOR_IEntity& Entity) const {
    if (!Entity.HasQORController()) return false;
    // With pickUpTagRequired off, the restricted tags are ignored as well; with it on, a
    // restricted tag outweighs a matching one.
    if (!pickUpTagRequired) return true;
    engine::GameObject* obj = Entity.gameObject();
    return QOR_Utilities::ObjectHasTag(obj, pickUpTags) && !QOR_Utilities::ObjectHasTag(obj, pickUpRestrictedTags);
}

engine::Routine QOR_WeaponPickUp::PickUpWeapon() {
    if (pickUpWeaponInProgress) co_return;
    pickUpWeaponInProgress = true;
    weaponPickedUp = false;
    // A copy, because contacts can alter the member list during the waits and the loop itself
    // erases from it.
    const std::vector<EntityPtr> touching = collidingEntities;
    for (const EntityPtr& entity : touching) {
        // Checked at each turn, since a character may have vanished while an earlier one was being
        // served.
        if (Gone(entity)) {
            std::erase(collidingEntities, entity);
            continue;
        }
        if (!Qualifies(*entity)) continue;
        // Dropping takes precedence over both unequip settings. Otherwise a weapon that is to be
        // equipped still has the current one unequipped first, even with
        // unequipCurrentWeaponBeforePickUp off.
        if (dropCurrentWeaponOnPickUp) {
            co_await entity->DropCurrentWeapon(true);
        } else {
            if (unequipCurrentWeaponBeforePickUp) co_await entity->UnEquipCurrentEquippedWeapon(false);
            if (equipWeaponOnPickup && !unequipCurrentWeaponBeforePickUp)
                co_await entity->UnEquipCurrentEquippedWeapon(true);
        }
        // One time stamp serves both ToggleIK calls, the one that switches IK off before the
        // animation and the one that switches it on after the delay.
        const float requestTime = engine::Time::time;
        if (usePickUpAnimations) {
            co_await entity->ToggleIK(requestTime, false, 0.0f);
            if (weaponPickUpAnimationRunnerClip.AnimationClip())
                StartAndStopAnimationRunner(WeaponPickUpState::PickUpWeapon, entity->animationRunner());
            // Started rather than awaited, so the animation runs alongside the hand-over delay
            // instead of adding to it.
            if (!weaponPickUpAnimatorParameter.empty())
                StartCoroutine(StartAndStopAnimation(WeaponPickUpState::PickUpWeapon, entity->animator()));
        }
        // The replacement is written to the field itself, so a delay of 0 becomes 0.1 for later
        // hand-overs too.
        if (enableOrImportWeaponDelay == 0.0f) enableOrImportWeaponDelay = kLeastHandOverDelay;
        co_await engine::WaitForSeconds{enableOrImportWeaponDelay};
        if (usePickUpAnimations) co_await entity->ToggleIK(requestTime, true, 0.0f);
        if (pickUpMode == EnableOrImport::Enable) {
            EnableWeapon(entity, equipWeaponOnPickup, enableWeaponUsingName);
        } else {
            co_await ImportWeapon(entity, equipWeaponOnPickup);
        }
        // Ammunition is set by ID even when the weapon was enabled by name, so weaponLinkID must
        // be filled in wherever updateAmmoOnPickup is used.
        if (updateAmmoOnPickup) entity->SetWeaponAmmo(weaponLinkID, ammoAmount);
        // Served characters leave the list, so they need a new contact before they can be handed
        // the weapon again.
        std::erase(collidingEntities, entity);
    }
    pickUpWeaponInProgress = false;
    // Last: parking this object stops the routine.
    if (disableOnPickUp && weaponPickedUp) QOR_Utilities::PoolObject(gameObject());
}

void QOR_WeaponPickUp::EnableWeapon(const EntityPtr& Entity, bool EquipWeapon, bool UseWeaponName) {
    if (UseWeaponName) {
        // Success is only recorded, never withdrawn, so one character served out of several is
        // enough for the object to be parked at the end.
        if (!weaponLinkName.empty() && Entity->EnableWeapon(weaponLinkName, EquipWeapon)) weaponPickedUp = true;
        return;
    }
    if (weaponLinkID > 0 && Entity->EnableWeapon(weaponLinkID, EquipWeapon)) weaponPickedUp = true;
}

engine::Routine QOR_WeaponPickUp::ImportWeapon(EntityPtr Entity, bool EquipWeapon) {
    if (!Entity->HasQORController() || !GlobalElementToImport) co_return;
    // The import may outlast this object, so the member is written afterwards only if the
    // reference still holds. The flag then means the import has finished, whatever its outcome.
    const engine::Ref<QOR_WeaponPickUp> self = this;
    co_await Entity->AddGlobalElementAtRunTime(GlobalElementToImport, EquipWeapon,
                                               importGlobalElementEnableGameTypeModification,
                                               importGlobalElementGameTypeModification);
    if (self) weaponPickedUp = true;
}

// ---------------------------------------------------------------- animations

void QOR_WeaponPickUp::StartAndStopAnimationRunner(WeaponPickUpState State, QOR_AnimationsRunner* AnimationRunner) {
    engine::AnimationClip* clip = weaponPickUpAnimationRunnerClip.AnimationClip();
    if (State != WeaponPickUpState::PickUpWeapon || !clip || !AnimationRunner) return;
    AnimationRunner->PlayAnimation(clip, weaponPickUpAnimationRunnerClipDelay, weaponPickUpAnimationRunnerClipSpeed,
                                   weaponPickUpAnimationRunnerClipDuration,
                                   weaponPickUpAnimationRunnerMask.AvatarMask(), true);
}

engine::Routine QOR_WeaponPickUp::StartAndStopAnimation(WeaponPickUpState State, engine::Animator* Animator) {
    if (State != WeaponPickUpState::PickUpWeapon || weaponPickUpAnimatorParameter.empty() || !Animator) co_return;
    const engine::Ref<engine::Animator> animator = Animator;
    QOR_AnimatorParameter::Start(Animator, weaponPickUpAnimatorParameter, weaponPickUpAnimatorParameterType,
                                 weaponPickUpAnimatorOnValue);
    // With a duration of zero or less, the off value follows the on value at once.
    if (weaponPickUpAnimatorDuration > 0.0f) co_await engine::WaitForSeconds{weaponPickUpAnimatorDuration};
    // The animator may have been destroyed during the wait, hence the reference instead of the raw
    // pointer.
    if (animator)
        QOR_AnimatorParameter::End(animator.get(), weaponPickUpAnimatorParameter, weaponPickUpAnimatorParameterType,
                                   weaponPickUpAnimatorOffValue);
}

// ---------------------------------------------------------------- prompt

std::string QOR_WeaponPickUp::PromptMark() const { return "*_QOR" + std::to_string(gameObject()->GetInstanceID()); }

bool QOR_WeaponPickUp::PromptWanted() const {
    if (!displayPickUpText) return false;
    const bool touching = !collidingEntities.empty();
    if (onlyDisplayWhenColliding && !touching) return false;
    // Reached without a contact only when onlyDisplayWhenColliding is off, and the prompt then
    // shows to everyone.
    if (!touching || !onlyDisplayForPickUpTags || !pickUpTagRequired) return true;
    const auto tagged = [&](const EntityPtr& e) { return QOR_Utilities::ObjectHasTag(e->gameObject(), pickUpTags); };
    const auto restricted = [&](const EntityPtr& e) {
        return QOR_Utilities::ObjectHasTag(e->gameObject(), pickUpRestrictedTags);
    };
    const bool anyTagged = std::any_of(collidingEntities.begin(), collidingEntities.end(), tagged);
    const bool allRestricted = std::all_of(collidingEntities.begin(), collidingEntities.end(), restricted);
    // Judges the group, not one character: with one tagged and one restricted character in contact
    // the prompt shows, while a single character that is both hides it. The list is not empty
    // here, so allRestricted is not true by default.
    return anyTagged && !allRestricted;
}

void QOR_WeaponPickUp::UIHandler() {
    engine::Text* prompt = displayTextObject.Text();
    if (!prompt) return;
    engine::GameObject* holder = prompt->gameObject();
    const std::string mark = PromptMark();
    const bool owned = holder->name.find(mark) != std::string::npos;
    if (!PromptWanted()) {
        // Only the pick-up whose mark is in the name may hide the prompt; otherwise one without
        // contacts would switch off a prompt another is using.
        if (owned && holder->activeSelf()) holder->SetActive(false);
        return;
    }
    // Writing the whole name anew takes the prompt over, since it removes the mark of the previous
    // owner.
    if (!owned) holder->name = mark + displayTextObjectStartName;
    const std::string keyName = pickUpInputType == InputType::Button ? keyButton : platform::KeyCodeName(key);
    // With the default text and a key named E, the prompt reads "Press E to pick up weapon".
    prompt->text = ReplaceAll(textToDisplay, kKeyMark, keyName);
    if (!holder->activeSelf()) holder->SetActive(true);
    if (!alwaysFaceCamera) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* at = holder->transform();
        const engine::Transform* view = camera->transform();
        at->LookAt(at->position() - view->forward(), view->up());
    }
}

ENGINE_COMPONENT(QOR_WeaponPickUp);

}  // namespace QORToolkit
