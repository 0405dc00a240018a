/*
 * Carries an ability's object from activation to removal: it prepares the colliders, takes
 * contacts, applies the ability's effects and then bounces, attaches or ends. Physics callbacks,
 * relayed contacts and the stay pass in Update all lead to ActivateCollision, which filters them
 * through CorrectCollision, reads from the ability's impact setting whether the hit may destroy or
 * bounce, and hands over to CollideHandler. The ability must be set before the object is enabled,
 * because OnEnable does nothing without one. Except for SoftDestroy, endings run through the
 * DestroyProjectile coroutine, which waits, starts the splash and then has the ability disable the
 * object.
 */
#include "combat/abilities/qor_projectile.h"

#include <algorithm>
#include <utility>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_projectile_travel.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_terrain.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/core/transform.h"
#include "engine/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

namespace {

// Seconds between sending the travel component to a bounce target and making that target
// `targetObj`.
constexpr float kBounceSettle = 0.2f;
// Multiplied by the hit object's local x scale, this limits how far from a bone's axis an attached
// projectile may sit.
constexpr float kBoneReachFactor = 0.1f;


bool NamedAsToolkit(const engine::GameObject* Obj) { return Obj && QOR_Utilities::IsToolkitObject(*Obj); }

// The toolkit check comes first, so a projectile component on an object that fails it is not
// found.
QOR_Projectile* ProjectileOn(engine::GameObject* Obj) {
    return NamedAsToolkit(Obj) ? Obj->GetComponent<QOR_Projectile>() : nullptr;
}

// A carried entity forwards its own contacts here.
void RelayContact(engine::GameObject& Projectile, engine::GameObject* CollidedObject, CollisionType Type,
                  engine::Vector3 HitPoint) {
    // An object without a projectile component is ignored. The contact then passes the same checks
    // as one the projectile received itself.
    if (auto* projectile = Projectile.GetComponent<QOR_Projectile>())
        projectile->ActivateCollision(CollidedObject, Type, HitPoint);
}

bool SameCaster(const QOR_Projectile& A, const QOR_Projectile& B) { return A.originator == B.originator; }

}  // namespace

// ---------------------------------------------------------------- life

void QOR_Projectile::Awake() {
    meTransform = transform();
    meRigidbody = GetComponent<engine::Rigidbody>();
    // The hook is shared by all projectiles. Each Awake stores the same function, which finds its
    // projectile from the object it is given, so storing it again changes nothing.
    QOR_StateManager::ActivateProjectileCollision = &RelayContact;
}

// Resets what an earlier activation left behind, then builds the colliders and starts the timers.
// Gravity is switched off first and comes back only through the delayed ApplyGravity call.
void QOR_Projectile::OnEnable() {
    if (!ability) return;
    if (!meRigidbody) meRigidbody = GetComponent<engine::Rigidbody>();
    collidingEntities.clear();
    if (engine::Rigidbody* body = meRigidbody.get()) {
        body->SetVelocity(engine::Vector3(0.0f));
        body->SetAngularVelocity(engine::Vector3(0.0f));
        body->useGravity = false;
    }
    // Update switches collisions on again once the ability reports its trigger as pressed.
    if (ability->enableCollisionAfterKeyPress) collisionEnabled = false;
    bounceCounter = 0;
    lastRecordedOnStayCollision = 0.0f;
    // OnDisable can stop SplashMe while it waits to clear `splashColliding`, so the flag is
    // cleared here as well.
    splashColliding = colliderAdded = false;
    GatherColliders();
    // If the collider is still disabled, an ability with `addAbilityCollider` gets its setup
    // later, from FixedUpdate.
    if (meCollider && meCollider->enabled) SetUpColliders();
    // The call is registered under a name so that DisableGravity can cancel just this one.
    if (ability->applyGravity) Invoke("ApplyGravity", ability->applyGravityDelay, [this] { ApplyGravity(); });
    abilitySecondsPrepared = ability->GetCurrentAbilitySecondsPrepared();
    if (ability->duration > 0.0f) {
        // The global adjustment works on the result of the projectile's own adjustment, not on the
        // raw duration. A duration of 0 or less starts no timer, and the projectile lives until
        // something else ends it.
        const float own = QOR_Utilities::ModifyTimeByPercentage(initiationBaseSpeedAdjustment, ability->duration);
        StartDelayedDestroy(QOR_Utilities::ModifyTimeByPercentage(initiationGlobalSpeedAdjustment, own), nullptr);
    }
    // The first charge falls after one second, so a projectile that ends after 2.5 s is charged
    // twice and one that ends within the first second not at all. Both callbacks check the
    // ability's settings themselves.
    InvokeRepeating("ReduceManaWhilstActive", 1.0f, 1.0f, [this] { ReduceManaWhilstActive(); });
    InvokeRepeating("ReduceAmmoWhilstActive", 1.0f, 1.0f, [this] { ReduceAmmoWhilstActive(); });
}

