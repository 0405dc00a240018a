#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/core/qor_forward.h"
#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {
class Texture2D;
}

namespace QORToolkit {

enum class GlobalElementType { Weapon = 0, Abilities = 1, Effect = 2, AIRules = 3 };

// A weapon, abilities, effects or AI rules authored once and shared by many characters. Nothing
// uses these records in place: each character works on its own deep copies, so cooldowns, ammo
// and pools stay its own.
class QOR_GlobalElement : public engine::Asset {
public:
    using AIRulePtr = std::shared_ptr<AIRule>;

    QOR_GlobalElement();

    engine::Ref<engine::Texture2D> elementIcon;
    bool showWeaponPreview = true;
    std::string elementDescription;
    std::vector<std::string> elementTags;
    std::string creationDate;
    std::string createdBy;
    bool officialQOR = false;
    GlobalElementType elementType = GlobalElementType::Abilities;
    WeaponPtr ElementWeapon;
    AbilityList ElementAbilities;
    std::vector<AIRulePtr> ElementAIRules;
    EffectList ElementEffects;

    template <class F> void Fields(F& f) {
        f("elementIcon", elementIcon);
        f("showWeaponPreview", showWeaponPreview);
        f("elementDescription", elementDescription);
        f("elementTags", elementTags);
        f("creationDate", creationDate);
        f("createdBy", createdBy);
        f("officialQOR", officialQOR);
        f("elementType", elementType);
        f("ElementWeapon", ElementWeapon);
        f("ElementAbilities", ElementAbilities);
        f("ElementAIRules", ElementAIRules);
        f("ElementEffects", ElementEffects);
    }

    // An editing step: fresh IDs for the element's abilities, weapon or effects, carried into
    // every ID field and ID list of the element that named the old ones.
    void RefreshUniqueIDs();
};

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::GlobalElementType, "Weapon", "Abilities", "Effect", "AIRules");
