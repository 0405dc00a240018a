#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace gameplay {

class GameLevelCallManager;

// The buttons of the incoming-call dialog: answer, reject, and a one-time speed jump.
class LevelStartDialogHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Text> DetailText;
    engine::Ref<GameLevelCallManager> QDM;
    bool InputFlag = true;  // the speed jump is still to be offered

    template <class F> void Fields(F& f) {
        f("DetailText", DetailText);
        f("QDM", QDM);
        f("InputFlag", InputFlag);
    }
    template <class M> static void Methods(M& m) {
        m("ContinueClicked", &LevelStartDialogHandler::ContinueClicked);
        m("AbordClicked", &LevelStartDialogHandler::AbordClicked);
        m("ShowRewardedAd", &LevelStartDialogHandler::ShowRewardedAd);
    }

    void SetDialog(engine::Text* DetailTextt) { DetailText = DetailTextt; }
    void ContinueClicked();
    void AbordClicked();
    void ShowRewardedAd();
};

}  // namespace gameplay
