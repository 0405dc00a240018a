/*
 * Gathers trace lines in order of arrival and matches them whole, not by part.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// The trace lines emitted while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    // Not copyable, since the subscription writes to this object and a copy would unsubscribe the
    // same token again.
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    bool Has(const std::string& line) const { return Count(line) > 0; }
    int Count(const std::string& line) const;

    std::vector<std::string> lines;

private:
    std::uint64_t token_;
};

}  // namespace engine::testing
