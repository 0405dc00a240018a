#pragma once
#include <string_view>

namespace engine {

// Copies and writes of JSON values recurse, so data is refused past a nesting its structure
// never needs (a hierarchy at the scene builder's depth limit nests about twice as deep).
inline constexpr int kMostJsonNesting = 2 * 1000 + 64;

// Whether the text opens more than kMostJsonNesting arrays and objects at once. Reads the raw
// text, so it runs before any parser or recursive walk sees it.
bool NestsTooDeeply(std::string_view text);

}  // namespace engine
