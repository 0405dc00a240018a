/*
 * Drives the dialer inside a running GameHero world and checks what a player would see: screens,
 * number field, log and confirmation label. The fixture fills the hub's cheat table and wires a
 * phone object by hand. Tests then press digits through Dial and step the world's clock across the
 * dialer's delays. The dialer gets no spawners here, so a right code is followed up to its
 * confirmation and not to a vehicle.
 */
#include "gameplay/phone_call_cheats_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/trace_capture.h"
#include "engine/testing/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "gameplay/game_hero_entry.h"
#include "gameplay/gameplay_script_handler.h"

namespace gameplay {
namespace {

// GameHero with a phone: its five screens, the number field and a cheat table of two rows
// sharing one code, plus the confirmation screen with its label three levels down.
class DialerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing::EnterGameHero(world));
        world.StepFrames(1);
        GameplayScript_Handler& hub = *GameplayScript_Handler::instance;
        hub.cheatManager = {{"111", "Bezerker"}, {"111", "DZ Classic"}, {"222", "Goat"}};
        hub.phoneCallPanel = Object("PhoneCallPanel");
        engine::GameObject* screen = Object("CheatActivatedScreen");
        // Hidden at first, so that finding it active later proves the dialer showed it.
        screen->SetActive(false);
        engine::GameObject* parent = screen;
        // Each object becomes the child of the one before, giving the Frame, Box, Label chain that
        // CheatActivatedPanel walks by first children.
        for (const char* name : {"Frame", "Box", "Label"}) {
            engine::GameObject* child = Object(name);
            child->transform()->SetParent(parent->transform(), false);
            parent = child;
        }
        label = parent->AddComponent<engine::Text>();
        hub.CheatActivatedScreen = screen;

        engine::GameObject* phone = Object("Phone");
        // The phone stays inactive while its fields are set. Activating it at the end runs
        // OnEnable, which opens the main screen and needs the five references by then.
        phone->SetActive(false);
        dialer = phone->AddComponent<PhoneCallCheatsManager>();
        dialer->MainScreen = Object("Main");
        dialer->ButtonsScreen = Object("Buttons");
        dialer->ContactsScreen = Object("Contacts");
        dialer->EmailScreen = Object("Email");
        dialer->CallingScreen = Object("Calling");
        dialer->ButtonInputField = Object("Number")->AddComponent<engine::InputField>();
        dialer->callingText = Object("CallingText")->AddComponent<engine::Text>();
        phone->SetActive(true);
    }
    engine::GameObject* Object(const std::string& name) { return world.engine().CreateGameObject(name); }
    // Types the number one button press per character, then calls.
    void Dial(const std::string& number) {
        for (char digit : number) dialer->PressDigitButton(std::string(1, digit));
        dialer->CallButtonPerson();
    }

    engine::testing::World world;
    engine::testing::TraceCapture trace;
    PhoneCallCheatsManager* dialer = nullptr;
    engine::Text* label = nullptr;
};

// Rows 0 and 1 share "111", and the search stops at row 0, kind 1. "222" is in row 2 and so gives
// kind 3, Goat. An empty number equals no code.
TEST_F(DialerTest, TheFirstEqualCodeOfTheTableGivesTheKind) {
    using Kind = PhoneCallCheatsManager::SpawnVehicleType;
    EXPECT_EQ(PhoneCallCheatsManager::KindOf("111"), Kind::Bezerker);
    EXPECT_EQ(PhoneCallCheatsManager::KindOf("222"), Kind::Goat);
    EXPECT_EQ(PhoneCallCheatsManager::KindOf("999"), Kind::none);
    EXPECT_EQ(PhoneCallCheatsManager::KindOf(""), Kind::none);
}

TEST_F(DialerTest, OpeningShowsTheHomeScreenOnly) {
    EXPECT_TRUE(dialer->MainScreen->activeSelf());
    EXPECT_FALSE(dialer->ButtonsScreen->activeSelf());
    dialer->OpenButtonsPanel();
    EXPECT_TRUE(dialer->ButtonsScreen->activeSelf());
    EXPECT_FALSE(dialer->MainScreen->activeSelf());
}

TEST_F(DialerTest, AWrongCodeHangsUpAfterThreeSeconds) {
    Dial("12");
    EXPECT_EQ(dialer->callingText->text, "12");
    EXPECT_EQ(dialer->ButtonInputField->text(), "");
    EXPECT_TRUE(dialer->CallingScreen->activeSelf());
    // 2.9 s is just short of the three-second call; the next 0.2 s brings the total to 3.1 s and
    // past it.
    world.StepSeconds(2.9f);
    EXPECT_FALSE(world.log().Contains("WrongCode"));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(world.log().Contains("WrongCode"));
    EXPECT_TRUE(dialer->ButtonsScreen->activeSelf());
}

TEST_F(DialerTest, AnEmptyNumberAndDeletingFromItDoNothing) {
    dialer->RemoveDigitButtonField();
    dialer->CallButtonPerson();
    EXPECT_FALSE(dialer->CallingScreen->activeSelf());
    // Longer than a whole call, so a task wrongly scheduled for the empty number would have logged
    // by now.
    world.StepSeconds(3.5f);
    EXPECT_FALSE(world.log().Contains("WrongCode"));
    dialer->PressDigitButton("4");
    dialer->PressDigitButton("5");
    dialer->RemoveDigitButtonField();
    EXPECT_EQ(dialer->ButtonInputField->text(), "4");
}

TEST_F(DialerTest, ARightCodeConfirmsTheLowerRowsNameAndClosesThePhone) {
    Dial("111");
    // Falls between the confirmation at 3.2 s and the closing at 3.5 s.
    world.StepSeconds(3.25f);
    EXPECT_TRUE(GameplayScript_Handler::instance->CheatActivatedScreen->activeSelf());
    // The name comes from row 0 even though row 1 has the same code.
    EXPECT_EQ(label->text, "Bezerker Generated");
}

}  // namespace
}  // namespace gameplay
