// A weapon model: its one instance, its trail, and moving it between hand and rest.
#include "combat/controller/qor_weapon_obj.h"

#include "combat/abilities/qor_animations_runner.h"
#include "combat/controller/qor_weapon_trail.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"

namespace QORToolkit {

namespace {

// Inactive parts count: a model's markers may sit on objects switched off in the template.
engine::Transform* FirstTagged(engine::GameObject& Obj, const std::string& Tag) {
    // The object itself is tested before its children, and one child's whole branch before the
    // next child, so with duplicate tags the first in that order wins. No match gives null.
    if (Obj.CompareTag(Tag)) return Obj.transform();
    for (engine::Transform* child : Obj.transform()->children())
        if (engine::Transform* found = FirstTagged(*child->gameObject(), Tag)) return found;
    return nullptr;
}

engine::GameObject* NamedInstance(engine::GameObject& Template) {
    engine::GameObject* instance = engine::Instantiate(Template);
    instance->name = Template.name;
    return instance;
}

}  // namespace

// The in-hand or at-rest half of the model's settings, copied out by ToggleGraphic so that
// PlaceAfter need not read the WeaponObj after a wait.
struct WeaponObj::Placement {
    WeaponState type = WeaponState::Equip;
    WeaponPositionType position = WeaponPositionType::OnObject;
    QOR_GameObjectReference onObject;
    std::string onTag;
    engine::Vector3 offset{0.0f};
    engine::Vector3 rotation{0.0f};
    bool setEuler = false;
    bool showWhenDisabled = false;
};

engine::GameObject* WeaponObj::CreateGraphicObject(bool CreateOne) {
    // An instance already held is handed back as it is, so a template changed since then does not
    // affect it.
    if (weaponPool && !CreateOne) return weaponPool.get();
    engine::GameObject* main = weaponObjMainGraphic.GameObject();
    // Without a main template there is no model, even if a sub graphic is set; ToggleGraphic then
    // passes null on and its routine ends at once.
    if (!main) return nullptr;
    engine::GameObject* instance = NamedInstance(*main);
    if (useWeaponTrail) {
        QOR_WeaponTrail* trail = instance->AddComponent<QOR_WeaponTrail>();
        trail->trailMaterial = weaponTrailMaterial.Material();
        // Both ends are looked up before the sub graphic is attached below, so the markers must be
        // in the main template. A missing tag leaves that end null.
        trail->weaponBase = FirstTagged(*instance, weaponTrailBaseTag);
        trail->weaponTip = FirstTagged(*instance, weaponTrailTipTag);
        trail->trailColours = weaponTrailColors;
        trail->Setup();
        weaponTrail = trail;
    }
    if (engine::GameObject* sub = weaponObjSubGraphic.GameObject()) {
        engine::Transform* at = instance->transform();
        // As a child of the main model, the companion moves, hides and is destroyed with it.
        engine::GameObject* companion = engine::Instantiate(*sub, at->position(), at->rotation(), at);
        companion->name = sub->name;
    }
    if (CreateOne) return instance;
    QOR_Utilities::PoolObject(instance);
    weaponPool = instance;
    return instance;
}

void WeaponObj::ClearGraphicObject() {
    if (engine::GameObject* instance = weaponPool.get()) engine::Destroy(instance);
    // The cached animator, runner and trail belong to the destroyed instance, so they are cleared
    // with it and the next CreateGraphicObject starts afresh.
    weaponPool = nullptr;
    weaponObjAnimator = nullptr;
    weaponObjAnimationRunner = nullptr;
    weaponTrail = nullptr;
}

engine::GameObject* WeaponObj::GetWeaponPoolObject() const { return weaponPool.get(); }

QOR_WeaponTrail* WeaponObj::GetWeaponTrail() const { return weaponTrail.get(); }

void WeaponObj::DisableGraphicObject() { QOR_Utilities::PoolObject(weaponPool.get()); }

engine::Animator* WeaponObj::GetAnimator() {
    // The search includes inactive objects, since a model at rest may be parked. A miss is not
    // remembered, so a later call searches again.
    if (!weaponObjAnimator && weaponPool) weaponObjAnimator = weaponPool->GetComponentInChildren<engine::Animator>(true);
    return weaponObjAnimator.get();
}

QOR_AnimationsRunner* WeaponObj::GetAnimationRunner() {
    if (!weaponObjAnimationRunner && weaponPool)
        weaponObjAnimationRunner = weaponPool->GetComponentInChildren<QOR_AnimationsRunner>(true);
    // The runner goes on the root of the instance even when the animator sits on a child. A model
    // without an animator gets null.
    if (!weaponObjAnimationRunner && weaponPool && GetAnimator())
        weaponObjAnimationRunner = weaponPool->AddComponent<QOR_AnimationsRunner>();
    return weaponObjAnimationRunner.get();
}

engine::Routine WeaponObj::ToggleGraphic(EntityPtr Originator, WeaponState WeaponToggleType, bool QuickToggle) {
    const bool equip = WeaponToggleType == WeaponState::Equip;
    // Other states still give the caller a routine to wait on; with a null instance it ends
    // without moving anything.
    if (!equip && WeaponToggleType != WeaponState::UnEquip) return PlaceAfter(nullptr, nullptr, {}, 0.0f);
    Placement where;
    where.type = WeaponToggleType;
    where.position = equip ? weaponObjEnabledPositionType : weaponObjDisabledPositionType;
    where.onObject = equip ? weaponEnabledPositionOnObject : weaponDisabledPositionOnObject;
    where.onTag = equip ? weaponEnabledPositionOnTag : weaponDisabledPositionOnTag;
    where.offset = equip ? weaponEnabledPositionOffset : weaponDisabledPositionOffset;
    where.rotation = equip ? weaponEnabledStartingRotation : weaponDisabledStartingRotation;
    where.setEuler = equip ? weaponEnabledSetEulerRotation : weaponDisabledSetEulerRotation;
    where.showWhenDisabled = showWeaponWhenDisabled;
    const float delay = QuickToggle ? 0.0f : (equip ? equipDelay : unequipDelay);
    return PlaceAfter(CreateGraphicObject(false), std::move(Originator), std::move(where), delay);
}

// Works on copies only: the model record may be gone by the time the delay is over. A parent
// that is not found leaves the model under the character at its offset.
engine::Routine WeaponObj::PlaceAfter(engine::Ref<engine::GameObject> Instance, EntityPtr Originator,
                                      Placement Where, float Delay) {
    if (!Instance || !Originator) co_return;
    if (Delay > 0.0f) co_await engine::WaitForSeconds{Delay};
    engine::GameObject* model = Instance.get();
    engine::GameObject* self = Originator->gameObject();
    // Checked again after the wait, because the model or the character may have been destroyed
    // meanwhile.
    if (!model || !self) co_return;
    engine::GameObject* parent = nullptr;
    switch (Where.position) {
        case WeaponPositionType::OnObject:
            parent = Where.onObject.GameObject();
            break;
        case WeaponPositionType::OnSelfTag:
            parent = QOR_Utilities::TraverseObjectForTag(*Originator, Where.onTag, true, true);
            break;
        case WeaponPositionType::OnTag:
            parent = Where.onTag.empty() ? nullptr : engine::GameObject::FindWithTag(Where.onTag);
            break;
        case WeaponPositionType::Self:
            parent = self;
            break;
        // An unknown position type is logged, but the model is still placed under the character,
        // since parent stays null.
        default:
            Originator->AddToDiagnosticLog("Error: starting position for weapon " +
                                           std::to_string(static_cast<int>(Where.position)) +
                                           "  graphic was not correctly determined.");
    }
    engine::Transform& t = *model->transform();
    engine::Transform* under = parent ? parent->transform() : self->transform();
    // False drops the old world placement, so the offset and rotation set next count in the new
    // parent's space.
    t.SetParent(under, false);
    t.localPosition = Where.offset;
    t.SetLocalEulerAngles(Where.rotation);
    // Replaces the rotation just set by its sum with the parent's own local angles: a parent at
    // (0, 90, 0) and a setting of (10, 0, 0) give (10, 90, 0).
    if (Where.setEuler) t.SetLocalEulerAngles(under->localEulerAngles() + Where.rotation);
    model->SetActive(true);
    // Parking must follow SetActive, which would otherwise show the resting model again.
    if (Where.type == WeaponState::UnEquip && !Where.showWhenDisabled) QOR_Utilities::PoolObject(model);
}

}  // namespace QORToolkit
