#pragma once
// Scene objects that a character may or may not have (a preparation bar, an ammo text, an
// icon image): one that is not there reads as none instead of ending the step.
#include "engine/core/object.h"

namespace QORToolkit {

template <class Read> auto Optional(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const engine::MissingReferenceError&) {
        return nullptr;
    }
}

}  // namespace QORToolkit
