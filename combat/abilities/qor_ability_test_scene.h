#pragma once
// The small arena the ability tests share: a hero with a controller and a state manager, and
// two graphics to use as templates.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"

namespace QORToolkit::testing {

// The ability's one object in play. The controller fills every pool when it starts, so the
// launch takes any parked member rather than the first.
inline engine::GameObject* LaunchedObject(const QOR_Ability& Ability) {
    for (const auto& obj : Ability.AbilityPool())
        if (obj && obj->activeInHierarchy()) return obj.get();
    return nullptr;
}

class AbilityArena : public ::testing::Test {
protected:
    // No mana regeneration: the tests count mana.
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Arena", "objects": [
          {"name": "Hero", "components": [
            {"type": "QOR_Controller", "enableDiagnosticLogging": true, "logNoMana": true,
             "manaRegenPerSecond": 0},
            {"type": "QOR_StateManager"}]},
          {"name": "Spark"}, {"name": "Flash"}]})"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        controller->onAbilityActivation.Subscribe([this](std::string Name, int) { activations.push_back(Name); });
    }

    // An ability of the hero, named Blast and triggered by Alpha1 unless the set-up says otherwise.
    // It reports its activation. The run-time list is emptied so the controller rebuilds it
    // from the authored list, which the tests change case by case.
    std::shared_ptr<QOR_Ability> Add(const std::function<void(QOR_Ability&)>& SetUp = {}) {
        auto ability = std::make_shared<QOR_Ability>();
        ability->name = "Blast";
        ability->abilityID = static_cast<int>(controller->Abilities.size()) + 1;
        ability->key = platform::KeyCode::Alpha1;
        ability->abilityActivationRaiseEvent = true;
        if (SetUp) SetUp(*ability);
        controller->Abilities.push_back(ability);
        controller->_currentAbilities.clear();
        return ability;
    }

    bool Offer(QOR_Ability& Ability) { return Ability.Activate(hero, false, false, false, false); }

    // Whether the named ability activated since the list was last cleared.
    bool Activated(const std::string& Name) const {
        return std::find(activations.begin(), activations.end(), Name) != activations.end();
    }

    // The last diagnostic line without its date and time.
    std::string LastDiagnostic() const {
        // Cooldowns of earlier casts end on their own time; the gate's answer is the line before them.
        const auto& log = controller->diagnosticLog;
        const auto it = std::find_if(log.rbegin(), log.rend(),
                                     [](const std::string& l) { return !l.ends_with(" is ready to cast again"); });
        if (it == log.rend()) return {};
        const std::string& line = *it;
        const auto mark = line.find(": ");
        return mark == std::string::npos ? line : line.substr(mark + 2);
    }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
    std::vector<std::string> activations;
};

}  // namespace QORToolkit::testing
