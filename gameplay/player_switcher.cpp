/*
 * Switches between object-and-camera pairs by id, by name or at random. Names and random picks are
 * both turned into an id, and the id overload does the switching.
 */
#include "gameplay/player_switcher.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/random.h"
#include "gameplay/hub_access.h"

namespace gameplay {

ENGINE_COMPONENT(PlayerSwitcher);

void PlayerSwitcher::SwitchEntity::SwitchToEntity() {
    if (entityObject && !entityObject->activeInHierarchy()) entityObject->SetActive(true);
    SetShown(entityCamera, true);
}

void PlayerSwitcher::SwitchEntity::SwitchFromEntity(bool DisableEntity) {
    if (DisableEntity && entityObject && entityObject->activeInHierarchy()) entityObject->SetActive(false);
    SetShown(entityCamera, false);
}

// The pick leaves out the last entry of the list, as the scenes were set up for.
void PlayerSwitcher::Update() {
    if (!randomSwitch || switchEntities.empty()) return;
    // Cleared first, so one request gives one switch and not one per frame.
    randomSwitch = false;
    // The upper bound is exclusive: five entries give 0 to 3. The max keeps a single entry
    // selectable, as Range(0, 1) gives 0.
    const int pick = engine::Random::Range(0, std::max(1, static_cast<int>(switchEntities.size()) - 1));
    SwitchToEntity(switchEntities[static_cast<std::size_t>(pick)].switchID);
}

void PlayerSwitcher::SwitchToEntity(int SwitchEntityID) {
    auto target = std::find_if(switchEntities.begin(), switchEntities.end(),
                               [&](const SwitchEntity& entity) { return entity.switchID == SwitchEntityID; });
    // Checked before anything is hidden, so an unknown id leaves the current pair alone.
    if (target == switchEntities.end()) return;
    for (SwitchEntity& entity : switchEntities)
        if (entity.switchID != SwitchEntityID) entity.SwitchFromEntity(true);
    // Shown last, so an object or camera shared with a leaving pair ends up active.
    target->SwitchToEntity();
}

void PlayerSwitcher::SwitchToEntity(const std::string& SwitchEntityName) {
    for (const SwitchEntity& entity : switchEntities)
        if (entity.name == SwitchEntityName) return SwitchToEntity(entity.switchID);
}

}  // namespace gameplay
