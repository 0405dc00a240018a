/*
 * Loads one small scene and drives the event subscriber and the random audio component through it.
 * The scene events add and remove tags on Hero's own state manager, so the tag list shows which
 * entries fired and in what order, while the test world's log shows the warnings and lines
 * written. Hero has a manager to listen to, Bare has none, and Speaker starts inactive so that its
 * first enabling happens inside a test.
 */
#include "combat/core/effects/qor_effect_event_subscriber.h"

#include <gtest/gtest.h>

#include "combat/core/effects/qor_effect.h"
#include "combat/core/effects/qor_random_audio.h"
#include "combat/core/qor_state_manager.h"
#include "combat/core/qor_utilities.h"
#include "engine/audio/audio_source.h"
#include "engine/testing/world.h"

namespace QORToolkit {
namespace {

// Scene events call the tag operations of the state manager, so the order they fire in shows.
constexpr const char* kScene = R"({"name": "Events", "objects": [
  {"name": "Hero", "components": [{"type": "QOR_StateManager"}, {"type": "QOR_EffectEventSubscriber",
    "customEffectEvents": [
      {"effectName": "Power1", "customEvent": [{"target": {"ref": "Hero"}, "component": "QOR_StateManager",
                                               "method": "AddQORTag", "arg": "first"}]},
      {"effectName": "power1", "customEvent": [{"target": {"ref": "Hero"}, "component": "QOR_StateManager",
                                               "method": "AddQORTag", "arg": "wrong case"}]},
      {"effectName": "Power1", "customEvent": [{"target": {"ref": "Hero"}, "component": "QOR_StateManager",
                                               "method": "AddQORTag", "arg": "second"}]}],
    "customEffectRemovalEvents": [
      {"effectName": "Power1", "customEvent": [{"target": {"ref": "Hero"}, "component": "QOR_StateManager",
                                               "method": "RemoveQORTag", "arg": "first"}]}]}]},
  {"name": "Bare", "components": [{"type": "QOR_EffectEventSubscriber"}]},
  {"name": "Speaker", "active": false, "components": [{"type": "AudioSource"}, {"type": "QOR_RandomAudio",
    "audioClips": [{"asset": "Audio/Music/Mission_Complete"}]}]}
]})";

class EffectEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The assertion leaves SetUp when the scene does not load, before the results of Find are
        // dereferenced.
        ASSERT_TRUE(world.LoadSceneJson(kScene));
        hero = QOR_Utilities::GetStaticQOREntity(world.Find("Hero"));
        sm = world.Find("Hero")->GetComponent<QOR_StateManager>();
    }
    engine::testing::World world;
    EntityPtr hero;
    QOR_StateManager* sm = nullptr;
};

TEST_F(EffectEvents, EntriesOfTheEffectsExactNameFireInOrderThenTheLineIsLogged) {
    auto effect = std::make_shared<Effect>();
    effect->effectName = "Power1";
    sm->RaiseEffectActivationEvent(effect, hero, nullptr);
    // The entry for power1 would have added a tag of its own; its absence shows that case counts.
    EXPECT_EQ(sm->QORTag, (std::vector<std::string>{"first", "second"}));
    // The expected text ends at the Originator label because a null originator was passed.
    EXPECT_TRUE(world.log().Contains("Effect:QORToolkit.EffectTarget:QORToolkit.QOR_IEntityOriginator:"));
    EXPECT_EQ(world.log().lines().back().text, "----------Power1");
    sm->RaiseEffectDeactivationEvent(effect, hero, hero);
    // The removal entry takes away the tag first alone, so second stays.
    EXPECT_EQ(sm->QORTag, (std::vector<std::string>{"second"}));
    EXPECT_EQ(world.log().lines().back().text, "------------Power1");

    world.Find("Hero")->GetComponent<QOR_EffectEventSubscriber>()->enabled = false;
    // The tag first is no longer in the list, so a listener still connected would add it and bring
    // the size above 1.
    sm->RaiseEffectActivationEvent(effect, hero, nullptr);
    EXPECT_EQ(sm->QORTag.size(), 1u) << "a disabled subscriber listens to nothing";
}

TEST_F(EffectEvents, ASubscriberWithoutAStateManagerSaysSo) {
    // This warning comes from Bare being enabled while the scene loads.
    EXPECT_TRUE(world.log().Contains("QOR_EffectEventSubscriber on Bare has no state manager to listen to"));
    auto* subscriber = world.Find("Bare")->GetComponent<QOR_EffectEventSubscriber>();
    subscriber->enabled = false;
    subscriber->enabled = true;
    // One warning from loading and one from the re-enabling; switching off adds none, since
    // OnDisable returns early without a manager.
    EXPECT_EQ(world.log().Count("has no state manager"), 2);
}

TEST_F(EffectEvents, RandomAudioPlaysOnEveryEnabling) {
    engine::GameObject* speaker = nullptr;
    for (const auto& object : world.engine().objects())
        if (object && object->name == "Speaker") speaker = object.get();
    ASSERT_NE(speaker, nullptr);
    auto* source = speaker->GetComponent<engine::AudioSource>();
    speaker->SetActive(true);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip.get(), speaker->GetComponent<QOR_RandomAudio>()->audioClips.at(0).get());
    EXPECT_TRUE(source->isPlaying());
    // Stopping first gives the last check its meaning: a sound still running from the first
    // enabling would pass it without a restart.
    source->Stop();
    speaker->SetActive(false);
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays again on every enabling";
}

}  // namespace
}  // namespace QORToolkit
