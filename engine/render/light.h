#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LightType, "Spot", "Directional", "Point", "Area");
ENGINE_ENUM_NAMES(engine::LightShadows, "None", "Hard", "Soft");

namespace engine {

// A light as state. In data its type is "lightType", as "type" names the component.
class Light final : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;

    template <class F> void Fields(F& f) {
        f("lightType", type);
        f("color", color);
        f("intensity", intensity);
        f("range", range);
        f("spotAngle", spotAngle);
        f("shadows", shadows);
        f("shadowStrength", shadowStrength);
    }
};

}  // namespace engine
