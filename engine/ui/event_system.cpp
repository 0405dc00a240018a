/*
 * Turns presses, moves and releases into handler calls on game objects. A point is first raycast:
 * RaycastWalk numbers the objects of the live root canvases in drawing order and keeps the targets
 * under the point, and a sort puts the top-most first. Each pointer's record then remembers
 * between calls what it entered, pressed and may drag. Handlers can run any code, so the record
 * holds its objects as Refs, and Fill copies them into the event data anew as they change. Moves
 * and releases are ignored unless the pointer is pressed.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

GameObject* ParentOf(const GameObject* object) {
    Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// A Behaviour must be active and enabled to get events; any other component needs just an active
// object.
bool Receives(const Component& component) {
    if (component.destroyRequested()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour ? behaviour->isActiveAndEnabled() : component.gameObject()->activeInHierarchy();
}

// The list is complete before any handler runs, so a handler that adds or removes components
// cannot upset the loop in Execute.
template <class H> std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> found;
    for (const auto& component : object.components())
        if (dynamic_cast<H*>(component.get()) && Receives(*component)) found.emplace_back(component.get());
    return found;
}

// The object under the pointer, or its nearest parent, that handles H.
template <class H> GameObject* HandlerObject(GameObject* from) {
    for (GameObject* at = from; at; at = ParentOf(at))
        if (!HandlersOn<H>(*at).empty()) return at;
    return nullptr;
}

template <class H, class Call> void Execute(GameObject* target, const char* what, Call call) {
    if (!target) return;
    for (const Ref<Component>& ref : HandlersOn<H>(*target)) {
        Component* component = ref.get();
        // A handler called earlier in this loop may have destroyed this component.
        if (!component) continue;
        // Reads like "Button.OnPointerClick on 'Play'".
        const std::string where = fmt::format("{}.{} on '{}'", component->TypeName(), what, component->name());
        RunGuarded(where, [&] { call(*dynamic_cast<H*>(component)); });
    }
}

// The nearest object upwards that handles H takes the event, and its parents do not hear it. The
// returned object may have been destroyed by its own handler.
template <class H, class Call> GameObject* ExecuteHierarchy(GameObject* from, const char* what, Call call) {
    GameObject* target = HandlerObject<H>(from);
    Execute<H>(target, what, call);
    return target;
}

// Null when the two share no ancestor or either is null; UpdateEnter then walks both chains up to
// their tops.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = ParentOf(x))
        for (GameObject* y = b; y; y = ParentOf(y))
            if (x == y) return x;
    return nullptr;
}

// Collects the raycast targets under a point, in drawing order.
class RaycastWalk {
public:
    RaycastWalk(const Vector2& point, std::vector<RaycastResult>& hits) : point_(point), hits_(hits) {}

    // depth_ runs on from one canvas to the next, so of two canvases with equal sorting order the
    // one visited later lies on top.
    void Canvas(GameObject& root, int sortingOrder) {
        sortingOrder_ = sortingOrder;
        Visit(root, true);
    }

private:
    void Visit(GameObject& object, bool blocks) {
        if (!object.activeInHierarchy()) return;
        if (auto* canvas = object.GetComponent<engine::Canvas>(); canvas && !canvas->isActiveAndEnabled()) return;
        // Under a parent group that lets touches through, a group with blocksRaycasts true still
        // lets them through, unless it sets ignoreParentGroups; then its own flag decides.
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->isActiveAndEnabled())
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        // Numbered before the children are visited, so a child lies over its parent and a later
        // sibling over an earlier one.
        const int depth = ++depth_;
        if (blocks) Test(object, depth);
        // Children are visited even when `blocks` is false, because a group further down may turn
        // it on again.
        for (Transform* child : object.transform()->children()) Visit(*child->gameObject(), blocks);
    }
    void Test(GameObject& object, int depth) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
            const auto area = RectTransform::ScreenRectOf(object);
            if (!area || !area->Contains(point_)) continue;
            hits_.push_back({&object, graphic, sortingOrder_, depth, point_});
        }
    }

    const Vector2& point_;
    std::vector<RaycastResult>& hits_;
    int sortingOrder_ = 0;
    int depth_ = 0;
};

// A handler may have destroyed the object under the pointer.
GameObject* LiveOrNull(GameObject* object) { return object && object->alive() ? object : nullptr; }

// Nested canvases are refused here because Visit reaches them from their root, under the root's
// sorting order; taking them here as well would list their targets twice.
bool IsLiveRootCanvas(const GameObject& object, engine::Canvas*& canvas) {
    if (!object.activeInHierarchy() || !object.scene() || !object.scene()->live()) return false;
    canvas = object.GetComponent<engine::Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() &&
           canvas->renderMode != RenderMode::WorldSpace;
}

}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().Module<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& position) const {
    std::vector<RaycastResult> hits;
    RaycastWalk walk(position, hits);
    for (const auto& object : Engine::Current().objects()) {
        engine::Canvas* canvas = nullptr;
        if (object && IsLiveRootCanvas(*object, canvas)) walk.Canvas(*object, canvas->sortingOrder);
    }
    // Each visited object has its own depth, so ties are graphics on one object, and the stable
    // sort keeps those in the order found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(const Vector2& position) const {
    auto hits = RaycastAll(position);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressed && it->second.enter;
}

void EventSystem::Fill(Pointer& pointer) {
    pointer.data.pointerEnter = pointer.enter.get();
    pointer.data.pointerPress = pointer.press.get();
    pointer.data.pointerDrag = pointer.drag.get();
}

void EventSystem::Hit(Pointer& pointer, const Vector2& position) {
    // A miss still records the position, with a null object.
    pointer.data.pointerCurrentRaycast = Raycast(position).value_or(RaycastResult{nullptr, nullptr, 0, 0, position});
}

// Exits run upwards from the old object and enters upwards from the new one, both stopping below
// their common ancestor. Moving between two children of a button thus sends the button neither
// event.
void EventSystem::UpdateEnter(Pointer& pointer, GameObject* target) {
    GameObject* old = pointer.enter.get();
    if (old == target) return;
    GameObject* common = CommonAncestor(old, target);
    Fill(pointer);
    for (GameObject* at = old; at && at != common; at = ParentOf(at))
        Execute<IPointerExitHandler>(at, "OnPointerExit", [&](auto& h) { h.OnPointerExit(pointer.data); });
    pointer.enter = target;
    // Filled again so that enter handlers see the new object in pointerEnter, where exit handlers
    // saw the old one.
    Fill(pointer);
    for (GameObject* at = target; at && at != common; at = ParentOf(at))
        Execute<IPointerEnterHandler>(at, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(pointer.data); });
}

void EventSystem::PointerDown(const Vector2& position, int pointerId) {
    const DispatchScope scope;
    // A press without a release in between first ends the earlier one at its last position, so its
    // up and end-drag events are still sent.
    if (pointers_[pointerId].pressed) PointerUp(pointers_[pointerId].data.position, pointerId);
    // Map references stay valid when a handler brings in another pointer during the calls below.
    Pointer& pointer = pointers_[pointerId];
    pointer.data = PointerEventData{};
    pointer.data.pointerId = pointerId;
    pointer.data.position = position;
    pointer.data.pressPosition = position;
    Hit(pointer, position);
    GameObject* over = pointer.data.pointerCurrentRaycast.gameObject;
    UpdateEnter(pointer, over);
    pointer.pressed = true;
    pointer.data.eligibleForClick = true;
    pointer.data.pointerPressRaycast = pointer.data.pointerCurrentRaycast;
    Fill(pointer);
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, "OnPointerDown", [&](auto& h) { h.OnPointerDown(pointer.data); });
    over = LiveOrNull(over);
    pressed = LiveOrNull(pressed);
    // Without a down handler the click handler becomes the pressed object, so an object that
    // handles just clicks can still be clicked. A nearer down handler that does not take clicks
    // keeps the press, and no click follows.
    pointer.press = pressed ? pressed : HandlerObject<IPointerClickHandler>(over);
    // Chosen once at the press, so a drag stays with its object wherever the pointer goes.
    pointer.drag = HandlerObject<IDragHandler>(over);
}

void EventSystem::StartDragIfMoved(Pointer& pointer) {
    GameObject* drag = pointer.drag.get();
    if (!drag || pointer.data.dragging) return;
    // Measured in a straight line from the press point: at the default threshold 5 pixels start
    // nothing, and exactly 10 start the drag.
    if (glm::distance(pointer.data.position, pointer.data.pressPosition) < dragThreshold) return;
    Fill(pointer);
    Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(pointer.data); });
    // Set after the call, so OnBeginDrag still sees `dragging` as false.
    pointer.data.dragging = true;
    // An object that is both pressed and dragged keeps its press, and gets its up event at the
    // release.
    if (pointer.press.get() == drag) return;
    // Dragging something else than what was pressed ends the press without a click.
    Fill(pointer);
    Execute<IPointerUpHandler>(pointer.press.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer.data); });
    pointer.data.eligibleForClick = false;
    pointer.press = nullptr;
}

void EventSystem::PointerMove(const Vector2& position, int pointerId) {
    const DispatchScope scope;
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) return;
    Pointer& pointer = it->second;
    pointer.data.delta = position - pointer.data.position;
    pointer.data.position = position;
    Hit(pointer, position);
    // Enter and exit come before the drag events of the same move.
    UpdateEnter(pointer, pointer.data.pointerCurrentRaycast.gameObject);
    StartDragIfMoved(pointer);
    if (!pointer.data.dragging) return;
    Fill(pointer);
    Execute<IDragHandler>(pointer.drag.get(), "OnDrag", [&](auto& h) { h.OnDrag(pointer.data); });
}

void EventSystem::PointerUp(const Vector2& position, int pointerId) {
    const DispatchScope scope;
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) return;
    Pointer& pointer = it->second;
    // A release at a new point counts as a last move, which may itself start the drag.
    if (position != pointer.data.position) PointerMove(position, pointerId);
    Hit(pointer, position);
    GameObject* over = pointer.data.pointerCurrentRaycast.gameObject;
    Fill(pointer);
    Execute<IPointerUpHandler>(pointer.press.get(), "OnPointerUp", [&](auto& h) { h.OnPointerUp(pointer.data); });
    over = LiveOrNull(over);
    GameObject* pressed = pointer.press.get();
    // A click needs the pressed object alive, still the click handler under the release point, and
    // its press not ended by a drag. An object dragged but released over itself can therefore get
    // a click, and then no drop is sent.
    if (pressed && pressed == HandlerObject<IPointerClickHandler>(over) && pointer.data.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, "OnPointerClick", [&](auto& h) { h.OnPointerClick(pointer.data); });
    } else if (pointer.data.dragging && over) {
        // Dropped before the drag ends, while pointerDrag still names the dragged object.
        ExecuteHierarchy<IDropHandler>(over, "OnDrop", [&](auto& h) { h.OnDrop(pointer.data); });
    }
    if (pointer.data.dragging)
        Execute<IEndDragHandler>(pointer.drag.get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(pointer.data); });
    // Cleared before the exit events, so exit handlers already find the pointer released and
    // pointerPress and pointerDrag null.
    pointer.pressed = false;
    pointer.data.dragging = false;
    pointer.data.eligibleForClick = false;
    pointer.press = nullptr;
    pointer.drag = nullptr;
    UpdateEnter(pointer, nullptr);
}

}  // namespace engine
