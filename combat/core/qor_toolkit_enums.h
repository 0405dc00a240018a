#pragma once

#include "engine/core/fields.h"

namespace QORToolkit {

// Which framework holds an entity's health, mana or stats.
enum class QORIntegrationType { QOR = 0, CharacterKit = 1, ExternalAI = 2, CharacterKit2 = 3 };

// Kind of value asked of an outside character framework.
enum class CKStatType { Stat = 1, Attribute = 2 };

}  // namespace QORToolkit

ENGINE_ENUM_NAMES(QORToolkit::QORIntegrationType, "QOR", "CharacterKit", "ExternalAI", "CharacterKit2");
