/*
 * Declares the pool with its shared instance, its two lists and the calls that move runners
 * between them.
 */
#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace world {

// A small pool of injured runners, made from one template on its first enabling.
class NPCDriverPooler : public engine::Behaviour {
public:
    static inline engine::Ref<NPCDriverPooler> _instance;
    static NPCDriverPooler* Instance();

    // If this is empty, Initialize makes nothing and GetObject returns null.
    engine::Ref<engine::GameObject> objectPrefab;
    int maxObjects = 0;
    // A copy sits in one of these two lists at a time, and both are filled at run time rather than
    // through Fields.
    std::vector<engine::Ref<engine::GameObject>> availableObjects;
    std::vector<engine::Ref<engine::GameObject>> inUseObjects;

    template <class F> void Fields(F& f) {
        f("objectPrefab", objectPrefab);
        f("maxObjects", maxObjects);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Initialize();
    engine::GameObject* GetObject();
    void ReturnObject(engine::GameObject* obj);

private:
    bool made_ = false;
};

}  // namespace world
