#pragma once
#include "engine/core/ref.h"
#include "engine/engine_module.h"

namespace engine {
class AudioClip;
class Behaviour;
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
    static const GameplayHubView* Hub();

private:
    engine::Ref<engine::Behaviour> hub_;
};

}  // namespace shell
