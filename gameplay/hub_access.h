#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "gameplay/gameplay_script_handler.h"

// The small reads and writes the open world makes on the hub and on the scene objects it holds.
namespace gameplay {

// The live hub of the gameplay scene; null outside it.
inline GameplayScript_Handler* Hub() { return GameplayScript_Handler::instance.get(); }

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Child `index` of `parent`; null when there is none.
inline engine::Transform* Child(engine::Transform* parent, int index) {
    return parent && parent->childCount() > index ? parent->GetChild(index) : nullptr;
}

inline engine::Transform* Child(const engine::Ref<engine::GameObject>& object, int index) {
    return object ? Child(object->transform(), index) : nullptr;
}

template <class T> T* ComponentOn(engine::Transform* at) { return at ? at->gameObject()->GetComponent<T>() : nullptr; }

}  // namespace gameplay
