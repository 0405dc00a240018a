#pragma once
#include "engine/math/types.h"

namespace engine {

class GameObject;
class Graphic;

// What a pointer ray hit: the top-most graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // drawing order within its canvas: higher is drawn later, on top
    Vector2 screenPosition{0.0f};
};

// One pointer's state as the event system passes it to handlers. The objects it names are
// valid during the handler call only: keep a Ref to hold one longer.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
