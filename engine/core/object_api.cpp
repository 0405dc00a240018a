#include "engine/core/object_api.h"

namespace engine {

void DontDestroyOnLoad(Object* target) {
    if (auto* component = dynamic_cast<Component*>(target)) target = component->gameObject();
    Engine::Current().DontDestroyOnLoad(dynamic_cast<GameObject*>(target));
}

GameObject* Instantiate(const GameObject& original) { return Instantiate(original, nullptr, false); }

GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    GameObject* copy = Engine::Current().Instantiate(original, parent);
    copy->name = original.name + "(Clone)";
    if (instantiateInWorldSpace && parent) {
        copy->transform()->SetPosition(original.transform()->position());
        copy->transform()->SetRotation(original.transform()->rotation());
    }
    return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* copy = Instantiate(original, parent, false);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

}  // namespace engine
