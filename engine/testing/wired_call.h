#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine::testing {

// One editor-wired call as scene data writes it: `method` of `component` on the object at
// `target`, with `arg` when it is not null.
nlohmann::json WiredCall(const std::string& target, const std::string& component, const std::string& method,
                         const nlohmann::json& arg = nullptr);

}  // namespace engine::testing