// Stops the timers and every coroutine of this component, including a pending delayed destroy, a
// bounce still settling and a splash waiting for its next frame.
void QOR_Projectile::OnDisable() {
    CancelInvoke();
    StopAllCoroutines();
}

void QOR_Projectile::Update() {
    if (!ability) return;
    if (ability->MeleeAttackInterrupted(originator)) StartDelayedDestroy(ability->destroyDelay, nullptr);
    if (ability->abilityType == AbilityType::Melee && ability->meleeKeepRotatingToSelectedTarget && targetObj &&
        originator)
        originator->TurnTo(targetObj.get());
    // Touching entities are recorded even while collisions are off, so after the key press the
    // stay pass can reach those already in contact. The body may have fallen asleep in the
    // meantime and is woken.
    if (!collisionEnabled && ability->EnableCollisionTriggerPressed()) {
        collisionEnabled = true;
        if (engine::Rigidbody* body = meRigidbody.get()) body->WakeUp();
    }
    // Checked here and not at the top, so that a deactivation during the steps above also prevents
    // the stay pass.
    if (!isActiveAndEnabled()) return;
    // An exception from a contact ends this pass and is logged, so it does not leave Update. The
    // pass time was stored before the contacts ran, so the stay interval still applies to the next
    // attempt.
    try {
        OnStayPass();
    } catch (...) {
        engine::Debug::Log("OnStayHandler-crash");
    }
}

void QOR_Projectile::FixedUpdate() {
    if (!ability) return;
    engine::Rigidbody* body = meRigidbody.get();
    if (ability->neverSleep && body && body->IsSleeping()) body->WakeUp();
    // Catches a collider that was enabled after OnEnable. `colliderAdded` keeps the setup from
    // running again on each physics step.
    if (ability->addAbilityCollider && !colliderAdded && meCollider && meCollider->enabled) SetUpColliders();
}

// ---------------------------------------------------------------- colliders

void QOR_Projectile::GatherColliders() {
    // Lists the projectile's own colliders and those of its children, inactive ones included, then
    // adds those of carried objects. A carried object may already be a child, so its colliders are
    // added only if they are not listed yet.
    meColliders.clear();
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>(true))
        meColliders.emplace_back(collider);
    for (const auto& carried : surroundingObjects) {
        if (!carried) continue;
        for (engine::Collider* collider : carried->GetComponentsInChildren<engine::Collider>(true)) {
            const bool listed = std::any_of(meColliders.begin(), meColliders.end(),
                                            [&](const auto& known) { return known.get() == collider; });
            if (!listed) meColliders.emplace_back(collider);
        }
    }
    engine::Collider* own = GetComponent<engine::Collider>();
    // Prefers the collider on the projectile's own object, then the first one listed; with no
    // colliders at all it is null, and the setup is skipped.
    meCollider = own ? own : meColliders.empty() ? nullptr : meColliders.front().get();
}

// The ability's "parent" setting means the projectile's own object; colliders on any other object
// follow the "children" setting.
bool QOR_Projectile::InScope(const engine::Collider& Collider) const {
    return Collider.gameObject() == gameObject() ? ability->applyColliderSettingsToParent
                                                 : ability->applyColliderSettingsToChildren;
}

