/*
 * Counts open brackets in raw text with one flat loop, so even hostile nesting costs no stack.
 * Brackets inside strings are not counted.
 */
#include "engine/scene/json_nesting.h"

#include "engine/scene/scene_builder.h"

namespace engine {

static_assert(kMostJsonNesting == 2 * SceneBuilder::kMaxDepth + 64);

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so `\"` does not end the string.
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMostJsonNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine
