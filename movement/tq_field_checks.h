#pragma once
#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/core/fields.h"
#include "engine/math/animation_curve.h"

namespace com::quillon::games {

// Refuses, while data is read, a curve with a key that is not a finite number.
template <class F> void RefuseNonFiniteCurve(F& f, std::string_view field, const engine::AnimationCurve& curve) {
    if constexpr (std::is_same_v<F, engine::FieldReader>) {
        for (const engine::Keyframe& key : curve.keys) {
            const bool finite = std::isfinite(key.time) && std::isfinite(key.value) && !std::isnan(key.inTangent) &&
                                !std::isnan(key.outTangent);
            if (!finite) f.Fail(field, "every key must be a finite number");
        }
    }
}

}  // namespace com::quillon::games
