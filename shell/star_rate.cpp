/*
 * Keeps a row of stars and a rate button in step with the last tap. Enabling the dialog resets
 * both, clickStar then sets them through LightStars and SetRateButton, and the remaining methods
 * show or hide objects or open the store page.
 */
#include "shell/star_rate.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/game_object.h"
#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "shell/screen_services.h"

namespace shell {

using engine::Debug;

void StarRate::OnEnable() {
    SetRateButton(false);
    LightStars(0);
}

void StarRate::OpenRateUsPanel() { RatePanel->SetActive(true); }

void StarRate::Initialize() { RatePanel->SetActive(true); }

// A tap on the spot past the last star dims the rate button and changes no star.
void StarRate::clickStar(int n) {
    const int stars = static_cast<int>(starButtons.size());
    if (n > stars) {
        Debug::LogWarning(fmt::format("StarRate: no star {} among {}", n, stars));
        return;
    }
    if (n < stars) {
        Debug::Log(std::to_string(n));
        LightStars(n + 1);
    }
    // Indexes count from 0, so 3 and 4 are the fourth and fifth star. With five stars, n = 5 also
    // gets here and turns the button off.
    SetRateButton(n == 3 || n == 4);
}

void StarRate::LightStars(int count) {
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        engine::Transform* star = starButtons[i]->transform();
        // A star without a child has no lit image to switch; GetChild(0) needs one.
        if (star->childCount() == 0) continue;
        // A tap on index 2 passes a count of 3, which lights 0, 1 and 2 and darkens the rest.
        star->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) < count);
    }
}

void StarRate::SetRateButton(bool interactable) {
    if (auto* button = RateButton->GetComponent<engine::Button>()) button->interactable = interactable;
}

void StarRate::OpenThanks() { RatePanel->SetActive(false); }

void StarRate::OpenURL() {
    RatePanel->SetActive(false);
    engine::Application::OpenURL(ScreenServices::StorePageUrl());
}

void StarRate::close(engine::GameObject* gm) {
    if (gm) gm->SetActive(false);
}

// Hidden objects are looked for too, among the objects of this dialog's scene.
void StarRate::closeNamed(const std::string& objectName) {
    if (engine::GameObject* object = gameObject()->scene()->FindIncludingInactive(objectName)) {
        close(object);
        return;
    }
    Debug::LogWarning("StarRate: nothing named '" + objectName + "' to close");
}

ENGINE_COMPONENT(StarRate);

}  // namespace shell
