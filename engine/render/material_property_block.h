#pragma once
#include <map>
#include <string>

#include "engine/math/types.h"

namespace engine {

// Per-renderer values that override its materials' properties without copying them.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
    void SetVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }
    // Zero for a property the block does not hold.
    float GetFloat(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    bool HasProperty(const std::string& name) const;
    void Clear();
    bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty(); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
};

}  // namespace engine
