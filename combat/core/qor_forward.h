#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace QORToolkit {

class QOR_IEntity;
// The components a facade reaches on its object.
class QOR_AnimationsRunner;
class QOR_Controller;
class QOR_IKController;
class QOR_MovementController;
class QOR_StateManager;
// Records that the ability, effect, weapon, group, global-element and icon parts define; the
// facade and the controller pass them on as shared records.
class QOR_Ability;
class Effect;
class Weapon;
class AbilityGroup;
struct AIRule;
class QOR_GlobalElement;
class QOR_IconUI;

using EntityPtr = std::shared_ptr<QOR_IEntity>;
using AbilityPtr = std::shared_ptr<QOR_Ability>;
using WeaponPtr = std::shared_ptr<Weapon>;
using AbilityGroupPtr = std::shared_ptr<AbilityGroup>;
using EffectPtr = std::shared_ptr<Effect>;
// Elements are engine assets: the engine holds them, records only name them.
using GlobalElementPtr = engine::Ref<QOR_GlobalElement>;
using IconPtr = std::shared_ptr<QOR_IconUI>;
using AbilityList = std::vector<AbilityPtr>;
using EffectList = std::vector<EffectPtr>;
// A record's details: detail name to text.
using DetailMap = std::map<std::string, std::string>;

}  // namespace QORToolkit
