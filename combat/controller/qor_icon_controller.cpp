/*
 * Runs one icon slot on screen: it refreshes the countdown, passes clicks and hovering on to its
 * icon record, and lets slots be dragged onto each other. A drag starts on one slot and is dropped
 * on another, so the dragged slot and the floating image live in one engine module that all slots
 * share. Beginning a drag fills that state, moving reads it, the receiving slot copies settings
 * from it, and ending clears it. The drop therefore has to arrive before the end of the drag.
 */
#include "combat/controller/qor_icon_controller.h"

#include <utility>

#include "combat/core/qor_input_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/object_api.h"
#include "engine/core/register_type.h"
#include "engine/engine.h"
#include "engine/engine_module.h"
#include "engine/schedule/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace QORToolkit {

namespace {

// The one drag under way, for this run of the engine. Weak handles: a slot removed or an
// image destroyed mid-drag leaves nothing dangling.
class QOR_IconDragState final : public engine::EngineModule {
public:
    engine::Ref<QOR_IconController> selectedIcon;
    engine::Ref<engine::GameObject> dragIcon;
};

QOR_IconDragState& DragState() { return engine::Engine::Current().Module<QOR_IconDragState>(); }

constexpr float kFillImageDelay = 1.0f;
constexpr float kButtonDisableDelay = 5.0f;
// The countdown is refreshed on frames 0, 5, 10 and so on, not on each frame.
constexpr int kCountdownFramePeriod = 5;

}  // namespace

QOR_IconController* QOR_IconController::selectedIcon() { return DragState().selectedIcon.get(); }

engine::GameObject* QOR_IconController::dragIcon() { return DragState().dragIcon.get(); }

// A null record is ignored, so the slot keeps the one it has.
void QOR_IconController::Bind(IconPtr Record) {
    if (Record) IconUI = std::move(Record);
}

// The record must be in place by now, as it is used at once. An icon object that is already set is
// kept; otherwise the slot's own object takes that role.
void QOR_IconController::OnEnable() {
    if (!IconUI->iconObject.GameObject()) IconUI->iconObject.Set(gameObject());
    iconButton = gameObject()->GetComponent<engine::Button>();
    IconUI->EnableHandler();
    Invoke("FillImage", kFillImageDelay, [this] { FillImage(); });
    Invoke("ButtonDisable", kButtonDisableDelay, [this] { ButtonDisable(); });
}

void QOR_IconController::Update() {
    if (!IconUI) return;
    if (engine::Time::frameCount % kCountdownFramePeriod == 0) IconUI->CountDownHandler();
    // Looks for the overlay again each frame until one is found, which covers a child created
    // after the slot was enabled.
    if (!IconUI->countdownFillOverlay) FillImage();
    if (engine::Button* button = iconButton.get()) button->enabled = false;
}

void QOR_IconController::OnDisable() {
    Invoke("FillImage", kFillImageDelay, [this] { FillImage(); });
}

void QOR_IconController::OnDestroy() {
    if (IconUI) IconUI->RemoveFromCurrentEntity();
}

// Only the first child is considered. With no child, or a child without an Image, the overlay
// becomes null and Update tries again.
void QOR_IconController::FillImage() {
    engine::Transform* self = transform();
    engine::GameObject* child = self->childCount() > 0 ? self->GetChild(0)->gameObject() : nullptr;
    IconUI->countdownFillOverlay = child ? child->GetComponent<engine::Image>() : nullptr;
}

// Looks the button up once more, so one added after OnEnable is found too. The disabling itself
// happens in Update.
void QOR_IconController::ButtonDisable() { iconButton = gameObject()->GetComponent<engine::Button>(); }

void QOR_IconController::OnClickEvent() { IconUI->Click(false); }

void QOR_IconController::OnPointerEnter(engine::PointerEventData&) { IconUI->ToggleToolTip(true); }

void QOR_IconController::OnPointerExit(engine::PointerEventData&) { IconUI->ToggleToolTip(false); }

bool QOR_IconController::Draggable() const {
    return IconUI->actionType != QOR_IconUI::ActionType::Static && IconUI->iconType != QOR_IconUI::IconType::EmptyIcon;
}

