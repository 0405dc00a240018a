#pragma once
// How a one-per-run manager takes its static slot when it wakes; each manager names its
// policy where it claims, so two copies in the loaded scenes resolve the way it always did.
#include <typeinfo>

#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;

enum class SingletonClaim {
    FirstWins,             // a later copy stays, unclaimed
    LastWins,              // each copy takes the slot as it wakes
    FirstWinsDestroyCopy,  // a later copy removes its own object
};

// Removes the object of a copy that lost its claim, at the end of the frame.
void DestroySingletonCopy(Component& copy);
// A new object in the active scene, named after the manager type it is made for.
GameObject* CreateSingletonObject(const std::type_info& type);

// True when `self` holds the slot afterwards. A slot that already holds `self` is no copy.
template <class T> bool ClaimSingleton(Ref<T>& slot, T* self, SingletonClaim policy) {
    if (policy == SingletonClaim::LastWins || !slot || slot.get() == self) {
        slot = self;
        return true;
    }
    if (policy == SingletonClaim::FirstWinsDestroyCopy) DestroySingletonCopy(*self);
    return false;
}

}  // namespace engine
