#pragma once
#include <memory>
#include <vector>

#include "combat/core/qor_utilities.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace QORToolkit {

class QOR_IEntity;

// The combat component of one character. Other toolkit parts reach it through the
// character's entity facade.
class QOR_Controller : public engine::Behaviour {
public:
    // The component sits on a child object; the character is its parent.
    bool isChildInHierarchy = false;
    bool enableTagConversions = false;
    std::vector<QOR_Utilities::TagConverter> tagConversions;

    bool canActivateAbilities = true;
    std::shared_ptr<QOR_IEntity> meEntity;
    engine::Ref<engine::Transform> meTransform;

    template <class F> void Fields(F& f) {
        f("isChildInHierarchy", isChildInHierarchy);
        f("enableTagConversions", enableTagConversions);
        f("tagConversions", tagConversions);
    }

    void EnableAbilityActivation() { canActivateAbilities = true; }
    void DisableAbilityActivation() { canActivateAbilities = false; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace QORToolkit