// Shapes the colliders first, then registers the pairs that must not touch, and sets the layer
// last. The pairing loop skips disabled colliders, so it has to come after the scope decision that
// enables or disables them.
void QOR_Projectile::SetUpColliders() {
    const QOR_Ability& a = *ability;
    if (a.addAbilityCollider) {
        for (engine::SphereCollider* sphere : gameObject()->GetComponentsInChildren<engine::SphereCollider>(true)) {
            if (QOR_Utilities::IsSurroundingObject(*sphere->gameObject()) || !InScope(*sphere)) continue;
            sphere->SetCenter(a.colliderOffset);
            sphere->SetRadius(a.colliderRadius);
            // The length of the renderer's extents replaces the configured radius: extents of (1,
            // 2, 2) give a radius of 3. The renderer is the one on the projectile's own object,
            // even for spheres on children.
            if (const auto* renderer = a.useGraphicRadius ? GetComponent<engine::Renderer>() : nullptr)
                sphere->SetRadius(glm::length(renderer->bounds().extents()));
        }
        for (const auto& collider : meColliders) {
            if (!collider || QOR_Utilities::IsSurroundingObject(*collider->gameObject())) continue;
            // Colliders out of scope are disabled, not just left alone. Those of surrounding
            // objects were skipped above and keep their own state.
            const bool inScope = InScope(*collider);
            if (inScope) collider->SetIsTrigger(a.useColliderTrigger);
            collider->enabled = inScope;
        }
    }
    std::vector<engine::Collider*> caster;
    if (originator && originator->HasQORStateManager()) {
        caster = originator->GetQORStateManagerObject()->GetComponentsInChildren<engine::Collider>(true);
    } else if (originator && originator->HasQORController()) {
        caster = originator->GetQORControllerObject()->GetComponentsInChildren<engine::Collider>(true);
    }
    // An ability that travels on its caster or may affect it needs contact with the caster, so
    // those pairs stay active.
    const bool ignoreCaster = a.travelType != TravelType::Self && !a.affectOriginObject;
    // With DestroyOnTerrainOnly the terrain is what ends the projectile, so the ignore setting is
    // overruled there.
    engine::Collider* terrain = a.ignoreActiveTerrain && a.impactDestroy != ImpactDestroy::DestroyOnTerrainOnly
                                    ? ActiveTerrainCollider()
                                    : nullptr;
    for (const auto& own : meColliders) {
        if (!own || !own->enabled) continue;
        for (const auto& other : meColliders)
            if (other && other.get() != own.get() && other->enabled) engine::Physics::IgnoreCollision(*own, *other);
        if (terrain) engine::Physics::IgnoreCollision(*own, *terrain);
        if (!ignoreCaster) continue;
        for (engine::Collider* c : caster)
            if (c->enabled) engine::Physics::IgnoreCollision(*own, *c);
    }
    // A layer below 0 means none was chosen or found, and the objects keep theirs. Only direct
    // children are changed along with the projectile; deeper descendants keep their layer.
    const int layer = a.chooseLayer ? engine::LayerMask::NameToLayer(a.abLayer) : -1;
    if (layer >= 0) {
        gameObject()->SetLayer(layer);
        for (engine::Transform* child : transform()->children()) child->gameObject()->SetLayer(layer);
    }
    colliderAdded = true;
}

// ---------------------------------------------------------------- contacts

void QOR_Projectile::OnCollisionEnter(const engine::Collision& Contact) {
    // The entity is recorded before the contact is judged, so the stay pass knows it even when
    // this enter event is rejected. A collision without contact points reports the world origin as
    // its hit point.
    AddCollidingEntity(Contact.gameObject);
    ActivateCollision(Contact.gameObject, CollisionType::OnEnter,
                      Contact.contacts.empty() ? engine::Vector3(0.0f) : Contact.contacts.front().point);
}

void QOR_Projectile::OnCollisionExit(const engine::Collision& Contact) {
    RemoveCollidingEntity(Contact.gameObject);
    ActivateCollision(Contact.gameObject, CollisionType::OnExit,
                      Contact.contacts.empty() ? engine::Vector3(0.0f) : Contact.contacts.front().point);
}

void QOR_Projectile::OnTriggerEnter(engine::Collider& Other) {
    AddCollidingEntity(Other.gameObject());
    // A trigger event carries no contact point, so the projectile's own position stands in for it.
    ActivateCollision(Other.gameObject(), CollisionType::OnEnter, transform()->position());
}

void QOR_Projectile::OnTriggerExit(engine::Collider& Other) {
    RemoveCollidingEntity(Other.gameObject());
    ActivateCollision(Other.gameObject(), CollisionType::OnExit, transform()->position());
}

void QOR_Projectile::OnParticleCollision(engine::GameObject& Other) {
    // Particle hits are not recorded as touching entities and therefore lead to no stay contacts.
    ActivateCollision(&Other, CollisionType::Particle, engine::Vector3(0.0f));
}

// Keeps one entry per entity, so an entity touching with several colliders is handled once per
// stay pass.
void QOR_Projectile::AddCollidingEntity(engine::GameObject* Obj) {
    if (!Obj || !Obj->activeInHierarchy()) return;
    EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Obj);
    if (std::find(collidingEntities.begin(), collidingEntities.end(), entity) == collidingEntities.end())
        collidingEntities.push_back(std::move(entity));
}

void QOR_Projectile::RemoveCollidingEntity(engine::GameObject* Obj) {
    if (!Obj || !Obj->activeInHierarchy()) return;
    std::erase(collidingEntities, QOR_Utilities::GetStaticQOREntity(Obj));
}

// Looks at the object itself, its direct parent and the root of its hierarchy, in that order.
// Levels between the parent and the root are not searched.
QOR_Projectile* QOR_Projectile::FindProjectileObject(engine::GameObject* Obj) {
    if (!Obj) return nullptr;
    if (QOR_Projectile* own = ProjectileOn(Obj)) return own;
    engine::Transform* parent = Obj->transform()->parent();
    if (QOR_Projectile* up = parent ? ProjectileOn(parent->gameObject()) : nullptr) return up;
    return ProjectileOn(Obj->transform()->root()->gameObject());
}

