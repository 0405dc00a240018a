// The weapon record: its pools of model instances and effect objects, and its look-ups.
#include "combat/controller/qor_weapon.h"

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_input_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"

namespace QORToolkit {

namespace {

constexpr int kEffectPoolSize = 3;

using Pool = std::vector<engine::Ref<engine::GameObject>>;

// References that no longer yield a live object are skipped. Emptying the list matters as much as
// destroying: CreateEffectObjects fills a pool afresh only when it finds it empty.
void DestroyAll(Pool& Objects) {
    for (const auto& member : Objects)
        if (engine::GameObject* live = member.get()) engine::Destroy(live);
    Objects.clear();
}

}  // namespace

// ---------------------------------------------------------------- look-ups

bool Weapon::IsCurrentlyEquippedBy(const EntityPtr& Originator) {
    // Compares identity, not ID, so another record with the same weaponID does not match. A
    // disabled weapon never counts as equipped, even while the entity still reports it.
    return weaponEnabled && Originator && Originator->currentEquippedWeapon().get() == this;
}

bool Weapon::ButtonPressed(WeaponButtonPressState State) const {
    // Only the enable press is answered here; any other state reads as not pressed.
    if (State != WeaponButtonPressState::EnableWeapon) return false;
    if (weaponEnableInputType == InputType::Button) return QOR_InputManager::GetButtonDown(weaponEnableButton);
    return QOR_InputManager::GetKeyDown(weaponEnableKey);
}

bool Weapon::EquipWeaponTriggered() {
    if (!weaponEnabled) return false;
    // The request is cleared before returning, so one tick of the flag gives one equip. It is
    // tested ahead of the input setting and therefore works with enableWeaponOnInput off.
    if (inspectorEquipWeapon) {
        inspectorEquipWeapon = false;
        return true;
    }
    return enableWeaponOnInput && ButtonPressed(WeaponButtonPressState::EnableWeapon);
}

std::string Weapon::GetEquipKey() const {
    // An empty result means that no input equips this weapon. Otherwise the choice between button
    // and key follows the same setting as ButtonPressed, so the name shown matches the input
    // polled.
    if (!enableWeaponOnInput) return {};
    if (weaponEnableInputType == InputType::Button) return weaponEnableButton;
    return platform::KeyCodeName(weaponEnableKey);
}

DetailMap Weapon::GetWeaponDetails(const EntityPtr&) const {
    return {{"Name", weaponName}, {"ID", std::to_string(weaponID)}, {"Description", weaponDescription}};
}

// ---------------------------------------------------------------- pools

void Weapon::CreateObjectPools() {
    // Passing false asks for a first fill only. Calling this again adds nothing to an effect pool
    // that has members, and keeps an existing drop object.
    for (WeaponObj& model : weaponGraphics) model.CreateGraphicObject(false);
    CreateWeaponDropObject(false);
    CreateWeaponReloadingObjects(false);
    CreateWeaponParryEffectObjects(false);
    CreateWeaponBlockEffectObjects(false);
}

// Shared by the reload, parry and block effects, which differ only in their pool, their settings
// and their graphics. Null comes back when an empty pool may not be filled, because the effect is
// switched off or has no main graphic.
engine::GameObject* Weapon::CreateEffectObjects(Pool& Objects, bool Enabled, const QOR_GameObjectReference& Graphic,
                                                const QOR_GameObjectReference& SubGraphic, bool CreateOne) {
    // A filled pool answers before Enabled is looked at, so switching an effect off in the
    // settings does not hide objects made earlier. ClearGraphicsAndEffectPools is what removes
    // them.
    if (!Objects.empty() && !CreateOne) return QOR_Ability::PickParked(Objects);
    engine::GameObject* graphic = Enabled ? Graphic.GameObject() : nullptr;
    if (!graphic) return nullptr;
    engine::GameObject* sub = SubGraphic.GameObject();
    engine::GameObject* last = nullptr;
    // An empty pool asked without CreateOne gets three instances and hands out the third. With
    // CreateOne a pool of three grows to four and the new one is returned.
    for (int made = 0; made < (CreateOne ? 1 : kEffectPoolSize); ++made) {
        last = engine::Instantiate(*graphic);
        // The optional sub graphic is placed at the main object's position and becomes its child.
        // It gets no pool entry of its own, so the pool tracks just the parent.
        if (sub) {
            engine::Transform* at = last->transform();
            engine::Instantiate(*sub, at->position(), at->rotation(), at);
        }
        // Each instance is parked before it is listed, so even the returned object is still parked
        // and the caller has to place and show it.
        QOR_Utilities::PoolObject(last);
        Objects.emplace_back(last);
    }
    return last;
}

engine::GameObject* Weapon::CreateWeaponReloadingObjects(bool CreateOne) {
    // Reload effects need all three settings: a weapon that uses ammunition but does not reload
    // gets no pool.
    return CreateEffectObjects(weaponReloadPool, UseWeaponAmmo && useWeaponReload && useReloadWeaponAesthetics,
                               reloadWeaponGraphic, reloadWeaponSubGraphic, CreateOne);
}

engine::GameObject* Weapon::CreateWeaponParryEffectObjects(bool CreateOne) {
    return CreateEffectObjects(weaponParryEffectPool, enableWeaponParry && useWeaponParryAesthetics,
                               weaponParryEffectGraphic, weaponParryEffectSubGraphic, CreateOne);
}

engine::GameObject* Weapon::CreateWeaponBlockEffectObjects(bool CreateOne) {
    return CreateEffectObjects(weaponBlockEffectPool, enableWeaponBlock && useWeaponBlockAesthetics,
                               weaponBlockEffectGraphic, weaponBlockEffectSubGraphic, CreateOne);
}

engine::GameObject* Weapon::CreateWeaponDropObject(bool CreateOne) {
    // There is at most one pooled drop object, reused on each call without CreateOne.
    if (weaponDropObjectPool && !CreateOne) return weaponDropObjectPool.get();
    engine::GameObject* drop = weaponDropObject.GameObject();
    if (!drop) return nullptr;
    engine::GameObject* instance = engine::Instantiate(*drop);
    // This extra instance is neither parked nor remembered. ClearWeaponDropObject will not destroy
    // it, so it belongs to the caller.
    if (CreateOne) return instance;
    QOR_Utilities::PoolObject(instance);
    weaponDropObjectPool = instance;
    return instance;
}

void Weapon::ClearWeaponDropObject() {
    if (engine::GameObject* drop = weaponDropObjectPool.get()) engine::Destroy(drop);
    // Resetting the reference lets the next CreateWeaponDropObject(false) build a new object.
    weaponDropObjectPool = nullptr;
}

void Weapon::ClearObjectPools() {
    // The drop object is cleared in a separate step, so callers can discard models and effects
    // while a drop stays in place.
    ClearGraphicsAndEffectPools();
    ClearWeaponDropObject();
}

void Weapon::ClearGraphicsAndEffectPools() {
    for (WeaponObj& model : weaponGraphics) model.ClearGraphicObject();
    DestroyAll(weaponReloadPool);
    DestroyAll(weaponParryEffectPool);
    DestroyAll(weaponBlockEffectPool);
}

void Weapon::DisableWeaponGraphics() {
    for (WeaponObj& model : weaponGraphics) model.DisableGraphicObject();
}

std::vector<engine::GameObject*> Weapon::GetWeaponGraphics() const {
    std::vector<engine::GameObject*> graphics;
    graphics.reserve(weaponGraphics.size());
    // Nothing is filtered out, so entry i belongs to weaponGraphics[i] and callers must check for
    // null. The runner and animator lists below leave out models without one, so their indexes
    // need not match the models.
    for (const WeaponObj& model : weaponGraphics) graphics.push_back(model.GetWeaponPoolObject());
    return graphics;
}

std::vector<QOR_AnimationsRunner*> Weapon::GetWeaponAnimationRunners() {
    std::vector<QOR_AnimationsRunner*> runners;
    for (WeaponObj& model : weaponGraphics)
        if (QOR_AnimationsRunner* runner = model.GetAnimationRunner()) runners.push_back(runner);
    return runners;
}

std::vector<engine::Animator*> Weapon::GetWeaponAnimators() {
    std::vector<engine::Animator*> animators;
    for (WeaponObj& model : weaponGraphics)
        if (engine::Animator* animator = model.GetAnimator()) animators.push_back(animator);
    return animators;
}

// ---------------------------------------------------------------- the wielder's displays

QOR_Controller* Weapon::ControllerOf(QOR_IEntity& Originator) {
    // Null covers both an originator without a controller object and an object without the
    // component.
    engine::GameObject* holder = Originator.GetQORControllerObject();
    return holder ? holder->GetComponent<QOR_Controller>() : nullptr;
}

}  // namespace QORToolkit
