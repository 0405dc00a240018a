/*
 * Declares a component that is set up from scene data and driven by engine callbacks. Its fields
 * are reached by name through a field visitor, while the callbacks lead to Show and Hide, which
 * can also be called directly. No separate flag tracks visibility; the panel's active state serves
 * for that.
 */
#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "platform/touch_input/key_code.h"

namespace engine {
class GameObject;
}

namespace QORToolkit {

// Shows and hides a demonstration panel on a key, a button or a contact, slows time while it is
// shown, frees the cursor for it and can quit the application from it.
class DisplayController : public engine::Behaviour {
public:
    // Scene data can give the names registered at the end of the file, such as "Button".
    enum class TriggerType { Key = 0, Button = 1 };

    engine::Ref<engine::GameObject> displayObject;
    // Scale applied to global time while the panel is shown: 1 keeps normal speed, 0.25 runs at a
    // quarter.
    float enabledTimeMod = 1.0f;
    bool unlockMouseOnDisplay = true;
    bool lockMouseOnHide = true;
    TriggerType triggerType = TriggerType::Key;
    platform::KeyCode triggerKey = platform::KeyCode::None;
    // Read only for the Button type; triggerKey is used otherwise.
    std::string triggerButton;
    bool showOnCollision = false;
    bool collisionOnTags = false;
    // Compared exactly, and only while collisionOnTags is set.
    std::string collisionTag;
    bool QuitGameEnabled = false;
    platform::KeyCode QuitKey = platform::KeyCode::Q;

    // The strings are the keys used in scene data, so renaming one breaks scenes that set it.
    template <class F> void Fields(F& f) {
        f("displayObject", displayObject);
        f("enabledTimeMod", enabledTimeMod);
        f("unlockMouseOnDisplay", unlockMouseOnDisplay);
        f("lockMouseOnHide", lockMouseOnHide);
        f("triggerType", triggerType);
        f("triggerKey", triggerKey);
        f("triggerButton", triggerButton);
        f("showOnCollision", showOnCollision);
        f("collisionOnTags", collisionOnTags);
        f("collisionTag", collisionTag);
        f("QuitGameEnabled", QuitGameEnabled);
        f("QuitKey", QuitKey);
    }
    // Registers QuitGame under its name alongside the fields.
    template <class M> static void Methods(M& m) { m("QuitGame", &DisplayController::QuitGame); }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void Show();
    void Hide();
    void QuitGame();

private:
    bool Triggered() const;
    bool DisplayShown() const;
    void Contact(const engine::GameObject* Other, bool Entering);
};

}  // namespace QORToolkit

// Listed in the order of the enumerators, Key then Button; keep the two in step.
ENGINE_ENUM_NAMES(QORToolkit::DisplayController::TriggerType, "Key", "Button");
