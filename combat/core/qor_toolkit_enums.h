#pragma once

#include "engine/core/fields.h"

namespace QORToolkit {

// Which framework holds an entity's health, mana or stats.
enum class QORIntegrationType { QOR = 0, CharacterKit = 1, ExternalAI = 2, CharacterKit2 = 3 };

// Kind of value asked of an outside character framework.
enum class CKStatType { Stat = 1, Attribute = 2 };

// How an ability reaches its target.
enum class AbilityType { Projectile = 0, RayCast = 1, Melee = 2 };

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

// The game styles a global element's abilities can be converted to.
struct QOR_GlobalPortal {
    enum class GameType { Action = 0, FPS = 1, TPS = 2, RPGMMO = 3, MOBA = 4, TopDownAction = 5 };
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::QORIntegrationType, "QOR", "CharacterKit", "ExternalAI", "CharacterKit2");
ENGINE_ENUM_NAMES(QORToolkit::TargetSelectType, "None", "Mouse", "Crosshair");
