#pragma once
#include "engine/core/fields.h"

namespace QORToolkit {

// A weapon situation: what a toggle, an animation or a handler is doing.
enum class WeaponState {
    Equip = 0,
    UnEquip = 1,
    Drop = 2,
    Reload = 3,
    Block = 4,
    UnBlock = 5,
    BlockReaction = 6,
    AttackReflected = 7,
    Parry = 8,
    CrossHairOverride = 9
};

// What dropping leaves of the weapon.
enum class WeaponDropAction { None = 0, DisableWeapon = 1, DeleteWeapon = 2 };

// Where a model sits: under an object, under a tagged part of the character, under any
// tagged object, or under the character itself.
enum class WeaponPositionType { OnObject = 0, OnSelfTag = 1, OnTag = 2, Self = 3 };

enum class WeaponIKTargetType { None = 0, OnObject = 1, OnSelfTag = 2 };

enum class WeaponButtonPressState { EnableWeapon = 0 };

// The effect objects a weapon shows from its pools.
enum class WeaponGraphicType { WeaponDropObject = 0, WeaponReload = 1, WeaponBlockEffect = 2, WeaponParryEffect = 3 };

// A stat change while blocking: up or down, by a percentage of the stat or by an amount.
enum class ArithmeticIncrDecrOperators { Increase = 0, Decrease = 1 };
enum class PercentOrBase { Percent = 0, Base = 1 };

// Start, and stop after the situation's duration; start only; stop only.
enum class WeaponAnimationType { StartAndStop = 0, Start = 1, Stop = 2 };

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::WeaponState, "Equip", "UnEquip", "Drop", "Reload", "Block", "UnBlock", "BlockReaction",
                  "AttackReflected", "Parry", "CrossHairOverride");
ENGINE_ENUM_NAMES(QORToolkit::WeaponDropAction, "None", "DisableWeapon", "DeleteWeapon");
ENGINE_ENUM_NAMES(QORToolkit::WeaponPositionType, "OnObject", "OnSelfTag", "OnTag", "Self");
ENGINE_ENUM_NAMES(QORToolkit::WeaponIKTargetType, "None", "OnObject", "OnSelfTag");
ENGINE_ENUM_NAMES(QORToolkit::WeaponButtonPressState, "EnableWeapon");
ENGINE_ENUM_NAMES(QORToolkit::WeaponGraphicType, "WeaponDropObject", "WeaponReload", "WeaponBlockEffect",
                  "WeaponParryEffect");
ENGINE_ENUM_NAMES(QORToolkit::ArithmeticIncrDecrOperators, "Increase", "Decrease");
ENGINE_ENUM_NAMES(QORToolkit::PercentOrBase, "Percent", "Base");
ENGINE_ENUM_NAMES(QORToolkit::WeaponAnimationType, "StartAndStop", "Start", "Stop");
