/*
 * Turns a caught exception into a log line that names the failed step, so that RunGuarded's caller
 * can carry on.
 */
#include "engine/core/fault.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/debug.h"

namespace engine {

void ReportFault(std::string_view where, std::exception_ptr fault) {
    try {
        // Rethrowing is how the type is recovered; the last handler covers throws that carry no
        // message.
        std::rethrow_exception(fault);
    } catch (const MissingReferenceError& e) {
        Debug::LogException(fmt::format("MissingReferenceError in {}: {}", where, e.what()));
    } catch (const std::exception& e) {
        Debug::LogException(fmt::format("Exception in {}: {}", where, e.what()));
    } catch (...) {
        Debug::LogException(fmt::format("Exception in {}: unknown error", where));
    }
}

}  // namespace engine
