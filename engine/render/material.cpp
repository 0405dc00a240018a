/*
 * Stores a material's property values by name, in a separate map for each kind, along with its
 * keyword list. Lookups use find and not the index operator, so reading a missing property does
 * not create it and HasProperty stays false.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/type_registry.h"

#include "engine/core/register_type.h"

namespace engine {

ENGINE_ASSET(Material);

Material::Material(const Shader& shader) : shaderName(shader.name) { name = shader.name; }

std::unique_ptr<Material> Material::InstanceOf(const Material& original) {
    auto copy = std::make_unique<Material>();
    // The copy goes through JSON, so it carries what serialization writes. The name is set
    // afterwards so the overwrite cannot replace it.
    Json::FromJsonOverwrite(Json::ToJson(original), *copy);
    copy->name = original.name + " (Instance)";
    return copy;
}

float Material::GetFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    const auto it = colors_.find(name);
    return it == colors_.end() ? Color(0.0f) : it->second;
}

std::string Material::GetTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    return colors_.contains(name) || floats_.contains(name) || textures_.contains(name);
}

void Material::EnableKeyword(const std::string& keyword) {
    // The check keeps a keyword from being added twice, so enabling it again changes nothing.
    if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace engine
