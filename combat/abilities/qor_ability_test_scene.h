#pragma once
// The small arena the ability tests share: a hero with a controller and a state manager, and
// two graphics to use as templates.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/abilities/qor_ability.h"
#include "combat/controller/qor_controller.h"
#include "combat/core/qor_ientity.h"
#include "combat/core/qor_utilities.h"
#include "engine/testing/world.h"

namespace QORToolkit::testing {

class AbilityArena : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneJson(R"({"name": "Arena", "objects": [
          {"name": "Hero", "components": [
            {"type": "QOR_Controller", "enableDiagnosticLogging": true, "logNoMana": true},
            {"type": "QOR_StateManager"}]},
          {"name": "Spark"}, {"name": "Flash"}]})"));
        controller = world.Find("Hero")->GetComponent<QOR_Controller>();
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
    }

    // An ability of the hero, named Blast and triggered by Alpha1 unless the set-up says otherwise.
    std::shared_ptr<QOR_Ability> Add(const std::function<void(QOR_Ability&)>& SetUp = {}) {
        auto ability = std::make_shared<QOR_Ability>();
        ability->name = "Blast";
        ability->abilityID = static_cast<int>(controller->Abilities.size()) + 1;
        ability->key = platform::KeyCode::Alpha1;
        if (SetUp) SetUp(*ability);
        controller->Abilities.push_back(ability);
        return ability;
    }

    bool Offer(QOR_Ability& Ability) { return Ability.Activate(hero, false, false, false, false); }

    // The last diagnostic line without its date and time.
    std::string LastDiagnostic() const {
        if (controller->diagnosticLog.empty()) return {};
        const std::string& line = controller->diagnosticLog.back();
        const auto mark = line.find(": ");
        return mark == std::string::npos ? line : line.substr(mark + 2);
    }

    engine::testing::World world;
    QOR_Controller* controller = nullptr;
    EntityPtr hero;
};

}  // namespace QORToolkit::testing
