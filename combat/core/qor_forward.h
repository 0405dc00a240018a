#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QORToolkit {

class QOR_IEntity;
// Records that the ability, effect, global-element and icon parts define; the facade and the
// controller pass them on as shared records.
class QOR_Ability;
class Effect;
class QOR_GlobalElement;
class QOR_IconUI;

using EntityPtr = std::shared_ptr<QOR_IEntity>;
using AbilityPtr = std::shared_ptr<QOR_Ability>;
using EffectPtr = std::shared_ptr<Effect>;
using GlobalElementPtr = std::shared_ptr<QOR_GlobalElement>;
using IconPtr = std::shared_ptr<QOR_IconUI>;
using AbilityList = std::vector<AbilityPtr>;
using EffectList = std::vector<EffectPtr>;
// A record's details: detail name to text.
using DetailMap = std::map<std::string, std::string>;

}  // namespace QORToolkit
