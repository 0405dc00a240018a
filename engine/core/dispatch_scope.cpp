/*
 * Counts nested scopes on the current engine and frees retired objects when the outermost one
 * ends.
 */
#include "engine/core/dispatch_scope.h"

#include "engine/engine.h"

namespace engine {

DispatchScope::DispatchScope() : engine_(Engine::TryCurrent()) {
    if (engine_) ++engine_->dispatchDepth_;
}

DispatchScope::~DispatchScope() {
    if (engine_ && --engine_->dispatchDepth_ == 0) engine_->FreeRetired();
}

}  // namespace engine
