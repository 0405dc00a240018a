/*
 * Looks up override values by name in one map per kind of value. A name may be held in several
 * maps at once, and HasProperty accepts a match in any of them.
 */
#include "engine/render/material_property_block.h"

namespace engine {

namespace {

// V is deduced from both the map and the fallback, so their types must match exactly: 0.0f works
// for floats, 0 would not compile.
template <class V> V ValueOr(const std::map<std::string, V>& values, const std::string& name, V fallback) {
    const auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

}  // namespace

float MaterialPropertyBlock::GetFloat(const std::string& name) const { return ValueOr(floats_, name, 0.0f); }

Color MaterialPropertyBlock::GetColor(const std::string& name) const { return ValueOr(colors_, name, Color(0.0f)); }

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    return ValueOr(vectors_, name, Vector4(0.0f));
}

bool MaterialPropertyBlock::HasProperty(const std::string& name) const {
    return floats_.contains(name) || colors_.contains(name) || vectors_.contains(name);
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
}

}  // namespace engine
