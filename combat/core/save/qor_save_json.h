#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace QORToolkit {

// Parses JSON exactly as nlohmann::json::parse does, errors included. Save texts hold strings of
// megabytes, which the library's lexer takes a character at a time; they are parsed by a fast
// parser and copied into the library's value, and anything it does not read as the library
// would is left to the library.
nlohmann::json ParseSaveJson(std::string_view text);

}  // namespace QORToolkit
