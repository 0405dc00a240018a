/*
 * Hands the dialog's button presses on to QDM, and the speed jump to the QGM it holds.
 */
#include "gameplay/level_start_dialog_handler.h"

#include "engine/core/register_type.h"
#include "engine/debug.h"
#include "engine/ui/text.h"
#include "gameplay/game_level_call_handler.h"
#include "gameplay/game_level_call_manager.h"

namespace gameplay {

ENGINE_COMPONENT(LevelStartDialogHandler);

void LevelStartDialogHandler::ContinueClicked() {
    engine::Debug::Log("QuestStarted");
    if (QDM) QDM->YesButtonPressed();
}

void LevelStartDialogHandler::AbordClicked() {
    if (QDM) QDM->ResetQuestDialog();
}

void LevelStartDialogHandler::ShowRewardedAd() {
    if (!InputFlag) return;
    // Cleared before the launch, so a second press stops at the check above.
    InputFlag = false;
    if (QDM && QDM->QGM) QDM->QGM->SpeedJumpFunctionLaunch();
}

}  // namespace gameplay
