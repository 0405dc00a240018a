#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/engine_module.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

// Sends pointer events to the user interface. Each pointer (a finger) is pressed, moved
// and released at screen points; the events go to the top-most raycast target under it:
// enter and exit as the pointer comes and goes (a touch comes with its press and goes with
// its release), down, up and click, and begin-drag, drag, end-drag and drop once a press
// has moved `dragThreshold` pixels. Handlers are behaviours that are active and enabled.
class EventSystem final : public EngineModule {
public:
    static EventSystem& Current();

    float dragThreshold = 10.0f;

    void PointerDown(const Vector2& position, int pointerId = 0);
    void PointerMove(const Vector2& position, int pointerId = 0);
    void PointerUp(const Vector2& position, int pointerId = 0);

    // Every raycast target under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(const Vector2& position) const;
    std::optional<RaycastResult> Raycast(const Vector2& position) const;
    // Whether the pointer is pressed over a user-interface object.
    bool IsPointerOverGameObject(int pointerId = 0) const;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> enter;
        Ref<GameObject> press;
        Ref<GameObject> drag;
    };

    void Hit(Pointer& pointer, const Vector2& position);
    void UpdateEnter(Pointer& pointer, GameObject* target);
    void StartDragIfMoved(Pointer& pointer);
    void Fill(Pointer& pointer);

    std::map<int, Pointer> pointers_;
};

}  // namespace engine
