#pragma once
#include "engine/core/fields.h"

namespace com::quillon::games {

// When an action's setting asks to be updated: each physics step, each frame, or after it.
enum class tqUpdateMode { FixedUpdate, Update, LateUpdate };

}  // namespace com::quillon::games

ENGINE_ENUM_NAMES(com::quillon::games::tqUpdateMode, "FixedUpdate", "Update", "LateUpdate");
