// The per-character diagnostic log and the on-screen ability log with its category switches.
#include <ctime>
#include <string_view>

#include "combat/controller/qor_controller.h"
#include "engine/debug.h"

namespace QORToolkit {

namespace {

// The format yields 19 characters for a four-digit year, so with the terminating null it takes 20
// of the 32 bytes. localtime_r fills the caller's own tm instead of the shared static one that
// localtime uses.
std::string LocalDateAndTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

// The pieces are views into Text, so they are valid only while the caller's string lives and stays
// unchanged. A trailing break yields a last empty piece: "a\nb\n" gives "a", "b" and "". Empty
// text still gives one piece.
std::vector<std::string_view> SplitLines(std::string_view Text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = Text.find('\n', start);
        pieces.push_back(Text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// With one piece more than the lines kept (the empty one after the last break), the oldest
// line goes.
std::string DropOldestLineWhenFull(const std::string& Text, int MaxLines) {
    const std::vector<std::string_view> pieces = SplitLines(Text);
    // A negative limit means no limit. With a limit of 2, "a\nb\n" splits into 3 pieces, which
    // reaches 2 + 1, so "a" goes and "b\n" stays, leaving room for the caller's new line.
    if (MaxLines < 0 || pieces.size() < static_cast<std::size_t>(MaxLines) + 1 || pieces.size() < 2) return Text;
    std::string kept;
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) kept.append(pieces[i]).append("\n");
    return kept;
}

}  // namespace

void QOR_Controller::AddToDiagnosticLog(const std::string& TextLog) {
    if (logDiagnosticToConsole) engine::Debug::Log(TextLog);
    if (!enableDiagnosticLogging) return;
    // The erase leaves one slot below the limit, so the push below ends exactly at it. A full list
    // loses one entry; one that is 3 over loses 4.
    if (diagnosticLog.size() >= kDiagnosticLogLines)
        diagnosticLog.erase(
            diagnosticLog.begin(),
            diagnosticLog.begin() + static_cast<std::ptrdiff_t>(diagnosticLog.size() - kDiagnosticLogLines + 1));
    diagnosticLog.push_back(LocalDateAndTime() + ": " + TextLog);
}

// A value outside the listed cases falls through to false, so a new LoggingType stays silent until
// it gets a case here.
bool QOR_Controller::LogInformationAbout(LoggingType Type) const {
    switch (Type) {
        case LoggingType::ReadyToCastAgain:
            return logReadyToCastAgain;
        case LoggingType::Range:
            return logRange;
        case LoggingType::FacingTarget:
            return logFacingTarget;
        case LoggingType::FpsSelection:
            return logFpsSelection;
        case LoggingType::TargetSelection:
            return logTargetSelection;
        case LoggingType::SoftTargetSelection:
            return logSoftTargetSelection;
        case LoggingType::WorldSelection:
            return logWorldSelection;
        case LoggingType::AbilityActivationError:
            return logAbilityActivationError;
        case LoggingType::NoMana:
            return logNoMana;
        case LoggingType::Preparing:
            return logPreparing;
        case LoggingType::AbilityInterruption:
            return logAbilityInterruption;
        case LoggingType::Initiating:
            return logInitiating;
        case LoggingType::AbilityActivation:
            return logAbilityActivation;
        case LoggingType::ScrollAbilityEquip:
            return logScrollAbilityEquip;
        case LoggingType::AmmoInformation:
            return logAmmoInformation;
        case LoggingType::BlockingInformation:
            return logBlockingInformation;
        case LoggingType::WeaponInformation:
            return logWeaponInformation;
        case LoggingType::ParryInformation:
            return logParryInformation;
    }
    return false;
}

// Runs on the routine host, holding the display rather than the controller: a newer line
// keeps the display shown.
engine::Routine QOR_Controller::AddToAbilityLog(std::string Text) {
    // Text is a by-value parameter, so the coroutine frame owns it whatever the caller's string
    // does.
    const engine::Ref<engine::Text> display = abilityLogGUIText.Get();
    if (!display) co_return;
    display->text = DropOldestLineWhenFull(display->text, abilityLogMaxLines) + Text + "\n";
    display->enabled = true;
    if (!abilityLogUseDuration) co_return;
    const std::string shown = display->text;
    co_await engine::WaitForSeconds{abilityLogDuration};
    // The display can be destroyed during the wait, so it is fetched again. Comparing the text
    // leaves a changed log visible; the call that changed it runs its own timer.
    if (engine::Text* live = display.get(); live && live->text == shown) live->enabled = false;
}

}  // namespace QORToolkit
