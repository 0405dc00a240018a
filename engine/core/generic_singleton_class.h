#pragma once
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/object_api.h"
#include "engine/core/ref.h"
#include "engine/core/singleton_claim.h"

namespace engine {

// Base of a manager of which one instance lives for the whole run. T is the manager
// itself. The first instance, placed in a scene or made on demand, survives scene loads;
// a later copy removes its own object when it is created.
template <class T> class GenericSingletonClass : public Behaviour {
public:
    static inline Ref<T> instance;

    // The live manager: the registered one, else the first on an active object of the
    // loaded scenes, else a new object named after the type.
    static T* Instance() {
        if (T* live = instance.get()) return live;
        instance = FindObjectOfType<T>();
        if (!instance) Create();
        return instance.get();
    }

    void Awake() override {
        DontDestroyOnLoad(gameObject());
        // Instance may have found this component before it woke: that is no duplicate.
        ClaimSingleton(instance, static_cast<T*>(this), SingletonClaim::FirstWinsDestroyCopy);
    }

private:
    static void Create() {
        T* added = CreateSingletonObject(typeid(T))->AddComponent<T>();
        // A manager whose creation step does not claim the instance is claimed here.
        ClaimSingleton(instance, added, SingletonClaim::FirstWins);
    }
};

}  // namespace engine