// Central entry for each kind of contact. It drops the contact when the projectile is inactive or
// has no ability or caster, then validates it and turns the impact setting into two permissions
// for CollideHandler.
void QOR_Projectile::ActivateCollision(engine::GameObject* CollidedObj, CollisionType Type, engine::Vector3 HitPoint) {
    if (!isActiveAndEnabled() || !ability || !originator || !CollidedObj) return;
    const std::string& name = ability->name;
    diagnostic_.assign(name).append(" Collided with: ").append(CollidedObj->name);
    originator->AddToDiagnosticLog(diagnostic_);
    if (!CorrectCollision(CollidedObj, Type)) return;
    diagnostic_.assign(CollidedObj->name)
        .append(" collision validated. Object meets criteria for collision with ")
        .append(name);
    originator->AddToDiagnosticLog(diagnostic_);
    const bool projectile = FindProjectileObject(CollidedObj) != nullptr;
    const bool stateManager = QOR_Utilities::GetStaticQOREntity(CollidedObj)->HasQORStateManager();
    // `destroy` only permits the ending: CollideHandler tries a bounce and an attachment first.
    // The two settings that clear `bounce` rule bouncing out altogether.
    bool destroy = true;
    bool bounce = true;
    switch (ability->impactDestroy) {
        case ImpactDestroy::DestroyOnAll:
            break;
        case ImpactDestroy::DestroyOnQORProjectiles:
            destroy = projectile, bounce = false;
            break;
        case ImpactDestroy::DestroyOnQORStateManagers:
            destroy = stateManager;
            break;
        case ImpactDestroy::DestroyOnAllQOR:
            destroy = projectile || stateManager;
            break;
        case ImpactDestroy::DestroyOnAllNotQOR:
            destroy = !projectile && !stateManager;
            break;
        case ImpactDestroy::DestroyOnTargetOnly:
            destroy = CollidedObj == targetObj.get();
            break;
        case ImpactDestroy::DestroyOnTerrainOnly:
            destroy = IsActiveTerrain(CollidedObj);
            break;
        case ImpactDestroy::DontDestroy:
            // Another projectile is passed through without any effect here. Other objects still
            // receive the effects and may cause a bounce or an attachment.
            if (projectile) return;
            destroy = false;
            break;
        case ImpactDestroy::DestroyOnAllNotQORProjectile:
            destroy = !projectile, bounce = false;
            break;
        default:
            return;
    }
    CollideHandler(CollidedObj, HitPoint, destroy, bounce);
}

// Decides whether a contact counts, starting with the cheap switches and leaving tag and entity
// lookups to the end. It expects `ability` and `originator` to be set and does not check them.
bool QOR_Projectile::CorrectCollision(engine::GameObject* Obj, CollisionType Type) {
    const QOR_Ability& a = *ability;
    if (!collisionEnabled) return false;
    switch (Type) {
        case CollisionType::OnEnter:
            if (!a.onEnter) return false;
            break;
        case CollisionType::OnStay:
            if (!a.onStay) return false;
            break;
        case CollisionType::OnExit:
            if (!a.onExit) return false;
            break;
        case CollisionType::Particle:
            if (!a.particleCollision) return false;
            break;
        case CollisionType::None:
            // `None` marks a hit without a contact event, as from a splash or a bounce that found
            // no target. It counts if the ability reacts to at least one kind of contact.
            if (!(a.onEnter || a.onStay || a.onExit || a.particleCollision)) return false;
            break;
    }
    if (!PassesAbilityObjectIgnores(Obj)) return false;
    // Repeats the rule behind the ignored pairs of SetUpColliders, since relayed contacts need not
    // come from the colliders paired there.
    if (!a.affectOriginObject && a.travelType != TravelType::Self && originator->OriginatorLinkedToGameObject(Obj))
        return false;
    if (!a.abilityIgnoreTag.empty() &&
        QOR_Utilities::ObjectHasTag(Obj, QOR_Utilities::ConvertTags(*originator, a.abilityIgnoreTag)))
        return false;
    if (!a.abilityRequiredTag.empty() &&
        !QOR_Utilities::ObjectHasTag(Obj, QOR_Utilities::ConvertTags(*originator, a.abilityRequiredTag)))
        return false;
    const bool targeted = a.travelType == TravelType::SelectedTarget || a.travelType == TravelType::Self ||
                          a.travelType == TravelType::NearestTag;
    // A splash is meant to reach others than the target, so the restriction is lifted while
    // `splashColliding` is set. For other travel types `affectOnlyTarget` has no effect.
    if (targeted && a.affectOnlyTarget && !splashColliding && Obj != targetObj.get()) return false;
    const EntityPtr entity = QOR_Utilities::GetStaticQOREntity(Obj);
    return !(entity->HasQORStateManager() && entity->ignoringAbilityCollision() && !a.overrideIgnoreAbilityCollision);
}

