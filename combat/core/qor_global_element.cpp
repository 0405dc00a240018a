/*
 * Stamps new elements with a time and author, and gives an element's records fresh IDs.
 * RefreshUniqueIDs collects the current IDs, turns the whole element into JSON, swaps each ID
 * through the recursive helper and reads the result back into the same element. Working on JSON
 * lets one walk reach nested records without knowing their types.
 */
#include "combat/core/qor_global_element.h"

#include <cstdlib>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_ai_rule.h"
#include "combat/core/effects/qor_effect.h"
#include "combat/core/qor_reference.h"
#include "combat/core/qor_utilities.h"
#include "engine/core/fields_json.h"
#include "engine/core/register_type.h"
#include "engine/render/texture_2d.h"

namespace QORToolkit {

namespace {

// Takes the first variable that is set and not empty; the result is empty when none is.
std::string UserName() {
    for (const char* variable : {"USER", "USERNAME", "LOGNAME"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

bool IsIDField(const std::string& Key) { return Key.ends_with("ID") || Key.ends_with("IDs"); }

// Only fields that hold IDs change: another number that happens to equal the old ID stays.
void ReplaceID(engine::json& Node, int OldID, int NewID) {
    if (Node.is_array()) {
        for (engine::json& item : Node) ReplaceID(item, OldID, NewID);
        return;
    }
    if (!Node.is_object()) return;
    for (auto it = Node.begin(); it != Node.end(); ++it) {
        engine::json& value = it.value();
        if (IsIDField(it.key()) && value.is_number_integer() && value.get<int>() == OldID) {
            value = NewID;
        } else if (IsIDField(it.key()) && value.is_array()) {
            // Items are swapped one by one: with old ID 12 and new ID 90, [4, 12] becomes [4, 90].
            for (engine::json& item : value)
                if (item.is_number_integer() && item.get<int>() == OldID) item = NewID;
        } else {
            ReplaceID(value, OldID, NewID);
        }
    }
}

}  // namespace

QOR_GlobalElement::QOR_GlobalElement() : creationDate(QOR_ReferenceTimeText()), createdBy(UserName()) {}

void QOR_GlobalElement::RefreshUniqueIDs() {
    std::vector<int> oldIDs;
    // Abilities count whatever the element type, weapon and effects only under their own type.
    // Null records and IDs of 0 or below are passed over.
    for (const AbilityPtr& ability : ElementAbilities)
        if (ability && ability->abilityID > 0) oldIDs.push_back(ability->abilityID);
    if (elementType == GlobalElementType::Weapon && ElementWeapon && ElementWeapon->weaponID > 0)
        oldIDs.push_back(ElementWeapon->weaponID);
    if (elementType == GlobalElementType::Effect)
        for (const EffectPtr& effect : ElementEffects)
            if (effect && effect->effectID > 0) oldIDs.push_back(effect->effectID);
    if (!oldIDs.empty()) {
        engine::json text = engine::Json::ToJson(*this);
        for (int oldID : oldIDs) ReplaceID(text, oldID, QOR_Utilities::GenerateUniqueID());
        engine::Json::FromJsonOverwrite(text, *this);
    }
    // Must follow the overwrite, which writes back the old date and author held in the JSON.
    creationDate = QOR_ReferenceTimeText();
    createdBy = officialQOR ? "QOR" : UserName();
}

ENGINE_ASSET(QOR_GlobalElement);

}  // namespace QORToolkit
