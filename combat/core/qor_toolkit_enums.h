#pragma once

#include "combat/core/qor_global_portal.h"
#include "engine/core/fields.h"

namespace QORToolkit {

// Which framework holds an entity's health, mana or stats.
enum class QORIntegrationType { QOR = 0, CharacterKit = 1, ExternalAI = 2, CharacterKit2 = 3 };

// Kind of value asked of an outside character framework.
enum class CKStatType { Stat = 1, Attribute = 2 };

// How an ability reaches its target.
enum class AbilityType { Projectile = 0, RayCast = 1, Melee = 2 };

// How an ability object travels once launched.
enum class TravelType {
    Forward = 0,
    SelectedTarget = 1,
    Self = 2,
    ToWorld = 3,
    Mouse2D = 4,
    NoTravel = 5,
    Crosshair = 6,
    MouseForward = 7,
    CustomScript = 8,
    MouseTarget = 9,
    NearestTag = 10
};

// Where an ability object or stage graphic starts.
enum class StartingPosition {
    Self = 0,
    Target = 1,
    OnObject = 2,
    OnWorld = 3,
    CameraCenter = 4,
    OnTag = 5,
    OnSelfTag = 6
};

// A single input or a recorded sequence of keys.
enum class TriggerType { Input = 0, InputCombo = 1 };

// Every configurable input is a key or a named button.
enum class InputType { Key = 0, Button = 1 };

// What a bouncing ability object looks for next.
enum class BounceTarget { NearestQORStateManager = 0, NearestObject = 1, NearestTag = 2 };

// Which contacts end an ability object.
enum class ImpactDestroy {
    DestroyOnAll = 0,
    DestroyOnQORProjectiles = 1,
    DestroyOnQORStateManagers = 2,
    DestroyOnAllQOR = 3,
    DestroyOnAllNotQOR = 4,
    DestroyOnTargetOnly = 5,
    DestroyOnTerrainOnly = 6,
    DontDestroy = 7,
    DestroyOnAllNotQORProjectile = 8
};

// Which other ability objects an ability object passes through.
enum class AbilityCollisionIgnores {
    IgnoreAll = 0,
    IgnoreForeignAbilities = 1,
    IgnoreSelfAbilities = 2,
    IgnoreNone = 3,
    AlwaysCollideAll = 4,
    AlwaysCollideForeignAbilities = 5,
    AlwaysCollideSelfAbilities = 6
};

// The kind of contact that reached an ability object.
enum class CollisionType { OnStay = 0, OnExit = 1, OnEnter = 2, Particle = 3, None = 4 };

// Graphics shown at a position rather than on the originator.
enum class AbilityPositionGraphicType { SpawnObject = 0, End = 1 };

// What plays a stage's clip.
enum class AnimationMethod { QORAnimationRunner = 0, Animator = 1 };

// What of another ability enables an ability that waits for an event.
enum class AbilityEvent { Activation = 0, Collision = 1 };

// The kind of target a controller waits for.
enum class TargetType { Target = 0, Mouse = 1, World = 2 };

// How a controller selects its target.
enum class TargetSelectType { None = 0, Mouse = 1, Crosshair = 2 };

// The categories of the on-screen ability log, each with its own switch on the controller.
enum class LoggingType {
    ReadyToCastAgain = 0,
    Range = 1,
    FacingTarget = 2,
    FpsSelection = 3,
    TargetSelection = 4,
    SoftTargetSelection = 5,
    WorldSelection = 6,
    AbilityActivationError = 7,
    NoMana = 8,
    Preparing = 9,
    AbilityInterruption = 10,
    Initiating = 11,
    AbilityActivation = 12,
    ScrollAbilityEquip = 13,
    AmmoInformation = 14,
    BlockingInformation = 15,
    WeaponInformation = 16,
    ParryInformation = 17
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::QORIntegrationType, "QOR", "CharacterKit", "ExternalAI", "CharacterKit2");
ENGINE_ENUM_NAMES(QORToolkit::TargetSelectType, "None", "Mouse", "Crosshair");
ENGINE_ENUM_NAMES(QORToolkit::AbilityType, "Projectile", "RayCast", "Melee");
ENGINE_ENUM_NAMES(QORToolkit::TravelType, "Forward", "SelectedTarget", "Self", "ToWorld", "Mouse2D", "NoTravel",
                  "Crosshair", "MouseForward", "CustomScript", "MouseTarget", "NearestTag");
ENGINE_ENUM_NAMES(QORToolkit::StartingPosition, "Self", "Target", "OnObject", "OnWorld", "CameraCenter", "OnTag",
                  "OnSelfTag");
ENGINE_ENUM_NAMES(QORToolkit::TriggerType, "Input", "InputCombo");
ENGINE_ENUM_NAMES(QORToolkit::InputType, "Key", "Button");
ENGINE_ENUM_NAMES(QORToolkit::BounceTarget, "NearestQORStateManager", "NearestObject", "NearestTag");
ENGINE_ENUM_NAMES(QORToolkit::ImpactDestroy, "DestroyOnAll", "DestroyOnQORProjectiles", "DestroyOnQORStateManagers",
                  "DestroyOnAllQOR", "DestroyOnAllNotQOR", "DestroyOnTargetOnly", "DestroyOnTerrainOnly", "DontDestroy",
                  "DestroyOnAllNotQORProjectile");
ENGINE_ENUM_NAMES(QORToolkit::AbilityCollisionIgnores, "IgnoreAll", "IgnoreForeignAbilities", "IgnoreSelfAbilities",
                  "IgnoreNone", "AlwaysCollideAll", "AlwaysCollideForeignAbilities", "AlwaysCollideSelfAbilities");
ENGINE_ENUM_NAMES(QORToolkit::AbilityEvent, "Activation", "Collision");
ENGINE_ENUM_NAMES(QORToolkit::TargetType, "Target", "Mouse", "World");
ENGINE_ENUM_NAMES(QORToolkit::CollisionType, "OnStay", "OnExit", "OnEnter", "Particle", "None");
ENGINE_ENUM_NAMES(QORToolkit::AbilityPositionGraphicType, "SpawnObject", "End");
ENGINE_ENUM_NAMES(QORToolkit::AnimationMethod, "QORAnimationRunner", "Animator");