// The other object's own setting may insist on a collision; otherwise this one's decides.
bool QOR_Projectile::PassesAbilityObjectIgnores(engine::GameObject* Obj) {
    const QOR_Projectile* other = FindProjectileObject(Obj);
    if (!other) return true;
    const bool same = SameCaster(*this, *other);
    using I = AbilityCollisionIgnores;
    // A projectile without an ability counts as IgnoreAll, which insists on nothing and leaves the
    // decision to this side. If this ability ignores all but the other has
    // AlwaysCollideSelfAbilities and shares the caster, the collision still counts.
    const I theirs = other->ability ? other->ability->abilityCollisionIgnores : I::IgnoreAll;
    if (theirs == I::AlwaysCollideAll || (theirs == I::AlwaysCollideForeignAbilities && !same) ||
        (theirs == I::AlwaysCollideSelfAbilities && same))
        return true;
    // Seen from this side, an "always collide" setting for one group also excludes the other
    // group: AlwaysCollideSelfAbilities acts here like IgnoreForeignAbilities.
    switch (ability->abilityCollisionIgnores) {
        case I::IgnoreForeignAbilities:
        case I::AlwaysCollideSelfAbilities:
            return same;
        case I::IgnoreSelfAbilities:
        case I::AlwaysCollideForeignAbilities:
            return !same;
        case I::AlwaysCollideAll:
        case I::IgnoreNone:
            return true;
        case I::IgnoreAll:
            return false;
    }
    return false;
}

// ---------------------------------------------------------------- impact

void QOR_Projectile::CollideHandler(engine::GameObject* CollidedObj, engine::Vector3 HitPoint, bool Destroy,
                                    bool Bounce) {
    const QOR_Ability& a = *ability;
    // Applying effects may destroy the object that was hit. The reference shows that afterwards,
    // and the method then stops before using the object again.
    const engine::Ref<engine::GameObject> collided = CollidedObj;
    ApplyEffectsTo(CollidedObj, HitPoint, false);
    if (a.projectileAffectSurroundingObject)
        for (const auto& collider : ColliderList(meColliders))
            if (collider && QOR_Utilities::IsSurroundingObject(*collider->gameObject()))
                ApplyEffectsTo(collider->gameObject(), engine::Vector3(0.0f), false);
    if (!collided) return;
    // At most one of bounce, attachment and destruction is chosen, in that order. An attachment
    // also needs a projectile without a parent and a successful roll.
    if (Bounce && CanBounceFrom(CollidedObj)) {
        StartCoroutine(BounceHandler(collided, engine::Vector3(0.0f)));
    } else if (a.attachToObjectOnImpact && !transform()->parent() &&
               QOR_Utilities::DiceRoll(a.attachToObjectProbabilityMinValue, a.attachToObjectProbabilityMaxValue)) {
        Attach(CollidedObj, HitPoint);
    } else if (Destroy &&
               !QOR_Utilities::ObjectHasTag(CollidedObj, QOR_Utilities::ConvertTags(*originator, a.destroyIgnoreTag))) {
        // Hitting a toolkit object ends the projectile without the configured delay.
        StartDelayedDestroy(NamedAsToolkit(CollidedObj) ? 0.0f : a.destroyDelay, CollidedObj);
    }
    ImpactReactions(CollidedObj, ImpactGatePasses(CollidedObj));
}

// Passes when either the caster or the object hit has one of the required tags, or when none are
// required. Only the game speed change and the camera shake depend on the result.
bool QOR_Projectile::ImpactGatePasses(engine::GameObject* CollidedObj) {
    const auto& tags = ability->globalImpactRequiredTag;
    if (tags.empty()) return true;
    const auto converted = QOR_Utilities::ConvertTags(*originator, tags);
    return QOR_Utilities::ObjectHasTag(originator->gameObject(), converted) ||
           QOR_Utilities::ObjectHasTag(CollidedObj, converted);
}

void QOR_Projectile::ImpactReactions(engine::GameObject* CollidedObj, bool GateHolds) {
    QOR_Ability& a = *ability;
    const EntityPtr hit = QOR_Utilities::GetStaticQOREntity(CollidedObj);
    if (a.spawnObjectOnCollide)
        a.ActivateGraphicAtPosition(AbilityPositionGraphicType::SpawnObject, CollidedObj->transform()->position(),
                                    CollidedObj->transform()->rotation());
    if (GateHolds && a.modifyGameSpeedOnImpact)
        originator->ModifyGameSpeed(a.modifyGameSpeedOnImpactSpeedFactor, a.modifyGameSpeedOnImpactDuration,
                                    a.modifyGameSpeedOnImpactDelay);
    // Hit stop and camera shake run on the surrogate because coroutines of this component end when
    // the projectile is disabled, which often follows the impact.
    auto& host = QOR_Utilities::mbSurrogate();
    if (a.enableHitStopOnImpact) host.StartCoroutine(a.ActivateHitStop(originator, hit));
    if (GateHolds && a.shakeCameraOnImpact)
        host.StartCoroutine(originator->ShakeCamera(a.shakeCameraOnImpactDuration, a.shakeCameraOnImpactAmount,
                                                    a.shakeCameraOnImpactSpeed, a.shakeCameraOnImpactDelay));
    if (a.shakeEntityOnImpact && hit->HasQORStateManager())
        hit->ShakeEntity(a.shakeEntityOnImpactShakeAmount, a.shakeEntityOnImpactShakeDecay,
                         a.shakeEntityOnImpactShakeDelay);
    if (a.switchColorOnImpact && hit->HasQORStateManager())
        hit->SwitchEntitiesColor(a.switchColorOnImpactColor, a.switchColorOnImpactDuration, a.switchColorOnImpactDelay,
                                 a.switchColorOnImpactUseEmission);
    if (originator->HasQORController())
        originator->EnableOriginatorsAbilitiesAfterEvent(a.abilityID, AbilityEvent::Collision);
    if (a.comboHitRequired) a.SetComboLock(CollidedObj);
}

