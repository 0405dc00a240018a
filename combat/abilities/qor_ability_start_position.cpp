// Where an ability's objects start, and which object anchors them: one rule for the ability's
// own start, the projectile-to-start object and each additional start point.
#include <algorithm>
#include <utility>

#include "combat/abilities/qor_ability.h"
#include "combat/abilities/qor_ability_stage_steps.h"
#include "combat/core/effects/qor_hover.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace QORToolkit {

using AbilityStages::KnownPosition;

namespace {

// Shared by both lookups; the start position test searches the log for this wording.
constexpr const char* kNoAdditionalRecord =
    "Additional Start Position was requested but no additional start position object was provided, defaulting to "
    "start position";

// The settings of one kind of start point.
struct StartSettings {
    StartingPosition position;
    // Borrowed, like the tag below, from the ability or the additional record, so the settings
    // must not outlive either.
    const QOR_GameObjectReference* onObject;
    const std::string* onTag;
    engine::Vector3 offset;
    float forwardOffset;
    float rightOffset;
};

// An additional type with no record falls through to the ability's own start settings, so both
// callers turn that case away before they get here.
StartSettings SettingsFor(const QOR_Ability& Ability, QOR_Ability::AbilityStartPositionType Type,
                          const QOR_Ability::AdditionalStartingPosition* Additional) {
    using T = QOR_Ability::AbilityStartPositionType;
    if (Type == T::AdditionalStartPosition && Additional)
        return {Additional->startingPosition,
                &Additional->startingPositionOnObject,
                &Additional->startingPositionOnTag,
                Additional->startingPositionOffset,
                Additional->startingPositionForwardOffset,
                Additional->startingPositionRightOffset};
    if (Type == T::ProjectileToStartPosition)
        return {Ability.projToStartStartingPosition,      &Ability.projToStartPositionOnObject,
                &Ability.projToStartPositionOnTag,        Ability.projToStartPositionOffset,
                Ability.projToStartPositionForwardOffset, Ability.projToStartPositionRightOffset};
    return {Ability.startingPosition,       &Ability.startingPositionOnObject,     &Ability.startingPositionOnTag,
            Ability.startingPositionOffset, Ability.startingPositionForwardOffset, Ability.startingPositionRightOffset};
}

// The offset is added in world axes, while the two distances follow the anchor's. For an anchor at
// (5, 0, 5) facing +x, an offset of (0, 1, 0) and a forward distance of 2 give (7, 1, 5).
engine::Vector3 WithOffsets(const engine::Vector3& Point, const engine::Transform& Axes,
                            const StartSettings& Settings) {
    return Point + Settings.offset + Axes.forward() * Settings.forwardOffset + Axes.right() * Settings.rightOffset;
}

}  // namespace

// Uses the targets the ability holds at the moment, so Target and OnWorld find an anchor once
// targeting has set them.
engine::GameObject* QOR_Ability::StartAnchor(QOR_IEntity& Originator, StartingPosition Position,
                                             const QOR_GameObjectReference& OnObject, const std::string& OnTag) {
    return PositionAnchor(Originator, Position, target.get(), worldTarget.get(), OnObject, OnTag);
}

// Null means that this position has no anchor, and both start lookups answer it by falling back to
// the originator. A number outside the switch ends in null as well, so a caller that wants to tell
// the two apart has to check the number first.
engine::GameObject* QOR_Ability::PositionAnchor(QOR_IEntity& Originator, StartingPosition Position,
                                                engine::GameObject* Target, engine::GameObject* WorldTarget,
                                                const QOR_GameObjectReference& OnObject, const std::string& OnTag) {
    switch (Position) {
        case StartingPosition::Self:
            return Originator.gameObject();
        case StartingPosition::Target:
            return Target;
        case StartingPosition::OnObject:
            return OnObject.GameObject();
        case StartingPosition::OnWorld:
            return WorldTarget;
        case StartingPosition::CameraCenter: {
            engine::Camera* camera = Originator.Camera();
            return camera ? camera->gameObject() : nullptr;
        }
        case StartingPosition::OnTag:
            // An empty tag counts as no anchor and is turned away before the scene is searched.
            return OnTag.empty() ? nullptr : engine::GameObject::FindWithTag(OnTag);
        case StartingPosition::OnSelfTag:
            return QOR_Utilities::TraverseObjectForTag(Originator, OnTag, true, true);
    }
    return nullptr;
}

