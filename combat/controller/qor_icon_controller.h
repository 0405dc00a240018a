#pragma once
#include "combat/controller/qor_icon_ui.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace QORToolkit {

// The component on a slot's object: pointer hover shows the tooltip, dragging carries the
// slot's image to another slot to swap or copy what it links to, and each frame it refreshes
// the cooldown fill and keeps the slot's own button off, so clicks come only from code.
class QOR_IconController : public engine::Behaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IDropHandler {
public:
    IconPtr IconUI = std::make_shared<QOR_IconUI>();
    engine::Ref<engine::Button> iconButton;

    template <class F> void Fields(F&) {}
    template <class M> static void Methods(M& m) {
        m("OnClickEvent", &QOR_IconController::OnClickEvent);
        m("FillImage", &QOR_IconController::FillImage);
        m("ButtonDisable", &QOR_IconController::ButtonDisable);
    }

    // The slot being dragged and the floating copy of its image, shared by all slots. Both are
    // weak: a slot or image destroyed mid-drag reads as none.
    static QOR_IconController* selectedIcon();
    static engine::GameObject* dragIcon();

    // The record binds itself when it is initialised on this object.
    void Bind(IconPtr Record);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    void OnClickEvent();
    void FillImage();
    void ButtonDisable();
    engine::GameObject* CreateDragIcon();
    void DestroyDragIcon();
    void SwapWithSelectedIcon();
    void SourceFromSelectedIcon();

private:
    bool Draggable() const;
};

}  // namespace QORToolkit
