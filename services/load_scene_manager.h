#pragma once
#include <string>

#include "engine/core/behaviour.h"

namespace services {

// Loads `sceneName` `delay` seconds after its scene starts.
class LoadSceneManager : public engine::Behaviour {
public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";

    template <class F> void Fields(F& f) {
        f("delay", delay);
        f("sceneName", sceneName);
    }
    template <class M> static void Methods(M& m) { m("LoadScene", &LoadSceneManager::LoadScene); }

    void Start() override;
    void LoadScene();
};

}  // namespace services