// Picks the settings, finds the anchor and applies the offsets. A missing anchor is not treated as
// an error: the originator's position and axes stand in, the offsets still apply and no line is
// logged here.
engine::Vector3 QOR_Ability::GetStartingPosition(EntityPtr Originator, AbilityStartPositionType Type,
                                                 const AdditionalStartingPosition* AdditionalStartPosition) {
    QOR_IEntity& o = *Originator;
    const engine::Transform& self = *o.transform();
    if (Type == AbilityStartPositionType::AdditionalStartPosition && !AdditionalStartPosition) {
        o.AddToDiagnosticLog(kNoAdditionalRecord);
        // The bare position, since there is no record to take offsets from.
        return self.position();
    }
    const StartSettings settings = SettingsFor(*this, Type, AdditionalStartPosition);
    // Without this check a stray number would reach the same fallback through a null anchor, but
    // leave no line in the log.
    if (!KnownPosition(settings.position)) {
        o.AddToDiagnosticLog(name + " Error: ability starting position was not correctly determined.");
        return WithOffsets(self.position(), self, settings);
    }
    const engine::GameObject* anchor = StartAnchor(o, settings.position, *settings.onObject, *settings.onTag);
    if (!anchor) return WithOffsets(self.position(), self, settings);
    const engine::Transform& axes = *anchor->transform();
    // A world start takes its axes from the marker object and its point from the stored pick. With
    // the pick at (0, 0, 10), a marker facing +x and a forward distance of 1, the result is (1, 0,
    // 10). If there is no marker, the pick is not used, as the null anchor has already returned.
    const engine::Vector3 point =
        settings.position == StartingPosition::OnWorld ? worldTargetPosition : axes.position();
    return WithOffsets(point, axes, settings);
}

// Takes the same branches as the position lookup, fallbacks included, so that the object matches
// the computed point. A change to one has to be made in the other.
engine::GameObject* QOR_Ability::GetStartingPositionObject(EntityPtr Originator, AbilityStartPositionType Type,
                                                           const AdditionalStartingPosition* AdditionalStartPosition) {
    QOR_IEntity& o = *Originator;
    if (Type == AbilityStartPositionType::AdditionalStartPosition && !AdditionalStartPosition) {
        o.AddToDiagnosticLog(kNoAdditionalRecord);
        return o.gameObject();
    }
    const StartSettings settings = SettingsFor(*this, Type, AdditionalStartPosition);
    if (!KnownPosition(settings.position)) {
        o.AddToDiagnosticLog(name + " Error: ability starting position was not correctly determined.");
        return o.gameObject();
    }
    engine::GameObject* anchor = StartAnchor(o, settings.position, *settings.onObject, *settings.onTag);
    return anchor ? anchor : o.gameObject();
}

// Hands back an object that is still hidden. Until the caller shows it, another call can pick the
// same one, because the first inactive pool entry is taken. The result is null when the pool has
// none to spare and none could be made.
engine::GameObject* QOR_Ability::GetProjectileToStartObject(engine::Vector3 StartingPosition) {
    // Activity is judged through the hierarchy, so an object under a hidden parent counts as
    // parked too; it is detached below before it is placed.
    const auto parked = std::find_if(projectileToStartPool.begin(), projectileToStartPool.end(),
                                     [](const auto& obj) { return obj && !obj->activeInHierarchy(); });
    engine::GameObject* obj =
        parked != projectileToStartPool.end() ? parked->get() : CreateProjectileToStartObjects(true);
    if (!obj) return nullptr;
    obj->transform()->SetParent(nullptr, true);
    obj->transform()->SetPosition(StartingPosition);
    obj->name = "QOR*_PTS_" + name;
    if (auto* hover = obj->GetComponent<QOR_Hover>()) hover->enabled = false;
    return obj;
}

// Shown objects stay for their own disable routines to hide, unless the run wants them
// gone now: they play the ability object, the run was interrupted or they have no time.
void QOR_Ability::RemovePreActivatedProjectile(bool DeleteObj, engine::GameObject* ObjectToRemove) {
    // ObjectToRemove names one object, and null stands for the whole list. Entries leave the list
    // either way, even when the condition below leaves the objects on show.
    if (preActivatedProjectiles.empty()) return;
    auto& host = QOR_Utilities::mbSurrogate();
    if (DeleteObj && (useOriginalProjectilePTS || abilityActivationInterrupted || projToStartPosDuration == 0.0f)) {
        if (ObjectToRemove) {
            host.StartCoroutine(DestroyObject(ObjectToRemove, 0.0f, false, false, 0.0f));
        } else {
            // Pending hide routines are stopped first, so they do not go on to handle objects that
            // are passed to DestroyObject here.
            if (!useOriginalProjectilePTS) {
                for (const engine::Coroutine& hide : preActivatedProjectileDisableCoroutines) host.StopCoroutine(hide);
                preActivatedProjectileDisableCoroutines.clear();
            }
            // Walks a copy, so a routine that changes the list as it starts cannot upset the loop.
            for (const auto& shown : ObjectList(preActivatedProjectiles))
                if (shown) host.StartCoroutine(DestroyObject(shown, 0.0f, false, false, 0.0f));
        }
    }
    if (ObjectToRemove) {
        std::erase_if(preActivatedProjectiles, [&](const auto& shown) { return shown.get() == ObjectToRemove; });
    } else {
        preActivatedProjectiles.clear();
    }
}

}  // namespace QORToolkit
