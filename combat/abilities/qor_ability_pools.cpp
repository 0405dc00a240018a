// The ability's nine pools: objects made ahead, parked inactive and reused, never made or
// destroyed per use; and enabling and disabling, which decide whether pools fill at all.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_projectile.h"
#include "combat/abilities/qor_projectile_travel.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_global_element.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_object_to_destination.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/fields_json.h"
#include "engine/core/object_api.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/resources.h"

namespace QORToolkit {

namespace {

// Fallback main graphics for abilities that name none: Melee takes the first, and the other types
// that use objects take the second.
constexpr const char* kDefaultMelee = "QOR-Defaults/QOR_DefaultMelee";
constexpr const char* kDefaultProjectile = "QOR-Defaults/QOR_DefaultProjectile";

// A count given as seconds makes objects until their number reaches it.
int CountFor(float Count) { return Count > 0.0f ? static_cast<int>(std::ceil(Count)) : 0; }

// Gives the copy exactly its template's name, and does the same for the optional child. The child
// is created at the parent's position and rotation, so it starts centred on it.
engine::GameObject* Instance(engine::GameObject& Template, engine::GameObject* Child) {
    engine::GameObject* obj = engine::Instantiate(Template);
    obj->name = Template.name;
    if (!Child) return obj;
    engine::GameObject* child =
        engine::Instantiate(*Child, obj->transform()->position(), obj->transform()->rotation(), obj->transform());
    child->name = Child->name;
    return obj;
}

}  // namespace

// Passing false asks for full pools instead of a single top-up. The fills append to what is
// already there, so running this twice without ClearObjectPools in between leaves two sets of
// objects.
void QOR_Ability::CreateObjectPools() {
    CreateReloadingObjects(false);
    CreateScrollActivateObjects(false);
    CreatePreparingObjects(false);
    CreateProjectileToStartObjects(false);
    CreateInitiatingObjects(false);
    CreateInitiatingAdditionalObjects(false);
    CreateAbilityObjects(false);
    CreateAbilityEndObjects(false);
    CreateEffectObjects();
    CreateSpawnedObjects(false);
}

// Returns the last object made, which is how a caller asking for one gets hold of it, or null when
// Count is 0 or less. Template is dereferenced without a check, so callers must rule out a null
// graphic first.
engine::GameObject* QOR_Ability::FillPool(ObjectList& Pool, int Count, engine::GameObject* Template,
                                          engine::GameObject* Child) {
    engine::GameObject* last = nullptr;
    for (int made = 0; made < Count; ++made) {
        last = Instance(*Template, Child);
        // Parking comes before the pool takes the object, so the pool never lists one that is
        // still live in the scene.
        QOR_Utilities::PoolObject(last);
        Pool.emplace_back(last);
    }
    return last;
}

engine::GameObject* QOR_Ability::CreateReloadingObjects(bool CreateOne) {
    engine::GameObject* graphic = reloadAbilityGraphic.GameObject();
    // Every condition must hold, including useReload, because a reload graphic has no use on an
    // ability that cannot reload.
    if (!abilityEnabled || !scrollAbility || !useReload || !useReloadAbilityAesthetics || !graphic) return nullptr;
    return FillPool(reloadAbilityPool, CreateOne ? 1 : 3, graphic, reloadAbilitySubGraphic.GameObject());
}

// The flag is ignored because a full fill and a top-up both make a single object.
engine::GameObject* QOR_Ability::CreateScrollActivateObjects(bool) {
    engine::GameObject* graphic = scrollAbilityGraphic.GameObject();
    if (!abilityEnabled || !scrollAbility || !useScrollAbilityAesthetics || !graphic) return nullptr;
    return FillPool(scrollActivatePool, 1, graphic, scrollAbilitySubGraphic.GameObject());
}

engine::GameObject* QOR_Ability::CreatePreparingObjects(bool CreateOne) {
    engine::GameObject* graphic = preparingGraphic.GameObject();
    if (!abilityEnabled || !usePreparingAesthetics || !graphic) return nullptr;
    // The size follows how long a graphic stays up, plus 3, rounded up: 0.5 s gives 3.5 and so 4
    // objects. A duration of -3 or lower gives 0, and the method then returns null.
    return FillPool(preparingPool, CreateOne ? 1 : CountFor(preparingAestheticDuration + 3.0f), graphic,
                    preparingSubGraphic.GameObject());
}

engine::GameObject* QOR_Ability::CreateProjectileToStartObjects(bool CreateOne) {
    engine::GameObject* graphic = projToStartPosGraphic.GameObject();
    // With useOriginalProjectilePTS no separate object is made for the trip to the start position,
    // so this pool stays empty.
    if (!abilityEnabled || !useProjectileToStartPosition || useOriginalProjectilePTS || !graphic) return nullptr;
    engine::GameObject* last = nullptr;
    const int count = CreateOne ? 1 : CountFor(projToStartPosDuration + 3.0f);
    for (int made = 0; made < count; ++made) {
        last = Instance(*graphic, projToStartPosSubGraphic.GameObject());
        last->name = "QOR*_PTS_" + name;
        // These parts are added before parking, so an object taken from the pool is already
        // complete. Gravity is off so that it does not pull the object down, and the hover waits
        // disabled.
        last->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        last->AddComponent<QOR_ObjectToDestination>();
        last->AddComponent<QOR_Hover>()->enabled = false;
        QOR_Utilities::PoolObject(last);
        projectileToStartPool.emplace_back(last);
    }
    return last;
}

engine::GameObject* QOR_Ability::CreateInitiatingObjects(bool CreateOne) {
    engine::GameObject* graphic = initiatingGraphic.GameObject();
    if (!abilityEnabled || !useInitiatingAesthetics || !graphic) return nullptr;
    return FillPool(initiatingPool, CreateOne ? 1 : CountFor(initiatingAestheticDuration + 3.0f), graphic,
                    initiatingSubGraphic.GameObject());
}

engine::GameObject* QOR_Ability::CreateInitiatingAdditionalObjects(bool CreateOne) {
    engine::GameObject* graphic = initiatingGraphic.GameObject();
    if (!abilityEnabled || !useInitiatingAesthetics || !graphic || additionalStartingPositions.empty()) return nullptr;
    // Uses the same graphics as the initiating pool, but the size follows the number of extra
    // start positions: two positions make 2 + 3 = 5 objects.
    const int count = CreateOne ? 1 : static_cast<int>(additionalStartingPositions.size()) + 3;
    return FillPool(initiatingAdditionalPool, count, graphic, initiatingSubGraphic.GameObject());
}

// Made one at a time even while disabled: a stage that finds the pool empty must still fire.
engine::GameObject* QOR_Ability::CreateAbilityObjects(bool CreateOne) {
    // A ray cast gets no objects at all, not even a top-up. Being disabled blocks only the full
    // fill.
    if (abilityType == AbilityType::RayCast || (!CreateOne && !abilityEnabled)) return nullptr;
    engine::GameObject* graphic = mainGraphic.GameObject();
    if (!graphic)
        graphic = engine::Resources::Load<engine::GameObject>(abilityType == AbilityType::Melee ? kDefaultMelee
                                                                                                : kDefaultProjectile);
    // Reached only when the ability has no graphic of its own and the default cannot be loaded
    // either. Throwing here names the ability at fault, where returning null would look like an
    // ordinary empty pool.
    if (!graphic)
        throw std::runtime_error("Main Particle has not been entered for the QOR ability: " + name +
                                 " and the default mainGraphic can not be found from resources. Please add a "
                                 "mainGraphic to prevent game errors.");
    // The size is the lifetime plus 4, rounded up: 10 s gives 14 objects, and 2.5 s gives 6.5 and
    // so 7.
    int count = CreateOne ? 1 : CountFor(duration + 4.0f);
    // A cap replaces both counts above, the top-up's single object included. With maxActiveAtOnce
    // at 2, each call makes 3 objects, one more than may be active.
    if (limitActiveAtOnce) count = maxActiveAtOnce + 1;
    engine::GameObject* last = nullptr;
    for (int made = 0; made < count; ++made) {
        last = MakeAbilityObject(*graphic, subGraphic.GameObject());
        abilityPool.emplace_back(last);
    }
    return last;
}

engine::GameObject* QOR_Ability::MakeAbilityObject(engine::GameObject& Template, engine::GameObject* Child) {
    engine::GameObject* obj = engine::Instantiate(Template);
    obj->name = std::string(QOR_Utilities::kToolkitObjectMark) + name;
    // Colliders go on before the sub graphic is attached, so the loop below reaches only the
    // children that came with the template. Attaching the sub graphic earlier would give it a
    // collider too.
    if (addAbilityCollider && applyColliderSettingsToParent)
        obj->AddComponent<engine::SphereCollider>()->enabled = false;
    if (addAbilityCollider && applyColliderSettingsToChildren)
        for (engine::Transform* child : obj->transform()->children())
            child->gameObject()->AddComponent<engine::SphereCollider>();
    // Unlike Instance, this leaves the child with whatever name Instantiate gives it.
    if (Child)
        engine::Instantiate(*Child, obj->transform()->position(), obj->transform()->rotation(), obj->transform());
    QOR_Utilities::PoolObject(obj);
    // The object is already parked and inactive by now, so its components are added without it
    // ever being live in the scene.
    AddAbilityObjectComponents(*obj);
    return obj;
}

// The projectile and its travel, and a custom travel named by data; all wait switched off.
// The projectile knows its ability from the start, so an object taken early (to wait at the
// start point) can still end through it.
void QOR_Ability::AddAbilityObjectComponents(engine::GameObject& Obj) {
    // A projectile that came with the template is reused as it is, and the ability link below is
    // set either way.
    auto* projectile = Obj.GetComponent<QOR_Projectile>();
    if (!projectile) {
        projectile = Obj.AddComponent<QOR_Projectile>();
        projectile->enabled = false;
    }
    // lock() gives null instead of throwing when no shared pointer owns this ability.
    // DestroyObject checks for that null and then parks the object itself.
    projectile->ability = weak_from_this().lock();
    if (!Obj.GetComponent<QOR_ProjectileTravel>()) Obj.AddComponent<QOR_ProjectileTravel>()->enabled = false;
    if (travelType == TravelType::CustomScript) {
        if (engine::Object* script = customTravelScript.Object()) {
            const auto* asset = dynamic_cast<engine::Asset*>(script);
            const auto* scene = dynamic_cast<engine::GameObject*>(script);
            // The script reference may be an asset or a game object; only its name matters, and it
            // must match a registered component type. A name that finds none adds nothing and
            // raises no error.
            const std::string typeName = asset ? asset->name : scene ? scene->name : std::string();
            const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
            if (type && type->isComponent)
                if (auto* behaviour = dynamic_cast<engine::Behaviour*>(Obj.AddComponent(*type)))
                    behaviour->enabled = false;
        }
    }
    // Checked last, so a body brought by the template or by one of the components above is kept
    // and no second one is added.
    if (!Obj.GetComponent<engine::Rigidbody>()) Obj.AddComponent<engine::Rigidbody>();
}

// Replaces each effect that links to a global element with this ability's own copies of that
// element's effects, keeping the order. For example, a plain effect, a link to an element of two
// and another plain effect come back as four entries.
EffectList QOR_Ability::ExpandGlobalEffects(const EffectList& Effects) {
    EffectList expanded;
    for (const EffectPtr& effect : Effects) {
        if (!effect) continue;
        QOR_GlobalElement* element = effect->globalEffect.get();
        if (!element) {
            // An effect with no link passes through unchanged. One whose link is set but leads to
            // no element is dropped from the result.
            if (!effect->globalEffect.assigned()) expanded.push_back(effect);
            continue;
        }
        // Copies are kept per linking effect, compared by pointer, so repeated calls return the
        // same Effect objects along with the pools they hold. Later edits to the element do not
        // reach copies already held.
        auto held = std::find_if(globalEffectCopies.begin(), globalEffectCopies.end(),
                                 [&](const auto& entry) { return entry.first == effect; });
        if (held == globalEffectCopies.end()) {
            EffectList copies;
            for (const EffectPtr& source : element->ElementEffects) {
                // One level only: an element's own links stand for nothing.
                if (!source || source->globalEffect.assigned()) continue;
                auto copy = std::make_shared<Effect>(engine::Json::Copy(*source));
                // The copy must not list the source's pooled objects, or clearing one pool would
                // destroy objects that the other still uses.
                copy->effectPool.clear();
                copies.push_back(std::move(copy));
            }
            held = globalEffectCopies.insert(globalEffectCopies.end(), {effect, std::move(copies)});
        }
        expanded.insert(expanded.end(), held->second.begin(), held->second.end());
    }
    return expanded;
}

// The first health effect with a graphic, else the first effect with one.
const Effect* QOR_Ability::EndGraphicEffect() {
    // This list is local, so the returned raw pointer stays valid only while something else owns
    // the effect. The lambda below dereferences every entry, so the list must hold no nulls.
    const EffectList pooled = PooledEffects();
    const auto hasGraphic = [](const EffectPtr& e) { return e->effectGraphic.GameObject() != nullptr; };
    for (const EffectPtr& effect : pooled)
        if (effect->KindName() == "AdjustHealth" && hasGraphic(effect)) return effect.get();
    const auto any = std::find_if(pooled.begin(), pooled.end(), hasGraphic);
    return any == pooled.end() ? nullptr : any->get();
}

engine::GameObject* QOR_Ability::CreateAbilityEndObjects(bool CreateOne) {
    if (!abilityEnabled || !useAbilityEndAesthetics) return nullptr;
    // When the ability asks for an effect's graphic and no effect has one, nothing is made;
    // abilityEndGraphic is not used as a fallback. Only the sub graphic falls back, a few steps
    // down.
    const Effect* source = abilityEndUseEffectGraphic ? EndGraphicEffect() : nullptr;
    engine::GameObject* graphic = source                       ? source->effectGraphic.GameObject()
                                  : abilityEndUseEffectGraphic ? nullptr
                                                               : abilityEndGraphic.GameObject();
    if (!graphic) return nullptr;
    engine::GameObject* child = source ? source->effectChildGraphic.GameObject() : nullptr;
    if (!child) child = abilityEndSubGraphic.GameObject();
    return FillPool(abEndPool, CreateOne ? 1 : CountFor(abEndAestheticDuration + 3.0f), graphic, child);
}

void QOR_Ability::CreateEffectObjects() {
    for (const EffectPtr& effect : PooledEffects()) effect->CreateEffectObjects(false);
}

engine::GameObject* QOR_Ability::CreateSpawnedObjects(bool CreateOne) {
    engine::GameObject* graphic = spawningObject.GameObject();
    if (!abilityEnabled || !spawnObject || !graphic) return nullptr;
    // The pool size is fixed at 7, since no duration is involved, and spawned objects take no sub
    // graphic.
    return FillPool(spawnPool, CreateOne ? 1 : 7, graphic, nullptr);
}

// Cleared objects are destroyed: the pool root survives scene loads, so parking them there
// would pile up a new set on every controller reload.
void QOR_Ability::ClearPool(ObjectList& Pool) {
    // An object may have been destroyed elsewhere while the pool still lists it, so empty
    // references are skipped.
    for (const auto& obj : Pool)
        if (obj) engine::Destroy(obj.get());
    Pool.clear();
}

void QOR_Ability::ClearObjectPools() {
    // A new pool has to be added to this list as well, or its objects stay behind under the pool
    // root when the ability is cleared.
    for (ObjectList* pool : {&abilityPool, &initiatingPool, &initiatingAdditionalPool, &scrollActivatePool,
                             &reloadAbilityPool, &preparingPool, &projectileToStartPool, &abEndPool, &spawnPool})
        ClearPool(*pool);
    for (const EffectPtr& effect : PooledEffects()) ClearPool(effect->effectPool);
    // The shown graphics are objects from these pools, so their entries would otherwise point at
    // destroyed objects.
    activeGraphics.clear();
}

// Ends an object after Delay + DetachDelay seconds by returning it to the pool, not by destroying
// it. With a Delay of 1 and a DetachDelay of 0.5 it goes back after 1.5 s. The routine uses this
// while it waits, so the ability must outlive it.
engine::Routine QOR_Ability::DestroyObject(engine::Ref<engine::GameObject> Obj, float Delay, bool PauseDelayOnHitStop,
                                           bool DetachFromParentAfterDelay, float DetachDelay) {
    if (!Obj) co_return;
    co_await QOR_Utilities::HitStopCountdown(
        std::max(0.0f, Delay + DetachDelay), [this, PauseDelayOnHitStop] { return PauseDelayOnHitStop && hitStopCurrentlyActive; },
        [Obj] { return !Obj; },
        [Obj, Delay, DetachFromParentAfterDelay](float Remaining) {
            // Detaching happens at the first countdown step where no more than Delay is left. For
            // 1 + 0.5 s that is never before 0.5 s, and it can be later, depending on where the
            // steps fall.
            if (DetachFromParentAfterDelay && Remaining <= Delay) Obj->transform()->SetParent(nullptr, true);
        });
    // The object can be destroyed during the wait, for example by ClearPool, so it is checked
    // again before use.
    if (!Obj) co_return;
    // An ability object ends through its ability (end graphic, toggle, melee bookkeeping).
    if (auto* projectile = Obj->GetComponent<QOR_Projectile>(); projectile && projectile->ability) {
        projectile->SoftDestroy();
        // SoftDestroy has dealt with the object, so returning here keeps it from being parked a
        // second time below.
        co_return;
    }
    // The entry goes before the object is parked, so activeGraphics does not list something that
    // is back in the pool and may be reused.
    std::erase_if(activeGraphics, [&](const auto& shown) { return shown.get() == Obj.get(); });
    QOR_Utilities::PoolObject(Obj.get());
}

// Turns the ability on after the delay, and off again after enableDuration if one is set. It calls
// none of the pool fills itself.
engine::Routine QOR_Ability::Enable(float delay, EntityPtr Originator) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    abilityEnabled = true;
    if (Originator && scrollAbility) {
        scrollAbilityAesthetic(ActivateGraphic(Originator, AbilityGraphicType::ScrollAbilityDeactivation, true, 0));
        co_await engine::NextFrame{};
    }
    // A duration of 0 means enabled with no end. Otherwise the time runs from the enabling, not
    // from the call: a delay of 2 and a duration of 5 end at about 7 s.
    if (enableDuration == 0.0f) co_return;
    co_await engine::WaitForSeconds{enableDuration};
    Disable(Originator);
}

void QOR_Ability::Disable(EntityPtr Originator) {
    if (scrollAbility) {
        // Swapping needs another scroll ability to move to, so the only one left goes to the other
        // branch and just has its graphic put away.
        if (Originator && Originator->currentScrollAbility().get() == this && Originator->ScrollAbilityCount() > 1) {
            Originator->EquipNextScrollAbility(false);
        } else if (scrollAbilityAesthetic()) {
            QOR_Utilities::mbSurrogate().StartCoroutine(
                DestroyObject(_scrollAbilityAesthetic, 0.0f, false, false, 0.0f));
        }
    }
    // Cleared last, so the ability still counts as enabled while the next one is being equipped.
    // The pools keep their objects.
    abilityEnabled = false;
}

}  // namespace QORToolkit
