#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/fields.h"

namespace platform {

// Checks of a stand-in's scripted settings, refusing a value with the field named: a time of
// 1e30 seconds would keep an advert up all run, a status name nobody reads would pass unnoticed.
inline void RequireRange(const engine::FieldReader& f, const char* field, double value, double low, double high) {
    if (!std::isfinite(value) || value < low || value > high)
        f.Fail(field, fmt::format("must be from {:g} to {:g}", low, high));
}

inline void RequireOneOf(const engine::FieldReader& f, const char* field, const std::string& value,
                         std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (value == name) return;
    f.Fail(field, fmt::format("\"{}\" is none of \"{}\"", value, fmt::join(names, "\", \"")));
}

// Longest waits a script may ask for, in seconds.
inline constexpr double kMostAnswerSeconds = 600.0;
inline constexpr int kMostAnswerFrames = 36000;

}  // namespace platform
