/*
 * Collects trace lines by subscribing to the shared Trace channel on construction and
 * unsubscribing on destruction.
 */
#include "engine/testing/trace_capture.h"

#include <algorithm>

#include "engine/trace.h"

namespace engine::testing {

TraceCapture::TraceCapture()
    : token_(Trace::events().Subscribe([this](const std::string& line) { lines.push_back(line); })) {}

// The subscribed lambda holds `this`, so it must not outlive the object.
TraceCapture::~TraceCapture() { Trace::events().Unsubscribe(token_); }

int TraceCapture::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace engine::testing
