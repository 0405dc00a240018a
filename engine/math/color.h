#pragma once
#include <string>
#include <string_view>

#include "engine/math/types.h"

namespace engine {

// Named colours, RGBA in [0, 1].
struct Colors {
    static Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static Color grey() { return gray(); }
    static Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static Color Lerp(const Color& a, const Color& b, float t);
};

// Reads and writes colours as HTML text.
struct ColorUtility {
    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" or a colour name in any case. Leaves
    // `color` as it was when the text is not a colour.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex digits without '#', like "FF8000".
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
