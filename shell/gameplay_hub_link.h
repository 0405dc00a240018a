#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/engine_module.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace platform {
class TrafficSpawner;
}

namespace shell {

// The few values the shell reads of the gameplay scene's hub. The hub sits above the shell,
// so it implements this view and registers itself with the link when it wakes.
class GameplayHubView {
public:
    virtual bool IsPlayRadio() const = 0;
    virtual engine::AudioClip* RadioButtonSound() const = 0;
    virtual engine::Text* SongText() const = 0;
    virtual platform::TrafficSpawner* TrafficSpawner() const = 0;

protected:
    ~GameplayHubView() = default;
};

// Holds the live hub for the run; reads as no hub once it is destroyed.
class GameplayHubLink final : public engine::EngineModule {
public:
    static void Register(engine::Behaviour* hub);
    static const GameplayHubView* Hub() { return HubAs<GameplayHubView>(); }
    // The live hub through another view it implements (the movement actions' own), or null.
    template <class View> static const View* HubAs() { return dynamic_cast<const View*>(Registered()); }

private:
    static const engine::Behaviour* Registered();

    engine::Ref<engine::Behaviour> hub_;
};

}  // namespace shell
