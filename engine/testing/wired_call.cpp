/*
 * Builds the JSON of one wired call for use in scene data.
 */
#include "engine/testing/wired_call.h"

namespace engine::testing {

nlohmann::json WiredCall(const std::string& target, const std::string& component, const std::string& method,
                         const nlohmann::json& arg) {
    nlohmann::json call{{"target", {{"ref", target}}}, {"component", component}, {"method", method}};
    // A null argument leaves the key out altogether instead of writing "arg": null.
    if (!arg.is_null()) call["arg"] = arg;
    return call;
}

}  // namespace engine::testing
