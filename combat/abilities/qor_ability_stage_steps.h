#pragma once
// Small steps the ability's stage sources share: starting a routine on the toolkit's host,
// writing to the originator's logs and telling a stored start-position kind from a stray number.
#include <string>
#include <utility>

#include "combat/core/qor_ientity.h"
#include "combat/core/qor_mb_surrogate.h"
#include "combat/core/qor_toolkit_enums.h"
#include "combat/core/qor_utilities.h"
#include "engine/schedule/routine.h"

namespace QORToolkit::AbilityStages {

inline engine::Coroutine Host(engine::Routine Routine) {
    return QOR_Utilities::mbSurrogate().StartCoroutine(std::move(Routine));
}

// The on-screen ability log takes a line only when the originator logs its category.
inline void AbilityLog(QOR_IEntity& Originator, const std::string& Text, LoggingType Category) {
    if (Originator.LogInformationAbout(Category)) Originator.AddToAbilityLog(Text);
}

inline void Report(QOR_IEntity& Originator, const std::string& Diagnostic, const std::string& Text,
                   LoggingType Category) {
    Originator.AddToDiagnosticLog(Diagnostic);
    AbilityLog(Originator, Text, Category);
}

// A start position the stages know; stored data may hold any number.
inline bool KnownPosition(StartingPosition Position) {
    const int value = static_cast<int>(Position);
    return value >= static_cast<int>(StartingPosition::Self) && value <= static_cast<int>(StartingPosition::OnSelfTag);
}

}  // namespace QORToolkit::AbilityStages