void QOR_IconController::OnBeginDrag(engine::PointerEventData&) {
    if (!Draggable()) return;
    QOR_IconDragState& state = DragState();
    state.selectedIcon = this;
    state.dragIcon = CreateDragIcon();
}

void QOR_IconController::OnDrag(engine::PointerEventData&) {
    engine::GameObject* icon = dragIcon();
    if (!icon) return;
    const engine::Vector3 pointer = QOR_InputManager::GetMousePosition();
    icon->transform()->SetPosition(pointer);
    // The pointer position can be used directly as the anchored position because CreateDragIcon
    // set both anchors to zero.
    if (auto* area = icon->GetComponent<engine::RectTransform>())
        area->anchoredPosition = engine::Vector2(pointer.x, pointer.y);
}

// The selection is cleared on every end, also of a slot a drop just emptied, so a later drop
// never takes settings from a drag that is over.
void QOR_IconController::OnEndDrag(engine::PointerEventData& eventData) {
    DestroyDragIcon();
    // The slot is emptied only when the pointer was released over no object at all. A release over
    // another slot or any other hit leaves the settings alone.
    const bool emptied = Draggable() && IconUI->actionType == QOR_IconUI::ActionType::Dynamic &&
                         IconUI->removeOnEmptyDrag && !eventData.pointerCurrentRaycast.gameObject;
    if (emptied) IconUI->ConvertToEmptyIcon(false);
    DragState().selectedIcon = nullptr;
}

// Called on the slot that receives the drop. A Source slot is copied from and keeps its settings,
// while a Dynamic one trades places with this slot. Static slots accept nothing.
void QOR_IconController::OnDrop(engine::PointerEventData&) {
    QOR_IconController* dragged = selectedIcon();
    if (IconUI->actionType == QOR_IconUI::ActionType::Static || !dragged) return;
    if (dragged->IconUI->actionType == QOR_IconUI::ActionType::Source) SourceFromSelectedIcon();
    if (dragged->IconUI->actionType == QOR_IconUI::ActionType::Dynamic) SwapWithSelectedIcon();
}

void QOR_IconController::SourceFromSelectedIcon() {
    QOR_IconController* dragged = selectedIcon();
    if (!dragged || IconUI->actionType == QOR_IconUI::ActionType::Source) return;
    IconUI->CloneTypeSettings(*dragged->IconUI);
}

void QOR_IconController::SwapWithSelectedIcon() {
    QOR_IconController* dragged = selectedIcon();
    if (!dragged || dragged == this || IconUI->actionType != QOR_IconUI::ActionType::Dynamic) return;
    // The temporary record holds this slot's settings while they are overwritten. If this slot has
    // X and the dragged one Y, copying directly both ways would leave Y in both.
    QOR_IconUI kept;
    kept.CloneTypeSettings(*IconUI);
    IconUI->CloneTypeSettings(*dragged->IconUI);
    dragged->IconUI->CloneTypeSettings(kept);
}

engine::GameObject* QOR_IconController::CreateDragIcon() {
    engine::GameObject* icon = engine::Engine::Current().CreateGameObject("Icon", gameObject()->scene());
    auto* image = icon->AddComponent<engine::RawImage>();
    if (engine::RawImage* shown = IconUI->iconTexture.get()) image->texture = shown->texture;
    // The image follows the pointer, so if it took raycasts it would be hit in place of the slot
    // below, and a release over empty space would never look empty.
    image->raycastTarget = false;
    auto* area = icon->AddComponent<engine::RectTransform>();
    area->anchorMin = area->anchorMax = engine::Vector2(0.0f);
    if (const auto slot = engine::RectTransform::ScreenRectOf(*gameObject())) {
        area->sizeDelta = slot->size;
        area->anchoredPosition = slot->center();
    }
    if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>()) {
        icon->transform()->SetParent(canvas->transform(), true);
        // Being last among the siblings draws the icon over the other children of the canvas.
        icon->transform()->SetAsLastSibling();
    }
    return icon;
}

void QOR_IconController::DestroyDragIcon() {
    QOR_IconDragState& state = DragState();
    if (engine::GameObject* icon = state.dragIcon.get()) engine::Destroy(icon);
    // Cleared even when the image is already gone, so a later OnDrag finds no icon and returns.
    state.dragIcon = nullptr;
}

ENGINE_COMPONENT(QOR_IconController);

}  // namespace QORToolkit
