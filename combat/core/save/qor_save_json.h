#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace QORToolkit {

// Parses JSON exactly as nlohmann::json::parse does, errors included. Save texts hold strings of
// megabytes, which the library's lexer takes a character at a time; plain ASCII text is read here
// in runs, and anything else (code point escapes, other bytes, numbers out of range) is left to
// the library.
nlohmann::json ParseSaveJson(std::string_view text);

}  // namespace QORToolkit