void QOR_Projectile::ApplyEffectsTo(engine::GameObject* Obj, engine::Vector3 HitPoint, bool AddedBySplash) {
    // Passes the preparation time stored in OnEnable, so each hit of one activation uses the same
    // value.
    ability->ApplyAbilityEffectsToObject(Obj, originator, gameObject(), HitPoint, AddedBySplash, false,
                                         abilitySecondsPrepared);
}

// Gravity and travel are stopped before the projectile gets its new parent, because either would
// go on moving it away from the spot where it hit.
void QOR_Projectile::Attach(engine::GameObject* CollidedObj, engine::Vector3 HitPoint) {
    if (ability->applyGravity) DisableGravity();
    ToggleProjectileTravel(false);
    engine::Transform* me = transform();
    engine::Transform* bone =
        QOR_Utilities::GetClosestBoneFromPosition(*QOR_Utilities::GetStaticQOREntity(CollidedObj), HitPoint);
    if (bone && ability->attachToObjectNearestBone) {
        const engine::Vector3 at = bone->position();
        me->SetPosition(at);
        me->SetParent(bone, true);
        // Keeps the height of the hit but limits the horizontal distance from the bone. With a
        // scale of 2 the reach is 0.2, so a hit 0.3 and 0.4 away in x and z (distance 0.5) is
        // pulled in to 0.12 and 0.16. The second component of `flat` holds world z.
        const float reach = kBoneReachFactor * CollidedObj->transform()->localScale.x;
        engine::Vector2 flat(HitPoint.x - at.x, HitPoint.z - at.z);
        if (glm::length(flat) > reach) flat = glm::normalize(flat) * reach;
        me->SetPosition(engine::Vector3(at.x + flat.x, HitPoint.y, at.z + flat.y));
    } else {
        me->SetParent(CollidedObj->transform(), true);
    }
    // Moves back along the projectile's own z axis, so a larger factor leaves more of it sticking
    // out.
    me->Translate(engine::Vector3(0.0f, 0.0f, -ability->attachToObjectStickOutFactor), engine::Space::Self);
}

// ---------------------------------------------------------------- bounce

bool QOR_Projectile::CanBounceFrom(engine::GameObject* Obj) {
    // With a `bounceAmount` of 2 the first two bounces raise the counter to 2, and the third hit
    // falls through to attachment or destruction.
    const QOR_Ability& a = *ability;
    if (!a.bounceMode || bounceCounter >= a.bounceAmount || a.abilityType == AbilityType::Melee) return false;
    return !a.startBounceTagRequired ||
           QOR_Utilities::ObjectHasTag(Obj, QOR_Utilities::ConvertTags(*originator, a.startBounceRequiredTags));
}

bool QOR_Projectile::FitsBounceTarget(engine::GameObject* Obj) {
    switch (ability->bounceTarget) {
        case BounceTarget::NearestQORStateManager:
            return Obj->GetComponent<QOR_StateManager>() != nullptr;
        case BounceTarget::NearestObject:
            return !IsActiveTerrain(Obj) && FindProjectileObject(Obj) == nullptr;
        case BounceTarget::NearestTag:
            return QOR_Utilities::ObjectHasTag(Obj, QOR_Utilities::ConvertTags(*originator, ability->bounceTag));
    }
    return false;
}

