/*
 * Switches a panel on key or button presses and on physics contacts, with Show and Hide as the
 * common end of both routes. These two keep the panel, the global time scale and the cursor in
 * step. Whether the panel is shown is read from the object itself, so changes made elsewhere are
 * noticed.
 */
#include "combat/controller/display_controller.h"

#include "combat/core/qor_input_manager.h"
#include "engine/application.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/schedule/time.h"

namespace QORToolkit {

using platform::CursorLockMode;

void DisplayController::Start() {
    // Only the cursor is brought into line with the panel's initial state; the time scale stays as
    // it is until the first Show or Hide.
    const bool shown = DisplayShown();
    if (!shown && lockMouseOnHide) QOR_InputManager::SetCursor(CursorLockMode::Locked, false);
    if (shown && unlockMouseOnDisplay) QOR_InputManager::SetCursor(CursorLockMode::None, true);
}

void DisplayController::Update() {
    if (Triggered()) DisplayShown() ? Hide() : Show();
    // Runs after the switch above, so a press that hides the panel also stops the quit key from
    // counting in that frame.
    if (QuitGameEnabled && DisplayShown() && QOR_InputManager::GetKeyDown(QuitKey)) QuitGame();
}

bool DisplayController::Triggered() const {
    if (triggerType == TriggerType::Button) return QOR_InputManager::GetButtonDown(triggerButton);
    return QOR_InputManager::GetKeyDown(triggerKey);
}

bool DisplayController::DisplayShown() const {
    // An empty reference counts as hidden, so each trigger then leads to Show.
    engine::GameObject* display = displayObject.get();
    return display && display->activeSelf();
}

void DisplayController::Show() {
    if (engine::GameObject* display = displayObject.get()) display->SetActive(true);
    engine::Time::timeScale = enabledTimeMod;
    if (unlockMouseOnDisplay) QOR_InputManager::SetCursor(CursorLockMode::None, true);
}

void DisplayController::Hide() {
    if (engine::GameObject* display = displayObject.get()) display->SetActive(false);
    // Returns to normal speed, not to the scale in force before Show.
    engine::Time::timeScale = 1.0f;
    if (lockMouseOnHide) QOR_InputManager::SetCursor(CursorLockMode::Locked, false);
}

void DisplayController::QuitGame() { engine::Application::Quit(); }

void DisplayController::Contact(const engine::GameObject* Other, bool Entering) {
    // With the tag check on, a contact without an object is ignored. Visitors are not counted: the
    // first matching one to leave hides the panel even if another remains.
    if (collisionOnTags && (!Other || Other->tag != collisionTag)) return;
    Entering ? Show() : Hide();
}

void DisplayController::OnTriggerEnter(engine::Collider& other) { Contact(other.gameObject(), true); }
void DisplayController::OnTriggerExit(engine::Collider& other) { Contact(other.gameObject(), false); }
void DisplayController::OnCollisionEnter(const engine::Collision& collision) { Contact(collision.gameObject, true); }
void DisplayController::OnCollisionExit(const engine::Collision& collision) { Contact(collision.gameObject, false); }

ENGINE_COMPONENT(DisplayController);

}  // namespace QORToolkit
