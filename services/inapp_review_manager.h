#pragma once
#include "engine/core/behaviour.h"

namespace services {

// Asks the store for its in-app review flow and shows it.
class InappReviewManager : public engine::Behaviour {
public:
    template <class M> static void Methods(M& m) { m("showRateMenu", &InappReviewManager::showRateMenu); }

    // After 0.1 s of real time: a review flow is asked for and, when the store grants it, shown.
    void showRateMenu();

private:
    engine::Routine RequestReview();
};

}  // namespace services