// Picks the next target within range, sends the travel component there and changes `targetObj` a
// moment later. The first collider that fits wins, in the order of the query or, with random
// bounce, of the shuffled list.
engine::Routine QOR_Projectile::BounceHandler(engine::Ref<engine::GameObject> CollidedObj, engine::Vector3 HitPoint) {
    const QOR_Ability& a = *ability;
    if (!a.bounceMode || bounceCounter > a.bounceAmount) co_return;
    std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(transform()->position(), a.bounceRange);
    if (a.enableRandomBounce) QOR_Utilities::ShuffleList(found);
    engine::GameObject* next = nullptr;
    for (engine::Collider* collider : found) {
        engine::GameObject* obj = collider->gameObject();
        if (NamedAsToolkit(obj) || obj == CollidedObj.get()) continue;
        if (!a.bounceOnCaster && originator->OriginatorLinkedToGameObject(obj)) continue;
        if (!FitsBounceTarget(obj)) continue;
        next = obj;
        break;
    }
    if (!next) {
        // Using up the bounces makes CanBounceFrom refuse, so the repeated collision goes on to
        // attachment or destruction instead of searching for a target again.
        bounceCounter = a.bounceAmount;
        ActivateCollision(CollidedObj.get(), CollisionType::None, HitPoint);
        co_return;
    }
    const engine::Ref<engine::GameObject> target = next;
    UpdateMeTarget(next, true, true, a.bouncePositionOffset, a.bouncePositionForwardOffset,
                   a.bouncePositionRightOffset);
    ++bounceCounter;
    // Until this wait is over, checks against `targetObj`, such as `affectOnlyTarget`, still
    // compare with the previous target.
    co_await engine::WaitForSeconds{kBounceSettle};
    targetObj = target;
}

void QOR_Projectile::UpdateMeTarget(engine::GameObject* NewTarget, bool ContinuouslyTurnToDestination,
                                    bool ModifyTargetPositionOffset, engine::Vector3 TargetPositionOffset,
                                    float TargetPositionForwardOffset, float TargetPositionRightOffset) {
    auto* travel = GetComponent<QOR_ProjectileTravel>();
    // Custom travel scripts steer themselves, so neither this method nor ToggleProjectileTravel
    // touches the travel component for them.
    if (!travel || !ability || ability->travelType == TravelType::CustomScript) return;
    if (ModifyTargetPositionOffset) {
        travel->targetOffset = TargetPositionOffset;
        travel->targetForwardOffset = TargetPositionForwardOffset;
        travel->targetRightOffset = TargetPositionRightOffset;
    }
    travel->GoToTarget(NewTarget, ContinuouslyTurnToDestination);
}

void QOR_Projectile::ToggleProjectileTravel(bool Enabled) {
    auto* travel = GetComponent<QOR_ProjectileTravel>();
    if (!travel || !ability || ability->travelType == TravelType::CustomScript) return;
    if (Enabled) {
        travel->travelEnabled = true;
    } else {
        travel->DisableTravel(true);
    }
}

// ---------------------------------------------------------------- end

void QOR_Projectile::Destroy() { StartDelayedDestroy(0.0f, nullptr); }

// Ends the projectile at once, without delay, splash or spawned object. The collider list is
// refreshed first.
void QOR_Projectile::SoftDestroy() {
    if (!ability || !gameObject()->activeInHierarchy()) return;
    GatherColliders();
    DisableProjectile(nullptr);
}

void QOR_Projectile::StartDelayedDestroy(float Delay, engine::GameObject* CollidedObject) {
    // The coroutine runs on this component, so nothing is started for an inactive object. A
    // negative delay is treated as 0 later on.
    if (ability && gameObject()->activeInHierarchy()) StartCoroutine(DestroyProjectile(Delay, CollidedObject));
}

engine::Routine QOR_Projectile::DestroyProjectile(float Delay, engine::Ref<engine::GameObject> CollidedObject) {
    if (!gameObject()->activeInHierarchy()) co_return;
    co_await QOR_Utilities::HitStopCountdown(
        std::max(Delay, 0.0f), [this] { return ability->hitStopCurrentlyActive; }, {});
    while (ability->hitStopCurrentlyActive) co_await engine::NextFrame{};
    // Has to start before DisableProjectile, because disabling the component stops its coroutines
    // and the splash needs the projectile's position.
    StartCoroutine(SplashMe(CollidedObject));
    if (ability->spawnObjectOnDestroy)
        ability->ActivateGraphicAtPosition(AbilityPositionGraphicType::SpawnObject, transform()->position(),
                                           transform()->rotation());
    DisableProjectile(CollidedObject.get());
}

void QOR_Projectile::DisableProjectile(engine::GameObject* CollidedObject) {
    // Calls through a local handle, so the call does not depend on the member staying unchanged
    // while the ability disables this object. The timers are cancelled afterwards, which ends the
    // mana and ammo charges.
    const AbilityPtr owner = ability;
    owner->DisableProjectile(gameObject(), originator, CollidedObject);
    CancelInvoke();
}

// Applies two independent area effects around the projectile, each with its own radius: the
// ability's effects, and a physical push. The object hit directly is left out of the first, having
// had its effects on impact, but the push can still move it.
engine::Routine QOR_Projectile::SplashMe(engine::Ref<engine::GameObject> IgnoredObject) {
    const QOR_Ability& a = *ability;
    splashColliding = true;
    const engine::Vector3 centre = transform()->position();
    const auto linked = [&](engine::GameObject* obj) {
        return !a.affectOriginObject && originator->OriginatorLinkedToGameObject(obj);
    };
    if (a.useDestroySplashEffect) {
        for (const EntityPtr& entity : QOR_Utilities::GetAllQOREntitiesInRange(centre, a.destroySplashRadius, false)) {
            engine::GameObject* obj = entity->gameObject();
            if (!entity->HasQORStateManager() || obj == IgnoredObject.get() || linked(obj)) continue;
            // Splash victims pass the same tag and ignore rules as direct hits, whereas the
            // explosion below checks only the caster link and its own optional tag limit.
            if (CorrectCollision(obj, CollisionType::None)) ApplyEffectsTo(obj, engine::Vector3(0.0f), true);
        }
    }
    if (a.destroySplashExplosion) {
        const auto tags = QOR_Utilities::ConvertTags(*originator, a.destroySplashExplosionAffectTag);
        for (const EntityPtr& entity :
             QOR_Utilities::GetAllQOREntitiesInRange(centre, a.destroySplashExplosionRadius, false)) {
            engine::GameObject* obj = entity->gameObject();
            if (!entity->HasQORStateManager() || linked(obj)) continue;
            if (a.destroySplashExplosionTagLimit && !QOR_Utilities::ObjectHasTag(obj, tags)) continue;
            if (engine::Rigidbody* body = entity->rigidBody())
                body->AddExplosionForce(a.destroySplashExplosionPower, centre, a.destroySplashExplosionRadius,
                                        a.destroySplashExplosionUplift);
        }
    }
    // The flag stays set until the next frame, so contacts arriving in between also escape the
    // target-only restriction.
    co_await engine::NextFrame{};
    splashColliding = false;
}

// ---------------------------------------------------------------- while active

void QOR_Projectile::OnStayPass() {
    if (collidingEntities.empty()) return;
    const float now = engine::Time::time;
    const float interval = ability->onStayInterval;
    // A stored time of 0 means no pass has run yet, so the first one is not held back. With an
    // interval of 0.5, a pass at 10.0 blocks one at 10.4 and allows one at 10.5; an interval of 0
    // allows a pass on every Update.
    if (interval > 0.0f && lastRecordedOnStayCollision > 0.0f && now - lastRecordedOnStayCollision < interval) return;
    lastRecordedOnStayCollision = now;
    // Works on a copy because handling a contact can change `collidingEntities`.
    for (const EntityPtr& entity : std::vector<EntityPtr>(collidingEntities))
        ActivateCollision(entity->gameObject(), CollisionType::OnStay, transform()->position());
}

void QOR_Projectile::ApplyGravity() {
    if (engine::Rigidbody* body = meRigidbody.get()) body->useGravity = true;
}

void QOR_Projectile::DisableGravity() {
    // Also drops a delayed ApplyGravity that has not fired yet; otherwise gravity would start
    // pulling on a projectile that is already attached.
    CancelInvoke("ApplyGravity");
    engine::Rigidbody* body = meRigidbody.get();
    if (body && body->useGravity) body->useGravity = false;
}

// Mana and stats are the controller's and the state manager's; a caster without them pays nothing.
void QOR_Projectile::ReduceManaWhilstActive() {
    if (!ability || !ability->reduceManaWhenActive || !originator) return;
    const QOR_Ability& a = *ability;
    const bool controller = originator->HasQORController();
    const bool stats = a.statCost > 0.0f && originator->HasQORStateManager();
    if (controller) originator->AdjustMana(-a.manaCost);
    if (stats)
        originator->AdjustStatValue(a.statCostName, -a.statCost, a.statCostIntegrationType, CKStatType::Attribute);
    // The balance is read after paying, so a payment that leaves exactly 0 still ends the
    // projectile. The stat is checked only if a positive stat cost was charged.
    const bool noMana = controller && originator->manaValue() <= 0.0f;
    const bool noStat =
        stats && originator->GetStatValue(a.statCostName, a.statCostIntegrationType, CKStatType::Attribute) <= 0.0f;
    if (noMana || noStat) StartDelayedDestroy(a.destroyDelay, nullptr);
}

void QOR_Projectile::ReduceAmmoWhilstActive() {
    if (!ability || !ability->reduceAmmoWhilstActive || !ability->UseAmmo || !originator) return;
    if (!ability->useEquippedWeaponAmmo || !originator->HasQORController()) return;
    // Takes one round per second and ends the projectile as soon as the weapon is empty, including
    // after the last round was paid.
    originator->AdjustEquippedWeaponAmmo(-1, false);
    if (!originator->EquippedWeaponHasAmmo()) StartDelayedDestroy(ability->destroyDelay, nullptr);
}

ENGINE_COMPONENT(QOR_Projectile);

}  // namespace QORToolkit
